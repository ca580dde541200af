/*
 * Drives the schedule service through simulated frames and checks who is called, in which frame
 * and with which id. Schedules are added and removed through the static calls of ScheduleHandler,
 * RunFrames advances the engine, and a Recorder notes each call against the frame counter of the
 * fixture. Intervals are given in milliseconds but counted in hundredths of one, so a default
 * frame of 16 ms takes 1600 off a timer. Some expected ids are plain numbers, which makes them
 * depend on the order of additions inside the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Valtrane/Framework/TimerSystem/ScheduleHandler.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Valtrane::ScheduleService;
using testing_support::RunFrames;

struct Call {
    int frame;
    ScheduleType type;
    std::uint32_t id;
    // Memberwise equality lets EXPECT_EQ compare whole call lists, so frame, kind and id are
    // checked together.
    friend bool operator==(const Call&, const Call&) = default;
};

// Records every call with the frame it came in; an optional action runs inside the call.
class Recorder : public IScheduleHandler {
public:
    explicit Recorder(const int& frame) : frame_(frame) {}
    void OnScheduleHandle(ScheduleType type, std::uint32_t id) override {
        // The call is stored before the action runs, so an action sees itself counted in calls,
        // and a call that throws is still on record.
        calls.push_back({frame_, type, id});
        if (action) action(id);
    }
    std::vector<int> Frames() const {
        std::vector<int> frames;
        for (const Call& call : calls) frames.push_back(call.frame);
        return frames;
    }
    std::vector<Call> calls;
    std::function<void(std::uint32_t)> action;

private:
    // A reference, not a copy: the fixture goes on counting after the recorder is built, and each
    // call must read the current number.
    const int& frame_;
};

class ScheduleServiceTest : public testing_support::EngineTest {
protected:
    // Frames are numbered from 1.
    void Frames(int count, float seconds = 0.016f) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the frame runs, so that calls made inside it record its own
            // number.
            ++frame;
            RunFrames(1, seconds);
        }
    }
    static ScheduleService& Service() { return *ScheduleService::GetInstance(); }

    int frame = 0;
    Recorder h{frame};
    Recorder other{frame};
};

// A refused addition returns 0 and does not advance the counter, so the first accepted one still
// gets 1. Timers need a positive interval, and every kind tried here needs a handler. UnInitialize
// empties the lists and starts the numbering again at 1.
TEST_F(ScheduleServiceTest, RefusedAdditionsUseNoIdAndIdsAreSharedAcrossKinds) {
    EXPECT_EQ(ScheduleHandler::AddTimer(&h, 0, true), 0u);
    EXPECT_EQ(ScheduleHandler::AddTimer(&h, -5, true), 0u);
    EXPECT_EQ(ScheduleHandler::AddRealTimer(&h, -1, true), 0u);
    EXPECT_EQ(ScheduleHandler::AddRealTimer(nullptr, 10, true), 0u);
    EXPECT_EQ(ScheduleHandler::AddFrame(nullptr, 1, true), 0u);
    EXPECT_EQ(ScheduleHandler::AddTimer(&h, 10, true), 1u);
    EXPECT_EQ(ScheduleHandler::AddFrame(&h, 10, true), 2u);
    EXPECT_EQ(ScheduleHandler::AddRealTimer(&h, 10, true), 3u);
    Service().UnInitialize();
    EXPECT_TRUE(Service().Timers().empty());
    EXPECT_EQ(ScheduleHandler::AddFrame(&h, 10, true), 1u);
}

TEST_F(ScheduleServiceTest, RepeatingTimerCarriesItsOvershootIntoTheNextPeriod) {
    const std::uint32_t id = ScheduleHandler::AddTimer(&h, 50, true);
    Frames(4);
    EXPECT_EQ(h.calls, (std::vector<Call>{{4, ScheduleType::Timer, id}}));
    // The timer is due at 5000 - 6400 = -1400. The next period is added to that remainder rather
    // than replacing it, so the 14 ms of lateness shorten the next wait.
    EXPECT_EQ(Service().Timers().front().Remain, 3600) << "5000 - 4 x 1600 + 5000";
    Frames(3);
    EXPECT_EQ(h.Frames(), (std::vector<int>{4, 7})) << "3600 - 3 x 1600 <= 0";
}

// Intervals of 0 and below are accepted here, unlike for timers, and behave like 1. Interval 3
// gives frames 3, 6 and 9, since the count starts afresh after each call.
TEST_F(ScheduleServiceTest, FrameSchedulesCountPassesAndRestartWithoutOvershoot) {
    struct Case {
        std::int32_t interval;
        std::vector<int> frames;
    };
    for (const Case& c :
         {Case{3, {3, 6, 9}}, Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
          Case{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{-4, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        Recorder recorder{frame};
        // The frame counter runs on from case to case, so the expected frames are relative to the
        // start of each case.
        const int start = frame;
        ScheduleHandler::AddFrame(&recorder, c.interval, true);
        Frames(9);
        std::vector<int> relative;
        for (int f : recorder.Frames()) relative.push_back(f - start);
        EXPECT_EQ(relative, c.frames) << "interval " << c.interval;
        // The recorder lives for one round of the loop, while the service keeps a pointer to it.
        // It has to be taken out before it goes out of scope, and the extra frames give the
        // service passes in which to drop the dead record.
        ScheduleHandler::RemoveAllSchedule(&recorder);
        Frames(2);
    }
}

TEST_F(ScheduleServiceTest, OneShotIsCalledOnceAndLeavesItsListAfterTheNextPass) {
    // 16 ms is exactly one frame: 1600 - 1600 = 0, and a remainder of 0 already counts as due.
    ScheduleHandler::AddTimer(&h, 16, false);
    ScheduleHandler::AddFrame(&h, 1, false);
    Frames(1);
    EXPECT_EQ(h.Frames(), (std::vector<int>{1, 1}));
    ASSERT_EQ(Service().Timers().size(), 1u) << "dead, but still listed";
    // A null handler is the mark of a dead record; the record itself stays until a later pass
    // removes it.
    EXPECT_EQ(Service().Timers().front().Handler, nullptr);
    EXPECT_EQ(Service().Frames().size(), 1u);
    Frames(1);
    EXPECT_TRUE(Service().Timers().empty());
    EXPECT_TRUE(Service().Frames().empty());
    Frames(3);
    EXPECT_EQ(h.calls.size(), 2u);
}

TEST_F(ScheduleServiceTest, HandlerCancellingItsOwnScheduleInsideTheCallIsNotCalledAgain) {
    // The id is tried on all three kinds because the action does not know which one called it. Ids
    // are shared across kinds, so the two calls for the wrong kinds match nothing.
    h.action = [](std::uint32_t id) {
        ScheduleHandler::RemoveTimer(nullptr, id);
        ScheduleHandler::RemoveFrame(nullptr, id);
        ScheduleHandler::RemoveRealTimer(nullptr, id);
    };
    ScheduleHandler::AddTimer(&h, 10, true);
    ScheduleHandler::AddRealTimer(&h, 10, true);
    // With interval 0 this schedule would be due in every frame, so a cancellation undone after
    // the call would show at once.
    ScheduleHandler::AddFrame(&h, 0, true);
    Frames(5);
    EXPECT_EQ(h.Frames(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ScheduleServiceTest, RemoveAllScheduleStopsOneHandlerOfEveryKindAndSparesOthers) {
    ScheduleHandler::AddTimer(&h, 10, true);
    ScheduleHandler::AddRealTimer(&h, 10, true);
    ScheduleHandler::AddFrame(&h, 1, true);
    ScheduleHandler::AddTimer(&other, 10, true);
    ScheduleHandler::AddFrame(&other, 1, true);
    Frames(1);
    ScheduleHandler::RemoveAllSchedule(&h);
    Frames(2);
    EXPECT_EQ(h.calls.size(), 3u);
    EXPECT_EQ(other.Frames(), (std::vector<int>{1, 1, 2, 2, 3, 3}));
}

TEST_F(ScheduleServiceTest, CancelByIdIgnoresTheHandlerPassedAndCancelByHandlerOnlyItsKind) {
    const std::uint32_t timer = ScheduleHandler::AddTimer(&h, 10, true);
    ScheduleHandler::AddFrame(&h, 1, true);
    // The id alone decides: this stops the timer of h although another handler is passed.
    ScheduleHandler::RemoveTimer(&other, timer);
    // Without an id the handler selects what to cancel, but among real timers alone, so the frame
    // schedule of h lives on.
    ScheduleHandler::RemoveRealTimer(&h);
    // An id that matches nothing cancels nothing, even though the handler does have a frame
    // schedule.
    ScheduleHandler::RemoveFrame(&h, 9999);
    Frames(2);
    EXPECT_EQ(h.calls,
              (std::vector<Call>{{1, ScheduleType::Frame, 2}, {2, ScheduleType::Frame, 2}}));
}

TEST_F(ScheduleServiceTest, WithinAFrameTimersComeFirstThenRealTimersThenFrames) {
    // Added in the reverse of the expected order, so the result cannot come from the order of
    // addition. All three fall due in frame 2: 2000 - 2 x 1600 is below 0, and the frame count of
    // 2 is used up.
    const std::uint32_t frameId = ScheduleHandler::AddFrame(&h, 2, false);
    const std::uint32_t realId = ScheduleHandler::AddRealTimer(&h, 20, false);
    const std::uint32_t timerId = ScheduleHandler::AddTimer(&h, 20, false);
    Frames(2);
    EXPECT_EQ(h.calls, (std::vector<Call>{{2, ScheduleType::Timer, timerId},
                                          {2, ScheduleType::RealTimer, realId},
                                          {2, ScheduleType::Frame, frameId}}));
}

TEST_F(ScheduleServiceTest, ScheduleAddedByAHandlerIsVisitedInTheSamePass) {
    // The new record joins the list while the frame pass is walking it. The pass still reaches it
    // and uses up its count of 1 in the same frame.
    h.action = [this](std::uint32_t) {
        if (h.calls.size() == 1) ScheduleHandler::AddFrame(&other, 1, false);
    };
    ScheduleHandler::AddFrame(&h, 1, false);
    Frames(1);
    EXPECT_EQ(other.Frames(), (std::vector<int>{1}));
}

TEST_F(ScheduleServiceTest, TimeScaleStopsTimersButNotRealTimers) {
    ScheduleHandler::AddTimer(&h, 20, true);
    ScheduleHandler::AddRealTimer(&other, 20, true);
    engine::Time::SetTimeScale(0);
    Frames(4);
    EXPECT_TRUE(h.calls.empty());
    // 2000 - 1600 > 0, then due with -1200 + 2000 left, then -800 + 2000, ...
    EXPECT_EQ(other.Frames(), (std::vector<int>{2, 3, 4}));
}

TEST_F(ScheduleServiceTest, ALongFrameIsCaughtUpOneCallPerFrame) {
    // A stall of a second counts as the longest frame: 16 periods of 10 ms.
    ScheduleHandler::AddTimer(&h, 10, true);
    Frames(1, 1.0f);
    // Frames of no length add no time, so these calls come purely from the remainder left by the
    // long frame. The last five of them stay silent, which shows that the debt ends after 16
    // calls.
    Frames(20, 0.0f);
    EXPECT_EQ(h.Frames(),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(ScheduleServiceTest, RealTimeBeforeTheServiceExistedFiresNoRealTimer) {
    // 600 frames are 9.6 s of real time; if they counted, the 100 ms timer would fire at once.
    // Counted from its addition it needs seven frames, as 6 x 1600 = 9600 is still short of 10000.
    Frames(600);
    ScheduleHandler::AddRealTimer(&h, 100, true);
    Frames(6);
    EXPECT_TRUE(h.calls.empty());
    Frames(1);
    EXPECT_EQ(h.Frames(), (std::vector<int>{607}));
}

// The next period is added before the handler is called, so a throwing timer is not stuck on the
// same due time. The exception leaves the whole step, which skips the real timer and frame passes
// until the next frame.
TEST_F(ScheduleServiceTest, FailingTimerEndsTheStepAndTheFrameLoopReportsIt) {
    engine::LogCapture log;
    h.action = [this](std::uint32_t) {
        if (h.calls.size() == 1) throw std::runtime_error("boom");
    };
    ScheduleHandler::AddTimer(&h, 16, true);
    ScheduleHandler::AddRealTimer(&other, 30, true);
    ScheduleHandler::AddFrame(&other, 1, true);
    Frames(1);
    EXPECT_TRUE(other.calls.empty()) << "real timers and frames wait for the next frame";
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The text is matched exactly, including the missing space before the exception message; the
    // type name of the handler closes the line.
    const std::string expected = "ScheduleService.Update : timer exceptionboom at handler";
    ASSERT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("Recorder")) << errors[0];
    Frames(1);
    // The failed frame's real time was not used up: 32 ms are counted now, enough for 30.
    EXPECT_EQ(other.calls,
              (std::vector<Call>{{2, ScheduleType::RealTimer, 2}, {2, ScheduleType::Frame, 3}}));
    EXPECT_EQ(h.Frames(), (std::vector<int>{1, 2})) << "the timer went on with its next period";
}

TEST_F(ScheduleServiceTest, FailuresOfTheOtherPassesNameTheirPass) {
    struct Case {
        std::function<void(IScheduleHandler*)> add;
        const char* message;
    };
    const Case cases[] = {
        {[](IScheduleHandler* handler) { ScheduleHandler::AddRealTimer(handler, 1, false); },
         "ScheduleService.Update:timer exception bad at handler"},
        {[](IScheduleHandler* handler) { ScheduleHandler::AddFrame(handler, 1, false); },
         "ScheduleService.Updata : frame exceptionbad at handler"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        Recorder failing{frame};
        failing.action = [](std::uint32_t) { throw std::logic_error("bad"); };
        c.add(&failing);
        // The first frame fails; the second would log another error if the failed one-shot were
        // still alive.
        Frames(2);
        const auto errors = log.Messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_EQ(failing.calls.size(), 1u) << "a one-shot that failed is dead";
    }
}

}  // namespace
