#pragma once

// The real game as the headless program runs it (SDL with dummy drivers, an off-screen display
// that is never drawn, input enabled, the game's own assets, an in-memory store), driven to its
// play panel. Shared by the benchmarks; header only, as every bench/*.cpp is a program.

#include <string>

#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/GameingPanel/NatureInfoPanel.h"
#include "Scripts/Launch/GameScenes.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "bench/Require.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/render/Display.h"
#include "engine/resources/ResourceStore.h"

namespace bench {

class HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kMostLaunchFrames = 1000;

    // Starts the platform and the engine as the program does, up to the loading scene.
    HeadlessGame() {
        Require(engine::Platform::Start(true), "the platform");
        engine::RegisterEngineComponents();
        engine::ResourceStore::Shared().SetRoots({engine::ResourceStore::BuiltInRoot()});
        engine::Random::Seed(1);
        Require(engine::Display::Open(true), "the display");
        DefineScenes();
        Require(engine::SceneManager::Load(StartScene), "the start scene");
    }
    ~HeadlessGame() { EventCenter::Clear(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    static void Frame() { engine::FrameLoop::RunFrame(kFrame); }

    // Runs the loading screen up to and including the first frame of "Main"; the frames taken.
    int RunToMain() {
        int frames = 0;
        while (engine::SceneManager::Active().Name() != "Main" && frames < kMostLaunchFrames) {
            Frame();
            ++frames;
        }
        Frame();
        return frames + 1;
    }

    // From "Main" on: the play panel, through the start screen when it comes first.
    GameingPanel* OpenPlayPanel() {
        if (auto* info = Find<NatureInfoPanel>()) {
            info->ButtonOnClicked();
            Frame();
        }
        return Find<GameingPanel>();
    }

    template <class Panel>
    static Panel* Find() {
        if (!Valtrane::UI::UIManager::IsVaildate()) return nullptr;
        for (auto* panel : Valtrane::UI::UIManager::GetInstance()->OpenPanels())
            if (auto* typed = dynamic_cast<Panel*>(panel)) return typed;
        return nullptr;
    }

private:
    engine::Engine engine_;
};

}  // namespace bench
