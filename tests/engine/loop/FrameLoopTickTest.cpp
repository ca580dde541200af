/*
 * Checks how frame time is cut into fixed ticks, in what order a tick makes its step call and
 * physics step, and what the clocks read meanwhile. A registered system and a probe component
 * write down what they see while FrameLoop::RunFrame is called with chosen lengths, and the cases
 * compare those records afterwards. The parameterised cases put 30, 60 and 144 Hz through the same
 * expectations, so a tick number may depend on game time but not on frame length. The others stop
 * the clock, between frames or inside a tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::FrameLoop;
using engine::SceneObject;
using engine::Time;
using namespace testing_support;

// A double, like the clock readings in StepSeen, so that multiples of it can be compared with them
// exactly.
constexpr double kStep = Time::FixedDeltaTime;

// Counts the physics steps, and the tick each one came in.
class PhysicsCounter final : public engine::FrameSystem {
public:
    // The size of stepTicks doubles as the number of steps made so far, which StepProbe reads from
    // inside its step call.
    void FixedStep(float seconds) override {
        stepTicks.push_back(Time::TickCount());
        lengths.push_back(seconds);
    }
    std::vector<std::uint64_t> stepTicks;
    std::vector<float> lengths;
};

// What one step call saw of the clocks.
struct StepSeen {
    std::uint64_t tick;
    std::size_t stepsBefore;  // physics steps done before the call
    bool inTick;
    float delta;
    double gameTime;
    double fixedTime;
};

// Notes every step call, and how many ticks each frame ran.
class StepProbe : public engine::Component {
public:
    void OnStep() override {
        // Reads physics without a check, so the pointer must be set before the first tick runs.
        seen.push_back({Time::TickCount(), physics->stepTicks.size(), Time::InTick(),
                        Time::DeltaTime(), Time::GameTime(), Time::FixedTime()});
    }
    void OnFrame() override {
        // The difference to the previous frame's total. It relies on OnFrame coming after the
        // frame's ticks: at 30 Hz the first entry is already 1.
        ticksPerFrame.push_back(static_cast<int>(Time::TickCount() - lastTicks));
        lastTicks = Time::TickCount();
    }
    const PhysicsCounter* physics = nullptr;
    std::vector<StepSeen> seen;
    std::vector<int> ticksPerFrame;

private:
    std::uint64_t lastTicks = 0;
};

class FrameLoopTickTest : public EngineTest {
protected:
    void SetUp() override {
        FrameLoop::AddSystem(physics);
        probe = SceneObject::Create("probe")->AddComponent<StepProbe>();
        probe->physics = &physics;
    }
    void TearDown() override {
        // Taken out of the loop while the member still exists, and before the base class tears
        // down.
        FrameLoop::RemoveSystem(physics);
        EngineTest::TearDown();
    }
    // Frames of one rate, in double as the pacer hands them over.
    static void RunAt(int hertz, int frames) {
        for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(1.0 / hertz);
    }

    PhysicsCounter physics;
    StepProbe* probe = nullptr;
};

struct RateCase {
    int hertz;
    // Ticks in each of the first frames.
    std::vector<int> firstTicks;
    // GoogleTest finds this overload by argument lookup and prints the rate instead of the
    // struct's raw bytes.
    friend void PrintTo(const RateCase& c, std::ostream* out) { *out << c.hertz << " Hz"; }
};

class FrameRateTickTest : public FrameLoopTickTest, public testing::WithParamInterface<RateCase> {};

// Two seconds of game time are 100 ticks of one step each, at any frame rate; inside each the
// clocks read the step, not the frame.
TEST_P(FrameRateTickTest, TheSameGameTimeGivesTheSameTicksStepsAndStepCalls) {
    const RateCase& rate = GetParam();
    // As many frames as fill two seconds: 60 at 30 Hz, 288 at 144 Hz.
    RunAt(rate.hertz, 2 * rate.hertz);
    EXPECT_EQ(Time::TickCount(), 100u);
    EXPECT_EQ(physics.stepTicks.size(), 100u);
    ASSERT_EQ(probe->seen.size(), 100u);
    // Compared exactly: a clock that added the step up 100 times could be off in the last bits.
    EXPECT_EQ(Time::FixedTime(), 100 * kStep);
    EXPECT_FALSE(Time::InTick()) << "between frames";
    // Index i belongs to tick i + 1. For i = 2 that is tick 3, with 2 physics steps behind it, a
    // fixed time of 0.04 s and a game time of 0.06 s.
    for (std::size_t i = 0; i < probe->seen.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        const StepSeen& seen = probe->seen[i];
        EXPECT_EQ(seen.tick, i + 1);
        EXPECT_EQ(seen.stepsBefore, i) << "the step call comes before its tick's physics step";
        EXPECT_EQ(physics.stepTicks[i], i + 1) << "one physics step in each tick";
        EXPECT_EQ(physics.lengths[i], Time::FixedDeltaTime);
        EXPECT_TRUE(seen.inTick);
        EXPECT_EQ(seen.delta, Time::FixedDeltaTime);
        EXPECT_EQ(seen.fixedTime, static_cast<double>(i) * kStep);
        EXPECT_DOUBLE_EQ(seen.gameTime, seen.fixedTime + kStep)
            << "the moment the tick's step brings the world to";
    }
    // Guards the iterator range below, which would run past the end if fewer frames had been
    // noted.
    ASSERT_GE(probe->ticksPerFrame.size(), rate.firstTicks.size());
    EXPECT_EQ(std::vector<int>(probe->ticksPerFrame.begin(),
                               probe->ticksPerFrame.begin() +
                                   static_cast<std::ptrdiff_t>(rate.firstTicks.size())),
              rate.firstTicks);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTickTest,
                         testing::Values(RateCase{30, {1, 2, 2, 1, 2, 2}},
                                         RateCase{60, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
                                         RateCase{144, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             // Becomes the end of the test's name, where GoogleTest takes only
                             // letters, digits and underscores.
                             return std::to_string(info.param.hertz) + "Hz";
                         });

TEST_F(FrameLoopTickTest, WhileTheClockIsStoppedEachFrameRunsOneTickWithoutAStep) {
    // Three ticks first, so that the clocks stand still at a value other than zero.
    RunFrames(3, kTick);
    Time::SetTimeScale(0);
    // Shorter than a step, ordinary, far longer than a step and empty: with the clock stopped the
    // length must make no difference.
    for (float seconds : {0.001f, kFrame, 0.5f, 0.0f}) {
        SCOPED_TRACE("a frame of " + std::to_string(seconds) + " s");
        const std::size_t before = probe->seen.size();
        FrameLoop::RunFrame(seconds);
        ASSERT_EQ(probe->seen.size(), before + 1) << "one tick";
        const StepSeen& seen = probe->seen.back();
        EXPECT_TRUE(seen.inTick);
        EXPECT_EQ(seen.delta, 0.0f);
        EXPECT_EQ(seen.fixedTime, 3 * kStep);
        EXPECT_EQ(seen.gameTime, 3 * kStep) << "a tick without a step moves no game time";
        EXPECT_EQ(physics.stepTicks.size(), 3u) << "and makes no physics step";
    }
    // 3 running ticks and 4 stopped ones. The tick count goes on while the physics count stays at
    // 3, so the two are not interchangeable.
    EXPECT_EQ(Time::TickCount(), 7u);
    // Had the 0.5 s frame been saved up, 25 more steps would come due now; the next frame makes
    // just one.
    Time::SetTimeScale(1);
    RunFrames(1, kTick);
    EXPECT_EQ(physics.stepTicks.size(), 4u) << "the stopped frames owed nothing";
    EXPECT_EQ(probe->seen.back().delta, Time::FixedDeltaTime);
}

// Stops the clock in the step call of one tick.
class ClockStopper : public engine::Component {
public:
    void OnStep() override {
        if (Time::TickCount() == stopAt) Time::SetTimeScale(0);
    }
    // Ticks are numbered from 1, so the default of 0 stops nothing.
    std::uint64_t stopAt = 0;
};

TEST_F(FrameLoopTickTest, AClockStoppedDuringATickDropsTheRestOfTheFramesSteps) {
    SceneObject::Create("stopper")->AddComponent<ClockStopper>()->stopAt = 2;
    // Owes ticks 1 to 5. The clock stops in the step call of tick 2, which still makes its physics
    // step, and ticks 3 to 5 are dropped.
    FrameLoop::RunFrame(5 * kStep);
    EXPECT_EQ(Time::TickCount(), 2u) << "a frame that owed five steps";
    EXPECT_EQ(physics.stepTicks, (std::vector<std::uint64_t>{1, 2}))
        << "the tick that stops the clock still makes its step";
    // The clock is still stopped, so this is tick 3 without a physics step. That is why 3 is
    // absent from the final list.
    RunFrames(1, kTick);
    EXPECT_EQ(Time::TickCount(), 3u);
    EXPECT_EQ(physics.stepTicks.size(), 2u);
    Time::SetTimeScale(1);
    RunFrames(1, kTick);
    EXPECT_EQ(Time::TickCount(), 4u) << "the three steps dropped are not owed any more";
    EXPECT_EQ(physics.stepTicks, (std::vector<std::uint64_t>{1, 2, 4}));
}

// Game-time waits: one started before the first frame, one from a step call of tick 7.
class Waiter : public engine::Component {
public:
    // The routine keeps endedAt as a reference across the wait, so the variable must outlive it;
    // both callers pass a member of this component.
    engine::StepRoutine WaitFor(float seconds, std::uint64_t& endedAt) {
        co_await engine::Wait{seconds};
        endedAt = Time::TickCount();
        inTickAtEnd = Time::InTick();
    }
    void OnStep() override {
        if (Time::TickCount() == 7) StartRoutine(WaitFor(0.5f, fromTick7));
    }
    std::uint64_t fromStart = 0;
    std::uint64_t fromTick7 = 0;
    // Written by both waits, so after the run it tells of the one that ended last, in tick 32.
    bool inTickAtEnd = false;
};

class GameTimeWaitTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(GameTimeWaitTest, AWaitOfGameTimeEndsAtTheSameTickAtAnyFrameRate) {
    const int hertz = GetParam();
    auto* waiter = SceneObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(0.3f, waiter->fromStart));
    // One second is 50 ticks, enough for both waits to end.
    for (int i = 0; i < hertz; ++i) FrameLoop::RunFrame(1.0 / hertz);
    EXPECT_EQ(waiter->fromStart, 15u) << "0.3 s are 15 steps from the start";
    EXPECT_EQ(waiter->fromTick7, 32u) << "0.5 s are 25 steps after the 7th";
    EXPECT_TRUE(waiter->inTickAtEnd) << "game-time waits end inside a tick";
}

INSTANTIATE_TEST_SUITE_P(Rates, GameTimeWaitTest, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Hz";
                         });

// The tick in which the pointer went down, as the step calls see it.
class PressProbe : public engine::Component {
public:
    // A touch is in Began for one tick only, so each press adds one entry.
    void OnStep() override {
        if (engine::Input::TouchCount() == 1 &&
            engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
            pressTicks.push_back(Time::TickCount());
            where = engine::Input::GetTouch(0).position;
        }
    }
    std::vector<std::uint64_t> pressTicks;
    engine::Vec2 where{0, 0};
};

class TimedScriptLineTest : public EngineTest, public testing::WithParamInterface<int> {};

// The script clock starts at 0 with the first tick after the script is played: half a second
// later is 25 steps on, the 26th tick.
TEST_P(TimedScriptLineTest, ATimedLineLandsOnTheSameTickAtAnyFrameRate) {
    const int hertz = GetParam();
    auto* probe = SceneObject::Create("probe")->AddComponent<PressProbe>();
    PlayScript("@0.5 down 10 10");
    for (int i = 0; i < hertz; ++i) FrameLoop::RunFrame(1.0 / hertz);
    // Comparing the whole list also shows that no other tick saw a press.
    EXPECT_EQ(probe->pressTicks, (std::vector<std::uint64_t>{26}))
        << "25 steps of 0.02 s after the first tick";
    EXPECT_EQ(probe->where, engine::Vec2(10, 10));
}

INSTANTIATE_TEST_SUITE_P(Rates, TimedScriptLineTest, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Hz";
                         });

}  // namespace
