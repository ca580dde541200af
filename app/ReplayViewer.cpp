/*
 * Plays a started replay in the window, and swaps the played game for a replay's and back.
 * WatchReplay chains the steps: StartWatching stops one game and starts the other, ShowReplayFrom
 * skips ahead and shows the badge, Viewer runs the frames, and StopWatching restores the played
 * game. The engine behind these calls is shared, so one game must be stopped before the next
 * starts.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <string>

#include "Scripts/Data/Replays.h"
#include "app/Game.h"
#include "app/ReplayControls.h"
#include "app/ReplayFile.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FramePacer.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBadge = "Prefabs/Tool/ReplayBadge";

// Runs the ticks before `from` in frames of the most ticks a frame makes, drawing as it goes.
bool SkipTo(std::uint32_t from) {
    // Progress is the recording's own tick count, so recording has to be started before the skip.
    // With 12 ticks left and a limit of 5, say, the frames ask for 5, 5 and 2. The loop's test
    // keeps the unsigned subtraction above zero.
    while (engine::Input::Recording().ticks < from) {
        if (!engine::Platform::PumpEvents()) return false;
        const auto left = static_cast<int>(from - engine::Input::Recording().ticks);
        const int ticks = std::min(left, engine::FrameLoop::MaxFixedStepsPerFrame);
        engine::FrameLoop::RunFrame(ticks * static_cast<double>(engine::Time::FixedDeltaTime));
    }
    return true;
}

engine::Ref<engine::Text> ShowBadge() {
    const auto badge = engine::ResourceStore::Shared().LoadTemplate(kBadge);
    if (!badge || !badge->Root()) {
        engine::Log::Error("no " + std::string(kBadge));
        return {};
    }
    engine::SceneObject* shown = engine::Instantiate(*badge->Root());
    engine::SceneObject* label = shown ? shown->FindChild("Label") : nullptr;
    // A missing badge or label gives an empty Ref, which Steer checks for, so the replay can still
    // be watched without it.
    return engine::Ref<engine::Text>(label ? label->GetComponent<engine::Text>() : nullptr);
}

class Viewer {
public:
    explicit Viewer(ReplayControls controls) : controls_(controls) {}

    bool Run() {
        pacer_.SetFrameRate(engine::Display::RefreshRate());
        double endedFor = 0;
        while (endedFor < ReplayEndSeconds) {
            if (!engine::Platform::PumpEvents()) return false;
            // Keys are read after the pump that delivers them and before the frame, so a pause or
            // a new speed already applies to that frame.
            controls_.Steer();
            if (controls_.Escaped()) break;
            pacer_.SetSpeed(controls_.Speed());
            const double before = engine::Time::RealTimeSinceStartup();
            pacer_.RunFrame();
            // Counted in real time and just for frames after which the timeline is over, so speed
            // 4 doesn't shorten the last picture's stay.
            if (engine::Input::TimelineEnded())
                endedFor += engine::Time::RealTimeSinceStartup() - before;
        }
        controls_.Release();
        return true;
    }

private:
    engine::FramePacer pacer_;
    ReplayControls controls_;
};

}  // namespace

std::optional<ReplayControls> ShowReplayFrom(const Replay& replay) {
    engine::Display::SetFixedPixelSize(replay.width, replay.height);
    if (!SkipTo(replay.from.value_or(0))) return std::nullopt;
    return ReplayControls(ShowBadge());
}

bool ViewReplay(const Replay& replay) {
    const std::optional<ReplayControls> controls = ShowReplayFrom(replay);
    return controls && Viewer(*controls).Run();
}

bool StartWatching(const Replay& replay, const Options& played) {
    Options watching = ReplayFile::OptionsFor(replay, played);
    watching.headless = false;
    StopGame();
    if (!StartGame(watching, true)) return false;
    std::string error;
    // Recording starts once the replay is accepted, the same order as in StartRun; SkipTo counts
    // its ticks.
    if (Replays::Play(replay, error)) {
        Replays::StartRecording(replay.seed);
        return true;
    }
    engine::Log::Error("the replay cannot be watched: " + error);
    StopGame();
    return false;
}

bool StopWatching(const Options& played) {
    StopGame();
    return StartGame(played);
}

bool WatchReplay(const Replay& replay, const Options& played) {
    // A replay that fails to start still counts as open, so the played game comes back. When the
    // window was closed, the replay's game is left running for the caller to stop.
    const bool open = !StartWatching(replay, played) || ViewReplay(replay);
    return open && StopWatching(played);
}
