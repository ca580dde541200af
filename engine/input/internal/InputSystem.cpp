#include "engine/input/internal/InputSystem.h"

#include "engine/input/internal/SdlPointerEvents.h"
#include "engine/platform/shared/PlatformHooks.h"

namespace engine {

InputSystem& InputSystem::Instance() {
    static InputSystem* system = [] {
        auto* made = new InputSystem;  // lives as long as the process, like the frame loop
        FrameLoop::AddSystem(*made);
        KeepMouseAndFingersApart();
        TakeTheBackKey();
        PlatformHooks::OnEvent([made](const SDL_Event& event) {
            if (std::optional<PointerSignal> signal = PointerSignalOf(event))
                made->tracker_.Queue(*signal);
            if (IsBackPress(event)) made->back_.Press();
        });
        return made;
    }();
    return *system;
}

void InputSystem::BeforeFrame() {
    script_.BeginFrame(tracker_, back_);
    tracker_.BeginFrame();
    back_.BeginFrame();
    ReportToUi();
}

void InputSystem::OnEngineReset() {
    tracker_.Reset();
    script_.Reset();
    back_.Reset();
    dispatcher_.Reset();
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
