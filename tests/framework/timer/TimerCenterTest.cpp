/*
 * Checks the timer center through simulated frames: when time and frame tasks run, how often, and
 * what happens when a callback cancels, adds, clears or throws. Tasks are added and removed
 * through Timer, while the lists inside TimerCenter are read directly to see the records left
 * behind. Intervals are in milliseconds and kept in hundredths of one, so a default frame takes
 * 1600 off a time task. Here a callback that throws leaves its record as it was, so it is due
 * again in the next frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Valtrane/Framework/TimerSystem/Timer.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::RunFrames;

class TimerCenterTest : public testing_support::EngineTest {
protected:
    // Frames are numbered from 1; each call records the frame it ran in.
    CallBack<> Recorder(std::vector<int>& frames) {
        // The callback keeps references to the fixture and to the vector of the caller, so both
        // must still exist whenever the task runs.
        return CallBack<>([this, &frames] { frames.push_back(frame); });
    }
    void Frames(int count, float seconds = 0.016f) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            RunFrames(1, seconds);
        }
    }
    int frame = 0;
};

TEST_F(TimerCenterTest, TimeTaskIsCalledOnTheFrameItsIntervalIsReached) {
    std::vector<int> calls;
    // A times value of 0 means repeat without end, so the record is still listed after its call
    // and can be examined.
    const int id = Timer::AddTimeTask(50, Recorder(calls), 0);
    Frames(4);
    EXPECT_EQ(calls, (std::vector<int>{4}));
    const auto& task = TimerCenter::GetInstance()->TimeTasks().front();
    EXPECT_EQ(task.ID, id);
    EXPECT_EQ(task.Remain, 3600) << "200 - 1600 + 5000";
}

TEST_F(TimerCenterTest, TimesCountsCallsAndZeroOrLessRepeats) {
    struct Case {
        int times;
        int expectedCalls;
    };
    // An interval of 16 ms is due in each of the ten frames, so the number of calls is limited by
    // times alone: 3 gives 3 calls, while 0 and -5 give all 10.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 10}, Case{-5, 10}}) {
        std::vector<int> calls;
        const int id = Timer::AddTimeTask(16, Recorder(calls), c.times);
        Frames(10);
        EXPECT_EQ(static_cast<int>(calls.size()), c.expectedCalls) << "times " << c.times;
        // Repeating tasks must go before their vector leaves scope at the end of the round. The
        // result is not checked, since a task that has used up its times may already have left the
        // list.
        Timer::RemoveTimerTask(id);
        Frames(1);
    }
}

TEST_F(TimerCenterTest, ZeroIntervalTasksRunEveryFrame) {
    std::vector<int> time, frameZero, frameOne;
    Timer::AddTimeTask(0, Recorder(time), 0);
    Timer::AddFrameTask(0, Recorder(frameZero), 0);
    // For frame tasks an interval of 0 and one of 1 give the same result, a call in every pass.
    Timer::AddFrameTask(1, Recorder(frameOne), 0);
    Frames(3);
    EXPECT_EQ(time, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(frameZero, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(frameOne, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerCenterTest, FrameTaskRunsOnItsNthPassAndEveryNAfter) {
    std::vector<int> calls;
    Timer::AddFrameTask(3, Recorder(calls), 0);
    Frames(9);
    EXPECT_EQ(calls, (std::vector<int>{3, 6, 9}));
}

TEST_F(TimerCenterTest, ALongFrameIsCaughtUpOneCallPerFrame) {
    std::vector<int> calls;
    Timer::AddTimeTask(10, Recorder(calls), 0);
    Frames(1, 1.0f);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    Frames(20, 0.0f);
    // A stall of a second counts as the longest frame: 16 periods of 10 ms were due after it,
    // and the other 15 come one per frame.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(TimerCenterTest, IdsCountAcrossKindsAndRestartAfterUnInitialize) {
    std::vector<int> calls;
    // Refusal returns 0 and uses no id, so the next task gets 1. As ids start at 1, 0 can stand
    // for no task.
    EXPECT_EQ(Timer::AddTimeTask(10, CallBack<>(), 1), 0) << "an empty handler is refused";
    EXPECT_EQ(Timer::AddTimeTask(10, Recorder(calls), 1), 1);
    EXPECT_EQ(Timer::AddFrameTask(10, Recorder(calls), 1), 2);
    EXPECT_EQ(Timer::AddTimeTask(10, Recorder(calls), 1), 3);
    TimerCenter::GetInstance()->UnInitialize();
    EXPECT_EQ(Timer::AddFrameTask(10, Recorder(calls), 1), 1);
}

TEST_F(TimerCenterTest, CancelledTasksLeaveTheirListOneTimeRecordPerFrame) {
    std::vector<int> calls;
    const int a = Timer::AddTimeTask(1000, Recorder(calls), 1);
    const int b = Timer::AddTimeTask(1000, Recorder(calls), 1);
    EXPECT_TRUE(Timer::RemoveTimerTask(a));
    EXPECT_TRUE(Timer::RemoveTimerTask(a)) << "a dead record is still found";
    EXPECT_TRUE(Timer::RemoveTimerTask(b));
    EXPECT_FALSE(Timer::RemoveTimerTask(0));
    EXPECT_FALSE(Timer::RemoveTimerTask(99));
    // Both records are dead now, but a pass over the time tasks takes out just one. The first
    // frame drops a, so its id is no longer found, and the second drops b.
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
    // The lambda reads id by reference because the id is known only after AddTimeTask returns.
    // That is early enough, since the callback first runs inside Frames.
    id = Timer::AddTimeTask(0, CallBack<>([&] {
                                ++calls;
                                Timer::RemoveTimerTask(id);
                            }),
                            0);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerCenterTest, TaskAddedDuringThePassRunsInTheSameFrame) {
    std::vector<int> inner;
    // The inner task is appended while the pass is under way, and the pass goes on to it; with
    // interval 0 it is due immediately.
    Timer::AddTimeTask(0, CallBack<>([&] { Timer::AddTimeTask(0, Recorder(inner), 1); }), 1);
    Frames(1);
    EXPECT_EQ(inner, (std::vector<int>{1}));
}

// The first callback clears the center in the middle of a pass. The pass must then stop: going on
// would count down the new record, and writing the old task back would overwrite it.
TEST_F(TimerCenterTest, CallbackThatEmptiesTheCenterEndsThePassAndKeepsWhatItAddsAfter) {
    std::vector<int> later, fresh, frameCalls;
    Timer::AddTimeTask(0, CallBack<>([&] {
                           TimerCenter::GetInstance()->UnInitialize();
                           Timer::AddTimeTask(1000, Recorder(fresh), 1);
                       }),
                       1);
    Timer::AddTimeTask(0, Recorder(later), 0);
    Timer::AddFrameTask(1, Recorder(frameCalls), 0);
    Frames(1);
    EXPECT_TRUE(later.empty()) << "dropped by the clear before its turn";
    EXPECT_TRUE(frameCalls.empty());
    const auto& tasks = TimerCenter::GetInstance()->TimeTasks();
    ASSERT_EQ(tasks.size(), 1u) << "only the task added after the clear";
    // Numbering restarted with the clear, so the new task has the same id as the task that
    // cleared. An id alone therefore cannot tell the two apart.
    EXPECT_EQ(tasks.front().ID, 1);
    // The full 1000 x 100 is left, so not even the 1600 of the current frame was taken off.
    EXPECT_EQ(tasks.front().Remain, 100000) << "not overwritten by the task that cleared";
    EXPECT_TRUE(TimerCenter::GetInstance()->FrameTasks().empty());
    // 70 frames take off 112000, more than the 100000 needed, so the one-shot has its single call.
    Frames(70);
    EXPECT_EQ(fresh.size(), 1u);
}

// The failing task comes first in the list and throws in every frame, so the tasks behind it
// starve for as long as it stays. Each frame logs one error.
TEST_F(TimerCenterTest, FailingCallbackEndsTheStepAndIsRetriedNextFrame) {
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
    Frames(3);
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(later.empty()) << "tasks after a failing one are not reached";
    EXPECT_TRUE(frameCalls.empty()) << "the frame pass is skipped";
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("计时器(时间定时)方法CallBack调用错误"), std::string::npos);
}

// The count falls to 0 in frame 2, but the throw comes before a new count of 2 is stored. The task
// is therefore due in frames 2, 3 and 4 instead of 2 and 4.
TEST_F(TimerCenterTest, FailingFrameTaskNamesTheFramePassAndKeepsItsCount) {
    int failures = 0;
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
