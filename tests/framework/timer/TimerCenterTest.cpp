/*
 * Checks the timer center through the Timer calls, with recorders that note the tick or the frame
 * of a callback. Time tasks are worked off at fixed ticks and count their interval down in units,
 * 100 to the millisecond; frame tasks are worked off once a frame, in a separate pass. A test adds
 * tasks, advances the engine through Frames and compares the recorded numbers. The later tests
 * change the task lists from inside a callback, or throw from one, to pin down what the running
 * pass does next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Valtrane/Framework/TimerSystem/Timer.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunFrames;

// Keeps its own frame count beside the engine's tick count, since a frame may hold no tick, one or
// several. Recorders keep a reference to the caller's vector, so the vector must live as long as
// the task can still be called.
class TimerCenterTest : public testing_support::EngineTest {
protected:
    // Frames are numbered from 1; each call records the frame it ran in.
    CallBack<> Recorder(std::vector<int>& frames) {
        return CallBack<>([this, &frames] { frames.push_back(frame); });
    }
    // Time tasks run at the ticks: each call records the tick it ran in, numbered from 1.
    CallBack<> TickRecorder(std::vector<int>& ticks) {
        return CallBack<>(
            [&ticks] { ticks.push_back(static_cast<int>(engine::Time::TickCount())); });
    }
    // Frames of one fixed step unless told: one tick each, which counts 2000 units (0.02 s).
    void Frames(int count, float seconds = testing_support::kTick) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a callback inside it sees the number of its own
            // frame.
            ++frame;
            RunFrames(1, seconds);
        }
    }
    int frame = 0;
};

TEST_F(TimerCenterTest, TimeTaskIsCalledOnTheTickItsIntervalIsReached) {
    std::vector<int> ticks, frames;
    // 50 ms are 5000 units and a tick takes off 2000: 3000, 1000, then -1000 on the third tick.
    // The task is called once the rest is zero or less, and the interval is added to that rest,
    // which gives 4000. The overshoot is thus carried over and the average period stays 50 ms.
    const int id = Timer::AddTimeTask(50, TickRecorder(ticks), 0);
    Timer::AddTimeTask(50, Recorder(frames), 0);
    // Frames of 1/60 s: the first has no tick, the next three one each.
    Frames(4, testing_support::kFrame);
    EXPECT_EQ(ticks, (std::vector<int>{3})) << "5000 units are reached by the third step";
    EXPECT_EQ(frames, (std::vector<int>{4})) << "the third tick comes in the fourth frame";
    const auto& task = TimerCenter::GetInstance()->TimeTasks().front();
    EXPECT_EQ(task.ID, id);
    EXPECT_EQ(task.Remain, 4000) << "5000 - 3 x 2000 + 5000";
}

TEST_F(TimerCenterTest, TimesCountsCallsAndZeroOrLessRepeats) {
    struct Case {
        int times;
        int expectedCalls;
    };
    // Ten ticks with a period of exactly one tick allow ten calls at most. A positive count stops
    // earlier, after 1 or 3; 0 and -5 use all ten.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 10}, Case{-5, 10}}) {
        std::vector<int> calls;
        const int id = Timer::AddTimeTask(20, TickRecorder(calls), c.times);
        Frames(10);
        EXPECT_EQ(static_cast<int>(calls.size()), c.expectedCalls)
            << "times " << c.times << ", one period of 20 ms a tick";
        // The callback refers to this round's vector, so a repeating task must be cancelled before
        // the vector goes. The extra frame gives the dead record a tick in which to leave the
        // list.
        Timer::RemoveTimerTask(id);
        Frames(1);
    }
}

TEST_F(TimerCenterTest, ZeroIntervalTimeTasksRunEveryTickAndFrameTasksEveryFrame) {
    std::vector<int> time, timeFrames, frameZero, frameOne;
    Timer::AddTimeTask(0, TickRecorder(time), 0);
    Timer::AddTimeTask(0, Recorder(timeFrames), 0);
    Timer::AddFrameTask(0, Recorder(frameZero), 0);
    Timer::AddFrameTask(1, Recorder(frameOne), 0);
    // Frames of 1/60 s: the first has no tick, each of the next five one.
    Frames(6, testing_support::kFrame);
    EXPECT_EQ(time, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(timeFrames, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(frameZero, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(frameOne, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Frames of two steps: time tasks twice a frame, frame tasks once.
    time.clear();
    frameOne.clear();
    Frames(2, 2 * testing_support::kTick);
    EXPECT_EQ(time, (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(frameOne, (std::vector<int>{7, 8}));
}

TEST_F(TimerCenterTest, FrameTaskRunsOnItsNthPassAndEveryNAfter) {
    std::vector<int> calls;
    Timer::AddFrameTask(3, Recorder(calls), 0);
    Frames(9);
    EXPECT_EQ(calls, (std::vector<int>{3, 6, 9}));
}

TEST_F(TimerCenterTest, ALongFrameIsCaughtUpOneCallPerTick) {
    std::vector<int> calls;
    Timer::AddTimeTask(10, TickRecorder(calls), 0);
    // Each of the 8 ticks takes off 2000 units and a call gives back only 1000, so the rest falls
    // from 1000 to -7000. That debt is kept, not dropped.
    Frames(1, 1.0f);
    // A stall of a second counts as the longest frame, 8 steps of 0.02 s: 16 periods of 10 ms
    // were due, and each tick made one call.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    Frames(20, 0.0f);
    EXPECT_EQ(calls.size(), 8u) << "frames of no time owe no tick";
    // With the clock stopped each frame has a tick of no time, and the other 8 come one a tick.
    engine::Time::SetTimeScale(0);
    Frames(20, testing_support::kTick);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(TimerCenterTest, IdsCountAcrossKindsAndRestartAfterUnInitialize) {
    std::vector<int> calls;
    // 0 is the answer for a refused task, so real ids start at 1 and the refusal uses up no
    // number.
    EXPECT_EQ(Timer::AddTimeTask(10, CallBack<>(), 1), 0) << "an empty handler is refused";
    EXPECT_EQ(Timer::AddTimeTask(10, Recorder(calls), 1), 1);
    EXPECT_EQ(Timer::AddFrameTask(10, Recorder(calls), 1), 2);
    EXPECT_EQ(Timer::AddTimeTask(10, Recorder(calls), 1), 3);
    TimerCenter::GetInstance()->UnInitialize();
    // Emptying the center also resets the count. An id kept from before would now name a different
    // task.
    EXPECT_EQ(Timer::AddFrameTask(10, Recorder(calls), 1), 1);
}

// Cancelling only marks a record as dead; the tick pass takes it out later. With a and b both
// cancelled, the list goes from 2 to 1 to 0 over two ticks, a first.
TEST_F(TimerCenterTest, CancelledTasksLeaveTheirListOneTimeRecordPerTick) {
    std::vector<int> calls;
    const int a = Timer::AddTimeTask(1000, Recorder(calls), 1);
    const int b = Timer::AddTimeTask(1000, Recorder(calls), 1);
    EXPECT_TRUE(Timer::RemoveTimerTask(a));
    EXPECT_TRUE(Timer::RemoveTimerTask(a)) << "a dead record is still found";
    EXPECT_TRUE(Timer::RemoveTimerTask(b));
    EXPECT_FALSE(Timer::RemoveTimerTask(0));
    EXPECT_FALSE(Timer::RemoveTimerTask(99));
    // A frame of 1/60 s is shorter than the 0.02 s step, so no tick falls due and both dead
    // records stay.
    Frames(1, testing_support::kFrame);
    EXPECT_EQ(TimerCenter::GetInstance()->TimeTasks().size(), 2u) << "a frame with no tick";
    Frames(1);
    EXPECT_EQ(TimerCenter::GetInstance()->TimeTasks().size(), 1u);
    EXPECT_FALSE(Timer::RemoveTimerTask(a));
    Frames(1);
    EXPECT_TRUE(TimerCenter::GetInstance()->TimeTasks().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerCenterTest, TaskCancellingItselfStaysCancelled) {
    int calls = 0;
    int id = 0;
    // The callback captures id by reference because the number is known only after AddTimeTask has
    // returned, which is before the first tick can call it. The task repeats without limit, so a
    // second call would show that the cancellation had been overwritten after the callback.
    id = Timer::AddTimeTask(0, CallBack<>([&] {
                                ++calls;
                                Timer::RemoveTimerTask(id);
                            }),
                            0);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerCenterTest, TaskAddedDuringThePassRunsInTheSameTick) {
    std::vector<int> inner;
    // The new record goes to the end of the list while the pass is still running, and the pass
    // reaches it. The frame has two ticks, so 2 in the result would mean it had waited for the
    // next one.
    Timer::AddTimeTask(0, CallBack<>([&] { Timer::AddTimeTask(0, TickRecorder(inner), 1); }), 1);
    Frames(1, 2 * testing_support::kTick);
    EXPECT_EQ(inner, (std::vector<int>{1}));
}

// Covers a callback that clears the list being walked. The pass must stop there: going on would
// take 2000 units from the new task at once, or write the old task's state over it. The new task
// must keep its full 1000 ms, 100000 units.
TEST_F(TimerCenterTest, CallbackThatEmptiesTheCenterEndsThePassAndKeepsWhatItAddsAfter) {
    std::vector<int> later, fresh, frameCalls;
    Timer::AddTimeTask(0, CallBack<>([&] {
                           TimerCenter::GetInstance()->UnInitialize();
                           Timer::AddTimeTask(1000, TickRecorder(fresh), 1);
                       }),
                       1);
    Timer::AddTimeTask(0, Recorder(later), 0);
    Timer::AddFrameTask(1, Recorder(frameCalls), 0);
    Frames(1);
    EXPECT_TRUE(later.empty()) << "dropped by the clear before its turn";
    EXPECT_TRUE(frameCalls.empty()) << "dropped by the clear in the tick, before the frame pass";
    const auto& tasks = TimerCenter::GetInstance()->TimeTasks();
    ASSERT_EQ(tasks.size(), 1u) << "only the task added after the clear";
    EXPECT_EQ(tasks.front().ID, 1);
    EXPECT_EQ(tasks.front().Remain, 100000) << "not overwritten by the task that cleared";
    EXPECT_TRUE(TimerCenter::GetInstance()->FrameTasks().empty());
    // The clear came in tick 1, so these frames are ticks 2 to 50 and take off 98000 units. The
    // 2000 left are used up by tick 51.
    Frames(49);
    EXPECT_TRUE(fresh.empty());
    Frames(1);
    EXPECT_EQ(fresh, (std::vector<int>{51})) << "1 s is 50 steps, from the tick after it came";
}

// A throw is caught and logged, and the rest of that tick's time pass is given up. The failing
// task stays in the list and stands before the recorder, so it blocks it on all six ticks.
TEST_F(TimerCenterTest, FailingCallbackEndsTheTimePassAndIsRetriedNextTick) {
    std::vector<int> later, frameCalls;
    int failures = 0;
    Timer::AddTimeTask(0, CallBack<>([&] {
                           ++failures;
                           throw std::runtime_error("boom");
                       }),
                       0);
    Timer::AddTimeTask(0, Recorder(later), 0);
    Timer::AddFrameTask(1, Recorder(frameCalls), 0);
    engine::LogCapture log;
    Frames(3, 2 * testing_support::kTick);
    EXPECT_EQ(failures, 6) << "once a tick, two ticks a frame";
    EXPECT_TRUE(later.empty()) << "tasks after a failing one are not reached";
    EXPECT_EQ(frameCalls, (std::vector<int>{1, 2, 3})) << "the frame pass is a pass of its own";
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("计时器(时间定时)方法CallBack调用错误"), std::string::npos);
}

TEST_F(TimerCenterTest, FailingFrameTaskNamesTheFramePassAndKeepsItsCount) {
    int failures = 0;
    // With an interval of 2 the task first fails on frame 2. Its progress is stored only after a
    // successful call, so it is still due on frames 3 and 4, which makes 3 failures in 4 frames.
    Timer::AddFrameTask(2, CallBack<>([&] {
                            ++failures;
                            throw std::runtime_error("boom");
                        }),
                        0);
    engine::LogCapture log;
    Frames(4);
    EXPECT_EQ(failures, 3)
        << "due on frame 2, then again every frame since it is never written back";
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("计时器(帧定时)方法CallBack调用错误"), std::string::npos);
}

}  // namespace
