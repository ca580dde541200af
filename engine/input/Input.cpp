/*
 * Static front of the input layer: it holds no state and passes each call on, touches, keys,
 * scripts and timelines to the single InputSystem, screen sizes to Display. What a query returns
 * therefore depends on what InputSystem has taken in so far.
 */
#include "engine/input/Input.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/input/internal/SdlPointerEvents.h"
#include "engine/render/Display.h"

namespace engine {

int Input::TouchCount() {
    return static_cast<int>(InputSystem::Instance().Touches().Touches().size());
}

const Touch& Input::GetTouch(int index) {
    // The cast turns -1 into the largest size_t, so a negative index is out of range just like one
    // of TouchCount() or more.
    return InputSystem::Instance().Touches().Touches().at(static_cast<std::size_t>(index));
}

Vec2 Input::PointerPosition() {
    return InputSystem::Instance().Touches().PointerPosition();
}

bool Input::BackPressed() {
    return InputSystem::Instance().Back().Pressed();
}

void Input::PressBack() {
    QueueBackPress();
}

bool Input::KeyPressed(Key key) {
    return InputSystem::Instance().KeyPressed(key);
}

int Input::ScreenWidth() {
    return Display::PixelWidth();
}

int Input::ScreenHeight() {
    return Display::PixelHeight();
}

void Input::PlayScript(InputScript script) {
    InputSystem::Instance().Script().Play(std::move(script));
}

void Input::ForgetTouches() {
    InputSystem::Instance().Forget();
}

void Input::StartRecording() {
    InputSystem::Instance().StartRecording();
}

const InputTimeline& Input::Recording() {
    return InputSystem::Instance().Recording();
}

void Input::PlayTimeline(InputTimeline timeline) {
    // Taken by value and moved on, so a caller that wants to keep its timeline passes a copy.
    InputSystem::Instance().PlayTimeline(std::move(timeline));
}

bool Input::PlaysTimeline() {
    return InputSystem::Instance().PlaysTimeline();
}

bool Input::TimelineEnded() {
    return InputSystem::Instance().TimelineEnded();
}

}  // namespace engine
