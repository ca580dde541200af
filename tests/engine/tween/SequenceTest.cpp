/*
 * Plays tween sequences on a simulated clock and checks when each step runs and what can end a
 * sequence early. A test builds its chain with Append calls, steps time with RunFrames, then reads
 * the chip's transform, the handles or flags set by callbacks. A plain RunFrames step is 1/60 s,
 * so 30 frames make half a second, and many checks sit one frame before and one frame after a
 * boundary. Callbacks capture locals by reference, so those locals must outlive the frames that
 * are run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::RunFrames;

namespace {

// Each test gets a new fixture and so its own chip, which starts at scale 1 at the origin.
class SequenceTest : public testing_support::EngineTest {
protected:
    // Reading x alone is enough, since the scale tweens here use the same value on all axes.
    float Scale() const { return chip_.GetTransform().LocalScale().x; }

    SceneObject& chip_ = *SceneObject::Create("chip");
};

TEST_F(SequenceTest, ShrinkCallbackGrowRunsOneAfterAnother) {
    float scaleAtCallback = -1;
    bool completed = false;
    float highest = 0;
    Tweens::NewSequence()
        .Append(Tweens::ScaleTo(chip_, Vec3(0.5f), 0.15f).SetEase(Ease::InBack))
        .AppendCallback([&] { scaleAtCallback = Scale(); })
        .Append(Tweens::ScaleTo(chip_, Vec3(1), 0.35f).SetEase(Ease::OutBack))
        .OnComplete([&] { completed = true; });

    // Two frames are 0.033 s of 0.15 s, where InBack is about -0.054. Going from 1 towards 0.5,
    // that gives a scale of about 1.027.
    RunFrames(2);
    EXPECT_GT(Scale(), 1) << "InBack first swells away from its end";
    RunFrames(6);
    EXPECT_EQ(scaleAtCallback, -1) << "not before 0.15 s";
    RunFrames(1);
    EXPECT_EQ(scaleAtCallback, 0.5f) << "at 0.15 s, on the shrunk size";

    // Frames 10 to 29 cover the growth except its last frame. The overshoot shows that the second
    // tween reads its start value when its turn comes: from 0.5 to 1 it peaks near 1.05, while a
    // start of 1 taken at creation would leave nothing to animate.
    for (int frame = 10; frame < 30; ++frame) {
        RunFrames(1);
        highest = std::max(highest, Scale());
    }
    EXPECT_GT(highest, 1.02f) << "OutBack overshoots before settling";
    EXPECT_FALSE(completed) << "not before 0.5 s";
    RunFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(SequenceTest, TimeBeyondAStepsEndCarriesIntoTheNext) {
    bool completed = false;
    Tweens::NewSequence()
        .Append(Tweens::ScaleTo(chip_, Vec3(2), 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::ScaleTo(chip_, Vec3(4), 0.1f).SetEase(Ease::Linear))
        .OnComplete([&] { completed = true; });
    // The first step ends at 0.1 s, inside the second frame. The 0.05 s left over must move the
    // next step on at once, from 2 to 3; if it were dropped, the scale would still be 2 here.
    RunFrames(2, 0.075f);
    EXPECT_NEAR(Scale(), 3, 1e-4f) << "0.15 s in: halfway through the second step";
    RunFrames(1, 0.075f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scale(), 4);
}

TEST_F(SequenceTest, IntervalsAndCallbacksKeepTheirPlaceInTime) {
    std::vector<std::string> calls;
    Tweens::NewSequence()
        .AppendCallback([&] { calls.push_back("start"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("half a second"); })
        .OnComplete([&] { calls.push_back("done"); });

    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    // Frame 29 is at 0.483 s, still inside the interval. Frame 30 reaches 0.5 s and must run both
    // the callback and the completion, as neither takes time of its own.
    RunFrames(28);
    EXPECT_EQ(calls.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "half a second", "done"}));
}

TEST_F(SequenceTest, TwoSequencesOnOneTargetBothPlay) {
    int completed = 0;
    Tweens::NewSequence()
        .Append(Tweens::ScaleTo(chip_, Vec3(2), 0.2f))
        .Append(Tweens::ScaleTo(chip_, Vec3(3), 0.2f))
        .OnComplete([&] { ++completed; });
    Tweens::NewSequence()
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMoveAxisTo(chip_, Tweens::Axis::Y, 8, 0.2f))
        .OnComplete([&] { ++completed; });
    // 24 frames are 0.4 s: the scale steps end just then, the delayed move already at 0.3 s.
    RunFrames(24);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(3));
    EXPECT_EQ(chip_.GetTransform().LocalPosition(), Vec3(0, 8, 0));
}

TEST_F(SequenceTest, KillStopsTheSequenceAndItsTweens) {
    bool laterStepRan = false;
    TweenHandle shrink = Tweens::ScaleTo(chip_, Vec3(0.5f), 0.2f);
    TweenHandle grow = Tweens::ScaleTo(chip_, Vec3(1), 0.2f);
    Sequence sequence = Tweens::NewSequence().Append(shrink).Append(grow).AppendCallback(
        [&] { laterStepRan = true; });
    sequence.OnComplete([&] { laterStepRan = true; });
    RunFrames(3);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(grow.IsActive()) << "waiting for its turn still counts as active";

    // Killed 0.05 s into the shrink, so the member being played and the one still waiting both
    // have to go inactive.
    sequence.Kill();
    const float stoppedAt = Scale();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(shrink.IsActive());
    EXPECT_FALSE(grow.IsActive());
    RunFrames(60);
    EXPECT_EQ(Scale(), stoppedAt);
    EXPECT_FALSE(laterStepRan);
    // Calls on a killed sequence must do nothing, so callers need not check IsActive first.
    sequence.Kill();
    sequence.AppendCallback([] {}).OnComplete([] {});
}

TEST_F(SequenceTest, StepsMayKillTheirOwnSequence) {
    int laterSteps = 0;
    // Declared before the chain is built, so that the lambda's reference finds the finished handle
    // once frames run.
    Sequence bySetter;
    bySetter = Tweens::NewSequence()
                   .Append(Tweens::Float(0, 1, 0.1f,
                                         [&](float value) {
                                             // The exact comparison works because the last write
                                             // is the end value itself. The kill then comes
                                             // between that write and the callback due in the same
                                             // frame.
                                             if (value == 1) bySetter.Kill();
                                         }))
                   .AppendCallback([&] { ++laterSteps; });
    Sequence byCallback;
    byCallback =
        Tweens::NewSequence().AppendCallback([&] { byCallback.Kill(); }).AppendCallback([&] {
            ++laterSteps;
        });
    RunFrames(10);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_FALSE(bySetter.IsActive());
    EXPECT_FALSE(byCallback.IsActive());
}

TEST_F(SequenceTest, KilledMemberGivesUpItsTurn) {
    bool completed = false;
    TweenHandle skipped = Tweens::ScaleTo(chip_, Vec3(2), 1);
    Tweens::NewSequence().Append(skipped).OnComplete([&] { completed = true; });
    // A killed member takes up no time: the sequence completes on the first frame instead of after
    // 1 s, and the scale stays untouched.
    skipped.Kill();
    RunFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(SequenceTest, DestroyedTargetStopsTheSequenceQuietly) {
    SceneObject* target = SceneObject::Create("merging chip");
    bool laterStepRan = false;
    Sequence sequence = Tweens::NewSequence()
                            .Append(Tweens::ScaleTo(*target, Vec3(0), 0.2f))
                            .AppendCallback([&] { laterStepRan = true; })
                            .OnComplete([&] { laterStepRan = true; });
    // The target goes after 0.067 s of a 0.2 s step. Losing it must end the whole sequence,
    // including the callbacks, which do not use the target themselves.
    RunFrames(4);
    Destroy(target);
    RunFrames(60);
    EXPECT_FALSE(laterStepRan);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LinkedSequenceStopsWithItsObject) {
    SceneObject* owner = SceneObject::Create("combo banner");
    bool ran = false;
    // An interval and a callback have no target to watch, so LinkTo is what ties this sequence to
    // an object.
    Sequence sequence = Tweens::NewSequence()
                            .AppendInterval(0.2f)
                            .AppendCallback([&] { ran = true; })
                            .LinkTo(*owner);
    RunFrames(3);
    DestroyImmediate(owner);
    RunFrames(30);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RealTimeSequencePlaysWhileGameTimeIsFrozen) {
    bool realTimeDone = false;
    bool gameTimeDone = false;
    Time::SetTimeScale(0);
    Tweens::NewSequence().AppendInterval(0.2f).SetRealTime().OnComplete(
        [&] { realTimeDone = true; });
    Tweens::NewSequence().AppendInterval(0.2f).OnComplete([&] { gameTimeDone = true; });
    RunFrames(30);
    EXPECT_TRUE(realTimeDone);
    EXPECT_FALSE(gameTimeDone);
}

TEST_F(SequenceTest, OnlyFreshTweensCanJoin) {
    TweenHandle playing = Tweens::ScaleTo(chip_, Vec3(2), 0.5f);
    RunFrames(1);
    TweenHandle fresh = Tweens::LocalMoveTo(chip_, Vec3(4, 0, 0), 0.1f);
    Sequence first = Tweens::NewSequence().Append(fresh);

    // Capturing starts only now, so the two warnings counted are the refusals: one tween is
    // already playing, the other already belongs to the first sequence.
    LogCapture log;
    Sequence second = Tweens::NewSequence().Append(playing).Append(fresh);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    // With the earlier frame this makes 30, exactly the 0.5 s of the refused tween.
    RunFrames(29);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(2)) << "the refused tween played on alone";
    EXPECT_EQ(chip_.GetTransform().LocalPosition(), Vec3(4, 0, 0));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
