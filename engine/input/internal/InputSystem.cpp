/*
 * Gathers the platform's pointer and back key events as they arrive and turns them into one
 * frame's input. Events only queue up in the tracker and the back key; BeforeFrame then makes them
 * the state of the new frame and passes new and ended touches on to the UI.
 */
#include "engine/input/internal/InputSystem.h"

#include "engine/input/internal/SdlPointerEvents.h"
#include "engine/platform/shared/PlatformHooks.h"

namespace engine {

InputSystem::InputSystem() {
    // Process-wide, like the platform's hooks: one hook hands SDL's events to whichever engine
    // runs.
    static const bool hooked = [] {
        KeepMouseAndFingersApart();
        TakeTheBackKey();
        PlatformHooks::OnEvent([](const SDL_Event& event) {
            if (IsRunning()) Current().Take(event);
        });
        return true;
    }();
    (void)hooked;
}

void InputSystem::Take(const SDL_Event& event) {
    if (std::optional<PointerSignal> signal = PointerSignalOf(event)) tracker_.Queue(*signal);
    if (IsBackPress(event)) back_.Press();
}

void InputSystem::BeforeFrame() {
    // The script goes first: what it queues must be there when the tracker and the back key take
    // their frame, or its steps would show one frame late.
    script_.BeginFrame(tracker_, back_);
    tracker_.BeginFrame();
    back_.BeginFrame();
    ReportToUi();
}

void InputSystem::ReportToUi() {
    for (const Touch& touch : tracker_.Touches()) {
        if (touch.phase == TouchPhase::Began)
            dispatcher_.Press(touch.fingerId, touch.position);
        else if (touch.phase == TouchPhase::Ended)
            dispatcher_.Release(touch.fingerId, touch.position);
    }
}

}  // namespace engine
