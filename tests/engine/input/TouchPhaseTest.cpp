/*
 * Plays short pointer scripts and checks the phase, position and delta of the one touch they
 * produce, tick by tick. A case hands its script to PlayScript and then a table to ExpectFrames,
 * where row n is tick n, the number that leads the script's lines. The last cases cover what a
 * reset leaves behind and the screen's size.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using namespace testing_support;

struct FrameTouches {
    // With 0 here the row's other fields are not read, so they can hold anything.
    int count;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

class TouchPhaseTest : public EngineTest {
protected:
    // Runs one frame of one tick per expectation and checks the one touch there is (if any).
    void ExpectFrames(const std::vector<FrameTouches>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame and tick " + std::to_string(i + 1));
            RunFrames(1, kTick);
            const FrameTouches& expected = frames[i];
            // Stops before GetTouch(0) when the count is wrong. It leaves only this helper, so the
            // calling test goes on.
            ASSERT_EQ(Input::TouchCount(), expected.count);
            if (expected.count == 0) continue;
            const engine::Touch& touch = Input::GetTouch(0);
            EXPECT_EQ(touch.fingerId, 0);
            EXPECT_EQ(touch.phase, expected.phase);
            EXPECT_EQ(touch.position, expected.position);
            EXPECT_EQ(touch.deltaPosition, expected.delta);
        }
    }
};

TEST_F(TouchPhaseTest, DragBeginsMovesRestsAndEndsForOneTick) {
    PlayScript(R"(
        # a drag to the right
        1 down 100 200
        2 move 110 200
        4 move 130 190
        5 up 135 190
    )");
    // Deltas run from the previous tick's position: row 4 is 130 - 110 = 20 and 190 - 200 = -10.
    // Tick 3 has no script line, hence Stationary.
    ExpectFrames({
        {1, TouchPhase::Began, {100, 200}, {0, 0}},
        {1, TouchPhase::Moved, {110, 200}, {10, 0}},
        {1, TouchPhase::Stationary, {110, 200}, {0, 0}},
        {1, TouchPhase::Moved, {130, 190}, {20, -10}},
        {1, TouchPhase::Ended, {135, 190}, {5, 0}},
        {0, TouchPhase::Ended, {}, {}},
    });
    EXPECT_EQ(Input::PointerPosition(), Vec2(135, 190));
}

TEST_F(TouchPhaseTest, PressAndReleaseBetweenTwoTicksStillBeginsBeforeItEnds) {
    PlayScript("1 down 50 60\n1 up 50 60\n2 down 70 80");
    // Each phase gets a tick of its own, so the release of tick 1 shows in tick 2 and pushes the
    // press of tick 2 on to tick 3.
    ExpectFrames({
        {1, TouchPhase::Began, {50, 60}, {0, 0}},
        {1, TouchPhase::Ended, {50, 60}, {0, 0}},
        {1, TouchPhase::Began, {70, 80}, {0, 0}},
        {1, TouchPhase::Stationary, {70, 80}, {0, 0}},
    });
}

TEST_F(TouchPhaseTest, TouchThatMovesInTheTickItBeginsHasNoDeltaYet) {
    PlayScript("1 down 10 10\n1 move 20 20\n2 move 25 20");
    // The first move goes into the starting position, so the next delta is 25 - 20 = 5, not 15.
    ExpectFrames({
        {1, TouchPhase::Began, {20, 20}, {0, 0}},
        {1, TouchPhase::Moved, {25, 20}, {5, 0}},
    });
}

TEST_F(TouchPhaseTest, TapPressesOnItsFrameAndReleasesOnTheNext) {
    PlayScript("2 tap 300 400");
    ExpectFrames({
        {0, TouchPhase::Began, {}, {}},
        {1, TouchPhase::Began, {300, 400}, {0, 0}},
        {1, TouchPhase::Ended, {300, 400}, {0, 0}},
        {0, TouchPhase::Began, {}, {}},
    });
}

TEST_F(TouchPhaseTest, ResetDropsTouchesAndTheScript) {
    PlayScript("1 down 10 10\n3 up 10 10\n4 down 20 20");
    RunFrames(1, kTick);
    ASSERT_EQ(Input::TouchCount(), 1);
    engine::ResetEngine();
    EXPECT_EQ(Input::TouchCount(), 0);
    RunFrames(5, kTick);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchPhaseTest, ScreenSizeIsTheDisplaysInPixels) {
    EXPECT_EQ(Input::ScreenWidth(), 720) << "the headless default";
    EXPECT_EQ(Input::ScreenHeight(), 1280);
}

}  // namespace
