#pragma once

#include "engine/input/internal/BackKey.h"
#include "engine/input/internal/ScriptPlayer.h"
#include "engine/input/internal/TouchTracker.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/shared/PointerDispatcher.h"

namespace engine {

// Before each frame: plays the script's steps, works out the touches and the back key, and
// reports presses and releases to the UI.
class InputSystem final : public FrameSystem {
public:
    // Made on first use: added to the frame loop and to the platform's events.
    static InputSystem& Instance();

    TouchTracker& Touches() { return tracker_; }
    ScriptPlayer& Script() { return script_; }
    const BackKey& Back() const { return back_; }

    void BeforeFrame() override;
    void OnEngineReset() override;

private:
    InputSystem() = default;
    void ReportToUi();

    TouchTracker tracker_;
    ScriptPlayer script_;
    BackKey back_;
    PointerDispatcher dispatcher_;
};

}  // namespace engine
