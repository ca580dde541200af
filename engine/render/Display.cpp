#include "engine/render/Display.h"

#include <SDL.h>

#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/shared/PlatformHooks.h"
#include "engine/render/Image.h"
#include "engine/render/internal/DisplayState.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/render/internal/SceneRenderer.h"

namespace engine {
namespace {

struct DisplayState {
    std::unique_ptr<RenderTarget> target;
    int offscreenWidth = Display::DefaultOffscreenWidth;
    int offscreenHeight = Display::DefaultOffscreenHeight;
    Color clearColor{0, 0, 0, 1};
    bool closesWithPlatform = false;
    // The window's placement from before it went full screen, and that of its frame.
    std::optional<WindowPlacement> windowed;
    std::optional<WindowPlacement> framed;
    std::function<void()> onPlacementSettled;
    // When the window's move or resize going on counts as ended.
    std::optional<double> settlesAt;
};

// Never destroyed, so an open target is not torn down by static destruction at exit; Close, which
// Platform::Stop also reaches through its hook, releases it.
DisplayState& State() {
    static DisplayState* state = new DisplayState;  // opened by the program around the engine
    return *state;
}

SDL_Window* OpenWindowOrNull() {
    RenderTarget* target = State().target.get();
    return target ? target->Window() : nullptr;
}

bool MovesOrResizes(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MOVED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

// The deadline is cleared first, so a move followed by a minimise is told once, not again when the
// half second is over.
void PlacementSettled() {
    State().settlesAt.reset();
    // A copy: the handler may replace itself.
    if (const std::function<void()> handler = State().onPlacementSettled) handler();
}

// A drag sends a stream of moves: the placement is told once they stop, or at once when the
// window leaves the screen, where the game may be killed without another word.
void WatchPlacement(const SDL_Event& event) {
    // Each move or resize pushes the deadline back: events at 10.0 and 10.3 seconds settle in the
    // first pump at or after 10.8.
    if (!OpenWindowOrNull()) return;
    if (MovesOrResizes(event))
        State().settlesAt = Platform::Now() + Display::PlacementSettleSeconds;
    else if (PlatformHooks::GoesToBackground(event))
        PlacementSettled();
}

// Runs after the pump's events, so a move handled in the same pump has already postponed the
// deadline. Nothing fires between pumps.
void SettleQuietPlacement() {
    if (State().settlesAt && Platform::Now() >= *State().settlesAt) PlacementSettled();
}

// Takes over a freshly made target. A null one leaves the display closed and gives false.
bool Adopt(std::unique_ptr<RenderTarget> target) {
    DisplayState& state = State();
    state.target = std::move(target);
    if (!state.target) return false;
    // The hooks are added once per process. Adding them again on each reopening would make one F11
    // press toggle full screen twice and so change nothing.
    if (!state.closesWithPlatform) {
        state.closesWithPlatform = true;
        PlatformHooks::BeforeStop([] { Display::Close(); });
        PlatformHooks::OnEvent([](const SDL_Event& event) {
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                Display::SetFullscreen(!Display::IsFullscreen());
            WatchPlacement(event);
        });
        PlatformHooks::AfterEvents(SettleQuietPlacement);
    }
    return true;
}

// Marks the result as placed, so that opening a window from it asks for this position instead of
// centring.
WindowPlacement PlacementOf(SDL_Window* window) {
    WindowPlacement placement;
    placement.placed = true;
    SDL_GetWindowPosition(window, &placement.x, &placement.y);
    SDL_GetWindowSize(window, &placement.width, &placement.height);
    return placement;
}

// The placement with the place of the window's frame, title bar and all: a window manager puts
// a new window's frame where the window is asked to be, so that is where it opens again.
WindowPlacement FramePlacementOf(SDL_Window* window) {
    WindowPlacement placement = PlacementOf(window);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        placement.x -= left;
        placement.y -= top;
    }
    return placement;
}

std::pair<int, int> PixelSize() {
    const DisplayState& state = State();
    // The off-screen size is the answer without a target; an open target overwrites both numbers.
    int width = state.offscreenWidth, height = state.offscreenHeight;
    if (state.target) state.target->PixelSize(width, height);
    return {width, height};
}

}  // namespace

RenderTarget* CurrentRenderTarget() {
    return State().target.get();
}

Color DisplayClearColor() {
    return State().clearColor;
}

bool Display::Open(bool headless) {
    const DisplayState& state = State();
    return headless ? OpenOffscreen(state.offscreenWidth, state.offscreenHeight) : OpenWindow();
}

bool Display::OpenWindow(int width, int height) {
    return OpenWindow(WindowPlacement{.width = width, .height = height});
}

bool Display::OpenWindow(const WindowPlacement& placement) {
    Close();
    State().windowed.reset();
    State().framed.reset();
    return Adopt(RenderTarget::OpenWindow(placement));
}

std::optional<WindowPlacement> Display::CurrentWindowPlacement() {
    SDL_Window* window = OpenWindowOrNull();
    if (!window) return std::nullopt;
    if (IsFullscreen() && State().framed) return State().framed;
    return FramePlacementOf(window);
}

void Display::SetFullscreen(bool fullscreen) {
    SDL_Window* window = OpenWindowOrNull();
    if (!window || fullscreen == IsFullscreen()) return;
    if (fullscreen) {
        State().windowed = PlacementOf(window);
        State().framed = FramePlacementOf(window);
    }
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("full screen could not be ") + (fullscreen ? "entered" : "left") +
                   ": " + SDL_GetError());
        return;
    }
    if (fullscreen) return;
    // Not every driver restores the window by itself. A move, unlike a new window, places the
    // window's own area, inside its frame.
    if (const std::optional<WindowPlacement>& before = State().windowed) {
        SDL_SetWindowSize(window, before->width, before->height);
        SDL_SetWindowPosition(window, before->x, before->y);
    }
    State().windowed.reset();
    State().framed.reset();
}

