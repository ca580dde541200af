#include "engine/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::FrameLoop;
using engine::FramePacer;
using engine::Time;

// Counts the physics steps.
class StepCounter final : public engine::FrameSystem {
public:
    void FixedStep(float) override { ++steps; }
    int steps = 0;
};

// A clock that the test moves; the pacer's waits move it too, and are kept.
struct TestClock {
    double now = 0;
    std::vector<double> waits;
    FramePacer::Clock Get() {
        return {[this] { return now; },
                [this](double seconds) {
                    waits.push_back(seconds);
                    now += seconds;
                }};
    }
};

class FramePacerTest : public testing_support::EngineTest {
protected:
    void SetUp() override { FrameLoop::AddSystem(counter); }
    void TearDown() override {
        FrameLoop::RemoveSystem(counter);
        EngineTest::TearDown();
    }
    StepCounter counter;
    TestClock clock;
};

TEST_F(FramePacerTest, EachFrameCountsTheClocksTimeSinceTheLastOne) {
    FramePacer pacer(clock.Get());
    clock.now += 0.010;
    pacer.RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.010f);
    clock.now += 0.035;
    pacer.RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.035f);
    EXPECT_TRUE(clock.waits.empty()) << "no frame rate: nothing is waited for";
}

TEST_F(FramePacerTest, AFrameThatComesEarlyWaitsForItsTimeAndALateOneDoesNot) {
    FramePacer pacer(clock.Get());
    pacer.SetFrameRate(50);
    pacer.RunFrame();
    clock.now += 0.005;  // drawing took 5 ms: the next frame waits 15 ms
    pacer.RunFrame();
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_NEAR(clock.waits[0], 0.015, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.020f);
    clock.now += 0.019;  // within the slack of a display that waits for its refresh
    pacer.RunFrame();
    clock.now += 0.030;  // late
    pacer.RunFrame();
    EXPECT_EQ(clock.waits.size(), 1u);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.030f);
}

// After a stall the physics, the game's clocks and real time have all moved on by the same
// capped time: timers that run on frame time cover as many steps as they did before.
TEST_F(FramePacerTest, AStallCountsAtMostTheStepsAFrameMakesForPhysicsAndClocksAlike) {
    FramePacer pacer(clock.Get());
    pacer.RunFrame();
    const int stepsBefore = counter.steps;
    clock.now += 2.5;
    pacer.RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
    EXPECT_EQ(counter.steps - stepsBefore, FrameLoop::MaxFixedStepsPerFrame);
    EXPECT_NEAR(Time::GameTime(), Time::MaxDeltaTime, 1e-6);
    EXPECT_NEAR(Time::RealTimeSinceStartup(), Time::MaxDeltaTime, 1e-6);
}

TEST_F(FramePacerTest, ATimeScaleIsCappedTooSoNoPhysicsTimeIsDropped) {
    Time::SetTimeScale(3);
    FrameLoop::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
    EXPECT_EQ(counter.steps, FrameLoop::MaxFixedStepsPerFrame);
    FrameLoop::RunFrame(0.01f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.03f);
}

}  // namespace
