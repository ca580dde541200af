/*
 * Runs a routine that notes a number, waits one second of game time and goes on, and checks when
 * each number appears. Countdown keeps the numbers and their ticks side by side, and RunFrames
 * moves the game on by frames of 1/60 s. The cases cover normal speed, half speed, and routines
 * that are stopped or lose their owner.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::RunFrames;

namespace {

class Countdown : public Component {
public:
    std::vector<int> shown;
    // The tick each number was shown in: 0 before the first frame.
    std::vector<std::uint64_t> ticks;
    // Notes the number before it waits, so the first one is there as soon as StartRoutine returns.
    // The body writes to members, so it must not be resumed once the component is gone.
    StepRoutine Count(int from) {
        for (int t = from; t >= 0; --t) {
            shown.push_back(t);
            ticks.push_back(Time::TickCount());
            co_await Wait{1.0f};
        }
    }
};

class StepRoutineTest : public testing_support::EngineTest {};

TEST_F(StepRoutineTest, FirstStepRunsAtOnceAndWaitsCountGameTime) {
    auto* countdown = SceneObject::Create("panel")->AddComponent<Countdown>();
    countdown->StartRoutine(countdown->Count(3));
    EXPECT_EQ(countdown->shown, (std::vector<int>{3}));
    RunFrames(59);
    EXPECT_EQ(countdown->shown.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(countdown->shown, (std::vector<int>{3, 2}))
        << "one second is 60 frames of 1/60 s, whose 50 steps bring the game to 1 s";
    EXPECT_EQ(Time::TickCount(), 50u);
    // Numbers 1 and 0 come at 2 s and 3 s. The wait after 0 ends at 4 s, and the loop then ends
    // without adding anything.
    RunFrames(180);
    EXPECT_EQ(countdown->shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(countdown->ticks, (std::vector<std::uint64_t>{0, 50, 100, 150}))
        << "a wait ends at the tick whose step brings the game to its end, a step each 0.02 s";
}

TEST_F(StepRoutineTest, TimeScaleStretchesGameTimeWaits) {
    auto* countdown = SceneObject::Create("panel")->AddComponent<Countdown>();
    Time::SetTimeScale(0.5f);
    countdown->StartRoutine(countdown->Count(1));
    // 60 frames give 0.5 s of game time and 119 give just under 1 s; the 120th completes the wait.
    RunFrames(60);
    EXPECT_EQ(countdown->shown.size(), 1u);
    RunFrames(59);
    EXPECT_EQ(countdown->shown.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(countdown->shown.size(), 2u);
    EXPECT_EQ(countdown->ticks.back(), 50u)
        << "at half speed 2 s of frames owe the 50 steps of 1 s of game time";
}

TEST_F(StepRoutineTest, StoppedOrOwnerDestroyedRoutinesEnd) {
    SceneObject* object = SceneObject::Create("panel");
    auto* stopped = object->AddComponent<Countdown>();
    RoutineHandle handle = stopped->StartRoutine(stopped->Count(5));
    stopped->StopRoutine(handle);
    // Stopping the same handle a second time must do no harm.
    stopped->StopRoutine(handle);
    RunFrames(120);
    EXPECT_EQ(stopped->shown.size(), 1u);

    auto* owned = SceneObject::Create("other")->AddComponent<Countdown>();
    owned->StartRoutine(owned->Count(5));
    DestroyImmediate(&owned->Owner());
    RunFrames(120);  // must not resume into freed memory
    SUCCEED();
}

}  // namespace