void Display::OnPlacementSettled(std::function<void()> handler) {
    State().onPlacementSettled = std::move(handler);
}

bool Display::IsFullscreen() {
    SDL_Window* window = OpenWindowOrNull();
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test also
    // holds for the mode SetFullscreen uses.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Display::OpenOffscreen(int width, int height) {
    Close();
    // Stored before the picture is made, so the size stays the chosen one even when opening fails,
    // and a later headless Open uses it.
    State().offscreenWidth = width;
    State().offscreenHeight = height;
    return Adopt(RenderTarget::OpenOffscreen(width, height));
}

void Display::SetOffscreenSize(int width, int height) {
    if (IsOffscreen()) {
        // A picture that cannot be made is an error line already; the display is closed then.
        (void)OpenOffscreen(width, height);
        return;
    }
    // With a window open or no display, the size is only remembered; an open window keeps its own.
    State().offscreenWidth = width;
    State().offscreenHeight = height;
}

void Display::Close() {
    State().target.reset();
    // A deadline left by the closed window would otherwise report a placement for whatever is
    // opened next.
    State().settlesAt.reset();
}

bool Display::IsOpen() {
    return State().target != nullptr;
}

bool Display::IsOffscreen() {
    return IsOpen() && State().target->IsOffscreen();
}

int Display::PixelWidth() {
    return PixelSize().first;
}

int Display::PixelHeight() {
    return PixelSize().second;
}

void Display::SetFixedPixelSize(int width, int height) {
    if (RenderTarget* target = State().target.get(); target && !target->IsOffscreen())
        target->SetFixedSize(width, height);
}

int Display::RefreshRate() {
    const RenderTarget* target = State().target.get();
    const int rate = target ? target->RefreshRate() : 0;
    // Covers no target as well as a target that answers zero or less.
    return rate > 0 ? rate : DefaultRefreshRate;
}

void Display::SetClearColor(Color color) {
    State().clearColor = color;
}

void Display::KeepDrawings(bool keep) {
    SceneRenderer::Instance().KeepDrawings(keep);
}

void Display::Draw() {
    if (RenderTarget* target = State().target.get()) SceneRenderer::Instance().Draw(*target);
}

std::shared_ptr<Image> Display::Capture() {
    if (!IsOffscreen()) return nullptr;
    // Frames do not update an off-screen picture, so it is drawn afresh before its pixels are
    // read.
    Draw();
    return State().target->ReadPixels();
}

std::shared_ptr<Image> Display::DrawPicture() {
    RenderTarget* target = State().target.get();
    if (!target || target->IsOffscreen()) return Capture();
    int width = 0, height = 0;
    target->PixelSize(width, height);
    std::unique_ptr<RenderTarget> apart = RenderTarget::OpenOffscreen(width, height);
    if (!apart) return nullptr;
    SceneRenderer::Instance().DrawApart(*apart);
    return apart->ReadPixels();
}

bool Display::SaveScreenshot(const std::string& path) {
    RenderTarget* target = State().target.get();
    if (!target) {
        Log::Error("screenshot " + path + " not written: no display");
        return false;
    }
    // The request must come before Draw, which serves it, and the result is asked for only
    // afterwards.
    if (!target->IsOffscreen()) {
        // What a window shows can be read only as a frame is drawn, before it is presented.
        target->RequestScreenshot(path);
        Draw();
        return target->ScreenshotWritten();
    }
    std::shared_ptr<Image> picture = Capture();
    // A null picture gives false without calling WritePng.
    return picture && WritePng(*picture, path);
}

}  // namespace engine
