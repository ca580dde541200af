#include "app/Game.h"

#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/resources/ResourceStore.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

void ConfigureEngine(const Options& options) {
    std::vector<std::string> roots;
    if (options.resources) roots.push_back(*options.resources);
    roots.push_back(TUMBRELIX_SOURCE_RESOURCES);
    engine::ResourceStore::Shared().SetRoots(roots);
    const std::string store = options.store ? *options.store : engine::Preferences::DefaultPath();
    if (!store.empty()) engine::Preferences::OpenFile(store);
    if (options.seed) engine::Random::Seed(*options.seed);
}

void StartServices() {
    GameData::GetInstance();
    ConfigData::GetInstance();
}

void RunFrames(const Options& options) {
    if (options.frames) {
        for (long long frame = 0; frame < *options.frames; ++frame)
            engine::FrameLoop::RunFrame(kFrameSeconds);
        return;
    }
    double last = engine::Platform::Now();
    while (engine::Platform::PumpEvents()) {
        const double now = engine::Platform::Now();
        engine::FrameLoop::RunFrame(static_cast<float>(now - last));
        last = now;
    }
}

}  // namespace

int RunGame(const Options& options) {
    if (!engine::Platform::Start(options.headless)) return 1;
    ConfigureEngine(options);
    StartServices();
    RunFrames(options);
    engine::ResetEngine();
    engine::Platform::Stop();
    return 0;
}
