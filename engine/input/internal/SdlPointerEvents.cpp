/*
 * Translates SDL events into the engine's own terms: pointer signals in screen pixels, back
 * presses and tool key bits. The functions that read events keep no state and answer with nothing,
 * false or 0 for an event that is not theirs, so a caller can put each event to all of them. The
 * others set SDL hints or push an event of their own.
 */
#include "engine/input/internal/SdlPointerEvents.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/render/Display.h"

namespace engine {
namespace {

// Mouse positions come in window points; the screen is measured in pixels.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
    Vec2 scale{1, 1};
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    // With an unknown window or one without a size the scale stays 1, which also avoids dividing
    // by zero. A window of 800 points shown with 1600 pixels gives 2, so x 100 becomes 200.
    if (width > 0 && height > 0)
        scale = {static_cast<float>(Display::PixelWidth()) / width,
                 static_cast<float>(Display::PixelHeight()) / height};
    return {x * scale.x, y * scale.y};
}

std::optional<PointerSignal> MouseButton(const SDL_MouseButtonEvent& button, PointerChange change) {
    // SDL can make mouse events out of touches; the finger event already reports that touch, and
    // taking both would press twice.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return PointerSignal{PointerSource::Mouse, 0, change,
                         MousePixel(button.windowID, button.x, button.y)};
}

// Motion counts whether or not a button is held.
std::optional<PointerSignal> MouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return PointerSignal{PointerSource::Mouse, 0, PointerChange::Move,
                         MousePixel(motion.windowID, motion.x, motion.y)};
}

std::optional<PointerSignal> Finger(const SDL_TouchFingerEvent& finger, PointerChange change) {
    // The reverse case: a touch that SDL made out of the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // Finger positions are fractions of the window.
    const Vec2 pixel{finger.x * Display::PixelWidth(), finger.y * Display::PixelHeight()};
    return PointerSignal{PointerSource::Finger, static_cast<std::int64_t>(finger.fingerId), change,
                         pixel};
}

}  // namespace

std::optional<PointerSignal> PointerSignalOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return MouseButton(event.button, PointerChange::Down);
        case SDL_MOUSEBUTTONUP:
            return MouseButton(event.button, PointerChange::Up);
        case SDL_MOUSEMOTION:
            return MouseMotion(event.motion);
        case SDL_FINGERDOWN:
            return Finger(event.tfinger, PointerChange::Down);
        case SDL_FINGERMOTION:
            return Finger(event.tfinger, PointerChange::Move);
        case SDL_FINGERUP:
            return Finger(event.tfinger, PointerChange::Up);
        default:
            return std::nullopt;
    }
}

// Stops SDL from making mouse events out of touches and touches out of the mouse. The checks on
// the event ids above drop such events if they come anyway.
void KeepMouseAndFingersApart() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool IsBackPress(const SDL_Event& event) {
    // A held key sends repeats; only the first press counts.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

// The caller joins the results of several events with |, so 0 changes nothing, and each Key needs
// a bit of its own.
unsigned ToolKeyOf(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return 0;
    switch (event.key.keysym.sym) {
        case SDLK_SPACE:
            return static_cast<unsigned>(Key::Space);
        case SDLK_1:
            return static_cast<unsigned>(Key::One);
        case SDLK_2:
            return static_cast<unsigned>(Key::Two);
        case SDLK_4:
            return static_cast<unsigned>(Key::Four);
        case SDLK_ESCAPE:
            return static_cast<unsigned>(Key::Escape);
        default:
            return 0;
    }
}

// With this hint Android hands the back button to the app as SDLK_AC_BACK, where it would
// otherwise act on the app itself.
void TakeTheBackKey() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// The press goes through SDL's queue and reaches IsBackPress like one from a real key. No key up
// follows, since only the down is looked at. SDL copies the event, so a local one will do.
void QueueBackPress() {
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.state = SDL_PRESSED;
    press.key.keysym.sym = SDLK_AC_BACK;
    press.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&press);
}

}  // namespace engine
