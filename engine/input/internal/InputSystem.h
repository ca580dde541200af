#pragma once

#include <SDL_events.h>

#include "engine/core/EnginePart.h"
#include "engine/input/internal/BackKey.h"
#include "engine/input/internal/ScriptPlayer.h"
#include "engine/input/internal/TouchTracker.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/shared/PointerDispatcher.h"

namespace engine {

// Before each frame: plays the script's steps, works out the touches and the back key, and
// reports presses and releases to the UI.
class InputSystem final : public FrameSystem, public RunningPart<InputSystem> {
public:
    static constexpr const char* PartName = "the input system";
    static InputSystem& Instance() { return Current(); }

    TouchTracker& Touches() { return tracker_; }
    ScriptPlayer& Script() { return script_; }
    const BackKey& Back() const { return back_; }

    void BeforeFrame() override;

private:
    friend class Engine;
    // Takes the platform's mouse, finger and back key events from now on.
    InputSystem();
    void Take(const SDL_Event& event);
    void ReportToUi();

    TouchTracker tracker_;
    ScriptPlayer script_;
    BackKey back_;
    PointerDispatcher dispatcher_;
};

}  // namespace engine
