#include "app/Game.h"

#include <algorithm>
#include <iostream>

#include "Scripts/Data/Replays.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/Launch/GameScenes.h"
#include "Valtrane/Framework/Define/DefaultConst.h"
#include "Valtrane/Framework/Singleton/SingleManager.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "app/ReplayFile.h"
#include "app/ReplayViewer.h"
#include "app/RunReport.h"
#include "app/WindowMemory.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FramePacer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/render/Display.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The engine between StartGame and StopGame.
engine::Engine* running = nullptr;

void StopEngine() {
    // The framework's services hold what they read of the store and the scenes: a game
    // started after (a watched replay, or the player's again) reads its own afresh.
    SingleManager::Clear();
    delete running;
    running = nullptr;
}

void ConfigureEngine(const Options& options) {
    engine::RegisterEngineComponents();
    std::vector<std::string> roots;
    if (options.resources) roots.push_back(*options.resources);
    roots.push_back(engine::ResourceStore::BuiltInRoot());
    engine::ResourceStore::Shared().SetRoots(roots);
    const std::string store = options.store ? *options.store : engine::Preferences::DefaultPath();
    if (!store.empty()) engine::Preferences::OpenFile(store);
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.timeUrl) DefaultConst::TimeUrl = *options.timeUrl;
}

engine::WindowPlacement PlacementFor(const Options& options, [[maybe_unused]] bool playsReplay) {
#ifdef __EMSCRIPTEN__
    // The browser sizes the page's canvas; a replay's input is in the recorded screen's pixels.
    if (playsReplay) return {.width = options.width, .height = options.height, .fixedPixels = true};
#endif
    return WindowMemory::Recall(options);
}

bool OpenScreen(const Options& options, bool playsReplay) {
    engine::Display::SetOffscreenSize(options.width, options.height);
    const bool opened = options.headless
                            ? engine::Display::Open(true)
                            : engine::Display::OpenWindow(PlacementFor(options, playsReplay));
    if (!opened) return false;
    // Saved as it changes too: a game that is killed says no goodbye.
    engine::Display::OnPlacementSettled(WindowMemory::Remember);
    return true;
}

// --frames sixtieths of a second in frames of 1/hz, the last one cut to end on time: the same
// timed input gives the same run at any rate.
void RunFixedFrames(const Options& options) {
    const double seconds = static_cast<double>(*options.frames) / 60;
    const double hz = options.hz;
    double done = 0;
    for (long long frame = 1; done < seconds; ++frame) {
        const double until = std::min(seconds, static_cast<double>(frame) / hz);
        engine::Platform::PumpEvents();
        engine::FrameLoop::RunFrame(until - done);
        done = until;
    }
}

void RunFrames(const Options& options) {
    if (options.frames) return RunFixedFrames(options);
    while (RunRealTimeFrame()) {
        if (std::optional<Replay> asked = Replays::TakeAskedToWatch())
            if (!WatchReplay(*asked, options)) return;
    }
}

long long RunReplayFrames() {
    long long frames = 0;
    while (RunReplayFrame()) ++frames;
    return frames;
}

}  // namespace

void SaveGameInProgress() {
    if (!Valtrane::UI::UIManager::IsVaildate()) return;
    for (Valtrane::UI::UIBase* panel : Valtrane::UI::UIManager::GetInstance()->OpenPanels())
        if (auto* play = dynamic_cast<GameingPanel*>(panel)) {
            play->SaveGame();
            play->SaveBestReplay();
        }
}

bool RunRealTimeFrame() {
    static engine::FramePacer& pacer = []() -> engine::FramePacer& {
        auto* made = new engine::FramePacer;  // lives as long as the process, like the loop
#ifndef __EMSCRIPTEN__
        // A browser's animation frames come at its display's pace already.
        made->SetFrameRate(engine::Display::RefreshRate());
#endif
        return *made;
    }();
    if (!engine::Platform::PumpEvents()) return false;
    pacer.RunFrame();
    return true;
}

bool StartGame(const Options& options, bool playsReplay) {
    if (!engine::Platform::Start(options.headless)) return false;
    running = new engine::Engine;
    ConfigureEngine(options);
    if (!OpenScreen(options, playsReplay)) {
        StopEngine();
        engine::Platform::Stop();
        return false;
    }
    DefineScenes();
    if (!engine::SceneManager::Load(StartScene)) {
        StopGame();
        return false;
    }
    return true;
}

bool RunReplayFrame() {
    if (engine::Input::TimelineEnded()) return false;
    engine::Platform::PumpEvents();
    engine::FrameLoop::RunFrame(kFrameSeconds);
    return true;
}

void StopGame() {
    WindowMemory::Remember();
    StopEngine();
    // After the scenes are gone: what they write as they go still reaches the file.
    engine::Preferences::Close();
    engine::AudioDevice::Close();
    engine::Display::Close();
    engine::Platform::Stop();
}

std::optional<Options> RunOptions(const Options& asked, std::optional<Replay>& replay) {
    std::string error;
    if (asked.replay && !(replay = ReplayFile::Read(*asked.replay, error))) {
        std::cerr << "tumbrelix: " << engine::Log::Printable(error) << "\n";
        return std::nullopt;
    }
    return replay ? ReplayFile::OptionsFor(*replay, asked) : asked;
}

int StartRun(const Options& options, const std::optional<Replay>& replay) {
    if (!StartGame(options, replay.has_value())) return 1;
    std::string error;
    if (replay && !Replays::Play(*replay, error)) {
        StopGame();
        std::cerr << "tumbrelix: " << engine::Log::Printable(*options.replay + ": " + error)
                  << "\n";
        return 2;
    }
    // Always made, a replay's too (it records the same run again): a bug report and the best
    // game carry it.
    Replays::StartRecording(options.seed);
    return 0;
}

int RunGame(const Options& asked) {
    std::optional<Replay> replay;
    const std::optional<Options> run = RunOptions(asked, replay);
    if (!run) return 2;
    const Options& options = *run;
    std::string error;
    std::optional<engine::InputScript> script;
    if (options.script) {
        script = engine::InputScript::Load(*options.script, error);
        if (!script) {
            std::cerr << "tumbrelix: " << engine::Log::Printable(error) << "\n";
            return 2;
        }
    }
    if (const int failed = StartRun(options, replay)) return failed;
    if (script) engine::Input::PlayScript(std::move(*script));
    std::optional<long long> reported = options.frames;
    if (replay && options.headless) {
        const long long played = RunReplayFrames();
        reported = replay->frames.value_or(played);
    } else if (replay) {
        ViewReplay(*replay);
    } else {
        RunFrames(options);
    }
    // A picture that was asked for and not written is a failed run; the line says why.
    bool written = !options.screenshot || engine::Display::SaveScreenshot(*options.screenshot);
    if (reported) std::cout << RunReport(*reported) << std::endl;
    if (options.record) written = ReplayFile::WriteRecording(*options.record, options) && written;
    SaveGameInProgress();
    StopGame();
    return written ? 0 : 1;
}
