#include "app/ReplayViewer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Scripts/Data/Replays.h"
#include "app/Game.h"
#include "app/ReplayFile.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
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
// How long the last picture stays once the replay has ended.
constexpr double kEndSeconds = 3;

// Runs the ticks before `from` in frames of the most ticks a frame makes, drawing as it goes.
bool SkipTo(std::uint32_t from) {
    while (engine::Input::Recording().ticks < from) {
        if (!engine::Platform::PumpEvents()) return false;
        const auto left = static_cast<int>(from - engine::Input::Recording().ticks);
        const int ticks = std::min(left, engine::FrameLoop::MaxFixedStepsPerFrame);
        engine::FrameLoop::RunFrame(ticks * static_cast<double>(engine::Time::FixedDeltaTime));
    }
    return true;
}

class Viewer {
public:
    bool Run(std::uint32_t from) {
        if (!SkipTo(from)) return false;
        ShowBadge();
        pacer_.SetFrameRate(engine::Display::RefreshRate());
        double endedFor = 0;
        while (endedFor < kEndSeconds) {
            if (!engine::Platform::PumpEvents()) return false;
            if (engine::Input::KeyPressed(engine::Key::Escape)) break;
            Steer();
            const double before = engine::Time::RealTimeSinceStartup();
            pacer_.RunFrame();
            if (engine::Input::TimelineEnded())
                endedFor += engine::Time::RealTimeSinceStartup() - before;
        }
        engine::FrameLoop::HoldTicks(false);
        return true;
    }

private:
    void Steer() {
        if (engine::Input::KeyPressed(engine::Key::Space)) paused_ = !paused_;
        for (const auto& [key, speed] :
             {std::pair{engine::Key::One, 1}, std::pair{engine::Key::Two, 2},
              std::pair{engine::Key::Four, 4}})
            if (engine::Input::KeyPressed(key)) speed_ = speed;
        engine::FrameLoop::HoldTicks(paused_);
        pacer_.SetSpeed(speed_);
        if (engine::Text* label = label_.Get())
            label->SetText(paused_ ? "REPLAY PAUSED" : "REPLAY x" + std::to_string(speed_));
    }

    void ShowBadge() {
        const auto badge = engine::ResourceStore::Shared().LoadTemplate(kBadge);
        if (!badge || !badge->Root()) return engine::Log::Error("no " + std::string(kBadge));
        engine::SceneObject* shown = engine::Instantiate(*badge->Root());
        if (engine::SceneObject* label = shown ? shown->FindChild("Label") : nullptr)
            label_ = label->GetComponent<engine::Text>();
    }

    engine::FramePacer pacer_;
    engine::Ref<engine::Text> label_;
    bool paused_ = false;
    int speed_ = 1;
};

}  // namespace

bool ViewReplay(const Replay& replay) {
    // The picture is drawn at the recorded size, so that every press lands where it did.
    engine::Display::SetFixedPixelSize(replay.width, replay.height);
    return Viewer().Run(replay.from.value_or(0));
}

bool WatchReplay(const Replay& replay, const Options& played) {
    Options watching = ReplayFile::OptionsFor(replay, played);
    watching.headless = false;
    StopGame();
    bool open = true;
    if (StartGame(watching)) {
        std::string error;
        if (Replays::Play(replay, error)) {
            Replays::StartRecording(replay.seed);
            open = ViewReplay(replay);
        } else {
            engine::Log::Error("the replay cannot be watched: " + error);
        }
        StopGame();
    }
    return open && StartGame(played);
}
