#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/core/EnginePart.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/internal/BackKey.h"
#include "engine/input/internal/InputIntake.h"
#include "engine/input/internal/ScriptPlayer.h"
#include "engine/input/internal/TouchTracker.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/shared/PointerDispatcher.h"

namespace engine {

// At each tick: takes the input that came in since the last one (the platform's, a script's,
// or a timeline's while one plays), keeps it in the recording if one is made, works out the
// touches and the back key, and reports presses and releases to the UI.
class InputSystem final : public FrameSystem, public RunningPart<InputSystem> {
public:
    static constexpr const char* PartName = "the input system";
    static InputSystem& Instance() { return Current(); }

    TouchTracker& Touches() { return tracker_; }
    ScriptPlayer& Script() { return script_; }
    const BackKey& Back() const { return back_; }

    void BeforeFrame() override;
    bool KeyPressed(Key key) const { return (keys_ & static_cast<unsigned>(key)) != 0; }
    void BeforeStep() override;

    void Forget();
    void StartRecording();
    const InputTimeline& Recording();
    void PlayTimeline(InputTimeline timeline);
    bool PlaysTimeline() const { return playing_.has_value(); }
    bool TimelineEnded() const;

private:
    friend class Engine;
    // Takes the platform's mouse, finger and back key events from now on.
    InputSystem();
    void Take(const SDL_Event& event);
    // Ticks since the timeline that is made or played began, this one included.
    std::uint32_t TicksSince(std::uint64_t start) const;
    void TakeFromTimeline();
    void Record();
    void ReportToUi();

    InputIntake intake_;
    unsigned pendingKeys_ = 0;
    unsigned keys_ = 0;
    TouchTracker tracker_;
    ScriptPlayer script_;
    BackKey back_;
    PointerDispatcher dispatcher_;
    std::vector<Touch> reported_;
    std::optional<InputTimeline> recording_;
    std::uint64_t recordingStart_ = 0;
    std::optional<InputTimeline> playing_;
    std::uint64_t playingStart_ = 0;
    std::size_t nextPlayed_ = 0;
};

}  // namespace engine
