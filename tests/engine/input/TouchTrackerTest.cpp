/*
 * Checks how queued pointer signals turn into touches when mouse and fingers are used together.
 * Signals only take effect at the next BeginFrame, so each test queues, begins a frame and then
 * looks.
 */
#include "engine/input/internal/TouchTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PointerChange;
using engine::PointerSignal;
using engine::PointerSource;
using engine::TouchPhase;
using engine::TouchTracker;

PointerSignal Mouse(PointerChange change) {
    return {PointerSource::Mouse, 0, change, {1, 1}};
}

PointerSignal Finger(std::int64_t id, PointerChange change) {
    return {PointerSource::Finger, id, change, {2, 2}};
}

std::vector<int> FingerIds(const TouchTracker& tracker) {
    std::vector<int> ids;
    for (const engine::Touch& touch : tracker.Touches()) ids.push_back(touch.fingerId);
    return ids;
}

// Mouse and touch-screen fingers at once, as on a laptop with a touch screen.
TEST(TouchTrackerTest, EachPointerHasItsOwnTouchWithTheLowestFreeFingerId) {
    TouchTracker tracker;
    tracker.Queue(Mouse(PointerChange::Down));
    // The platform's id of 9001 doesn't show: the touch gets the lowest free number, 1, as the
    // mouse holds 0.
    tracker.Queue(Finger(9001, PointerChange::Down));
    tracker.BeginFrame();
    EXPECT_EQ(FingerIds(tracker), (std::vector<int>{0, 1}));

    tracker.Queue(Mouse(PointerChange::Up));
    tracker.BeginFrame();
    EXPECT_EQ(tracker.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(tracker.Touches()[1].phase, TouchPhase::Stationary);

    tracker.Queue(Finger(77, PointerChange::Down));
    tracker.BeginFrame();
    // The ended mouse touch has left the list and freed 0. The new finger takes that number but
    // comes after the older touch, hence 1 before 0.
    EXPECT_EQ(FingerIds(tracker), (std::vector<int>{1, 0})) << "the freed id is given again";
}

TEST(TouchTrackerTest, MotionWithoutAPressMovesOnlyThePointer) {
    TouchTracker tracker;
    tracker.Queue({PointerSource::Mouse, 0, PointerChange::Move, {40, 50}});
    // A release without a press makes no touch, yet as the last signal it still moves the pointer,
    // to (2, 2).
    tracker.Queue(Finger(3, PointerChange::Up));
    tracker.BeginFrame();
    EXPECT_TRUE(tracker.Touches().empty());
    EXPECT_EQ(tracker.PointerPosition(), engine::Vec2(2, 2));
}

}  // namespace
