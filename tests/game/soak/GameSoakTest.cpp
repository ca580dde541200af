// A long run of bot play: drops every 40 frames, a new game through the continue panel's no
// button at each game over. After a warm-up, memory and the scene stay flat, and the chip pool
// never grows past the chips there are. TUMBRELIX_SOAK_FRAMES sets the length (tools/soak.sh).
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Scripts/ContinuePanel/ContinuePanel.h"
#include "Scripts/GameOverPanel/GameOverPanel.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/support/PlayTest.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime has it; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr long long kDefaultFrames = 30000;
constexpr int kFramesBetweenDrops = 40;
// The continue panel is answered once it has been up for half a second.
constexpr int kFramesBeforeAnswer = 30;
// Games are compared a second in, when the board is fresh.
constexpr int kFramesIntoAGame = 60;
constexpr std::size_t kPoolSize = 100;
// What a game start may hold more than an earlier one: allocator slack, and a burst effect
// (48 scene objects) of a merge among the starting chips.
constexpr std::size_t kHeapSlackBytes = 48 << 10;
constexpr std::size_t kObjectSlack = 48;

long long SoakFrames() {
    const char* frames = std::getenv("TUMBRELIX_SOAK_FRAMES");
    return frames ? std::atoll(frames) : kDefaultFrames;
}

std::size_t ResidentBytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Bytes the program holds on the heap now; under the address sanitizer its own count, which
// leaves out freed blocks it keeps in quarantine. glibc counts the blocks its per-thread caches
// keep as in use: run with GLIBC_TUNABLES=glibc.malloc.tcache_count=0 (as CTest and
// tools/soak.sh do) for a figure that only a leak moves.
std::size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t ObjectsIn(const engine::SceneObject& object) {
    std::size_t count = 1 + object.Components().size();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) count += ObjectsIn(*object.Child(i));
    return count;
}

// Scene objects and components of the running scene.
std::size_t SceneObjects() {
    const engine::Scene& scene = engine::SceneManager::Active();
    std::size_t count = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) count += ObjectsIn(*scene.Root(i));
    return count;
}

struct Sample {
    long long frame;
    std::size_t residentBytes;
    std::size_t heapBytes;
    std::size_t sceneObjects;
};

void PlayScript(const std::string& text) {
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    engine::Input::PlayScript(std::move(*script));
}

// Presses and releases at a random place across the container, below the dead line.
std::string DropScript(std::mt19937& random) {
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    // The container spans 600 of the 720 layout units across the screen.
    const float x =
        width / 2 + std::uniform_real_distribution<float>(-0.38f, 0.38f)(random) * width;
    const std::string at = " " + std::to_string(x) + " " +
                           std::to_string(0.7f * static_cast<float>(engine::Input::ScreenHeight()));
    return "1 down" + at + "\n3 up" + at + "\n";
}

class GameSoakTest : public testing_support::PlayTest {
protected:
    // One frame of the bot: a drop when the held chip is ready and the last drop is long
    // enough ago, or the no button once the continue panel has been up for a while, then the
    // summary's new game.
    void Act(GameingPanel& play, long long frame) {
        if (Find<ContinuePanel>() || Find<GameOverPanel>()) {
            if (++framesAnswering_ % kFramesBeforeAnswer == 0)
                PlayScript(Find<ContinuePanel>() ? "1 tap ContinuePanel._noBtn\n"
                                                 : "1 tap GameOverPanel._newGameBtn\n");
            return;
        }
        if (framesAnswering_ > 0) {
            ++newGames_;
            framesIntoGame_ = 0;
        }
        framesAnswering_ = 0;
        if (++framesIntoGame_ == kFramesIntoAGame)
            gameStarts_.push_back({frame, ResidentBytes(), HeapBytes(), SceneObjects()});
        if (++framesSinceDrop_ >= kFramesBetweenDrops && play.HoldsChip()) {
            PlayScript(DropScript(random_));
            framesSinceDrop_ = 0;
        }
    }

    void WatchThePool(const ObjectPool& pool) {
        std::size_t active = 0;
        for (const auto& copy : pool.objPool) active += copy.Get() && copy->ActiveSelf();
        mostActive_ = std::max(mostActive_, active);
        ASSERT_LE(pool.objPool.size(), std::max(kPoolSize, mostActive_))
            << "the pool grew past the chips there are";
    }

    std::mt19937 random_{7};
    int framesSinceDrop_ = 0;
    int framesAnswering_ = 0;
    int framesIntoGame_ = 0;
    int newGames_ = 0;
    std::size_t mostActive_ = 0;
    // A second into each game, the first one included.
    std::vector<Sample> gameStarts_;
};

TEST_F(GameSoakTest, BotPlayKeepsMemoryAndTheSceneFlatAndThePoolAtItsSize) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    engine::Random::Seed(11);
    GameingPanel* play = Play();
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->ChipPool(), nullptr);
    const long long frames = SoakFrames();
    for (long long frame = 1; frame <= frames; ++frame) {
        ASSERT_NO_FATAL_FAILURE(Act(*play, frame));
        testing_support::RunFrames(1);
        ASSERT_NO_FATAL_FAILURE(WatchThePool(*play->ChipPool()));
    }
    // The first game over loads what only game over needs: later games start like the second.
    ASSERT_GE(gameStarts_.size(), 3u) << "at least two games ended and the no button started "
                                         "new ones; give the soak more frames";
    const Sample& warm = gameStarts_[1];
    for (const Sample& start : gameStarts_) {
        std::printf(
            "soak: game start at frame %lld: heap %zu KiB, resident %zu KiB, %zu scene "
            "objects\n",
            start.frame, start.heapBytes >> 10, start.residentBytes >> 10, start.sceneObjects);
        if (start.frame < warm.frame) continue;
        EXPECT_LE(start.heapBytes, warm.heapBytes + kHeapSlackBytes) << "at frame " << start.frame;
        EXPECT_LE(start.sceneObjects, warm.sceneObjects + kObjectSlack)
            << "at frame " << start.frame;
    }
    std::printf("soak: %lld frames, %d new games, pool %zu, at most %zu chips active\n", frames,
                newGames_, play->ChipPool()->objPool.size(), mostActive_);
}

}  // namespace
