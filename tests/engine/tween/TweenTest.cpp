/*
 * Checks single tweens: when they end, what they write and what stops them. A test starts a tween
 * through Tweens, keeps the handle if it needs one, steps time with RunFrames and then looks at
 * the transform, at values passed to a setter or at completion flags. At the usual step of 1/60 s,
 * 0.25 s takes 15 frames, and the frame counts are chosen to land on or just before an end. Later
 * tests cover handles that outlive their tween, since finished tweens give their slots to new
 * ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::RunFrames;

namespace {

class TweenTest : public testing_support::EngineTest {
protected:
    SceneObject& chip_ = *SceneObject::Create("chip");
};

TEST_F(TweenTest, ScaleReachesItsEndExactlyAtItsDuration) {
    // The frame count is the duration divided by the step, for example 0.3 / 0.05 = 6.
    struct Case {
        float frameSeconds;
        float duration;
        int frames;
    };
    // Float frame steps add up to a hair under some durations; those must still end on time.
    const Case cases[] = {{testing_support::kFrame, 0.25f, 15}, {0.02f, 0.1f, 5}, {0.05f, 0.3f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // The previous case left the scale at 2, which would give this tween no distance to cover.
        chip_.GetTransform().SetLocalScale(Vec3(1));
        int completions = 0;
        Tweens::ScaleTo(chip_, Vec3(2), c.duration).OnComplete([&] { ++completions; });

        // Stops one frame short. With 5 frames the default curve is then at 1 - 0.2 * 0.2 = 0.96,
        // so the scale is 1.96.
        RunFrames(c.frames - 1, c.frameSeconds);
        const float nearlyThere = chip_.GetTransform().LocalScale().x;
        EXPECT_GT(nearlyThere, 1.5f);
        EXPECT_LT(nearlyThere, 2.0f) << "not before its duration";
        EXPECT_EQ(completions, 0);

        RunFrames(1, c.frameSeconds);
        EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(2));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, FinishedTweenWritesNoMore) {
    Tweens::ScaleTo(chip_, Vec3(2), 0.1f);
    RunFrames(6);
    // The tween ended on the sixth frame, so a value set by hand must now survive.
    chip_.GetTransform().SetLocalScale(Vec3(1));
    RunFrames(10);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(1));
}

TEST_F(TweenTest, HalfwayValueFollowsTheEase) {
    // With setsEase false the tween keeps its default curve, and the ease field serves only the
    // failure message.
    struct Case {
        bool setsEase;
        Ease ease;
        float halfway;
    };
    const Case cases[] = {
        {false, Ease::Linear, 0.75f},  // the default curve is OutQuad
        {true, Ease::Linear, 0.5f},        {true, Ease::InBack, -0.0876975f},
        {true, Ease::OutBack, 1.0876975f}, {true, Ease::InOutCubic, 0.5f},
    };
    for (const Case& c : cases) {
        float value = 0;
        TweenHandle tween = Tweens::Float(0, 1, 0.5f, [&](float v) { value = v; });
        if (c.setsEase) tween.SetEase(c.ease);
        // 15 frames are 0.25 s of 0.5 s. The default curve gives 1 - 0.5 * 0.5 = 0.75 there, which
        // tells it apart from Linear.
        RunFrames(15);
        EXPECT_NEAR(value, c.halfway, 1e-4f) << "ease " << static_cast<int>(c.ease);
        RunFrames(15);
        EXPECT_EQ(value, 1.0f);
    }
}

TEST_F(TweenTest, FloatCountsUpAndEndsOnItsEndValue) {
    std::vector<float> shown;
    Tweens::Float(0, 4, 0.25f, [&](float value) { shown.push_back(value); });
    // Runs twice as long as needed, so that writes after the end would show up in the count.
    RunFrames(30);
    ASSERT_EQ(shown.size(), 15u) << "one value per frame for 0.25 s";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The first write already includes one frame of time: the start value itself is not passed to
    // the setter.
    EXPECT_GT(shown.front(), 0);
    EXPECT_EQ(shown.back(), 4.0f);
}

TEST_F(TweenTest, MoveTweensWriteTheirOwnSpaceAndAxes) {
    // Holds both expected positions, as a move in one space shows up in the other shifted by the
    // parent's 10 on x. Moving to world x = 5 leaves local x = -5, while moving to local x = 5
    // ends at world x = 15.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> start;
        Vec3 world;
        Vec3 local;
    };
    // The parent sits at x = 10; the child starts at local (1, 2, 3), world (11, 2, 3).
    const Case cases[] = {
        {"world",
         [](SceneObject& o) {
             Tweens::MoveTo(o, {5, 5, 0}, 0.2f);
         },
         {5, 5, 0},
         {-5, 5, 0}},
        {"local",
         [](SceneObject& o) {
             Tweens::LocalMoveTo(o, {5, 5, 0}, 0.2f);
         },
         {15, 5, 0},
         {5, 5, 0}},
        {"world x",
         [](SceneObject& o) { Tweens::MoveAxisTo(o, Tweens::Axis::X, 4, 0.2f); },
         {4, 2, 3},
         {-6, 2, 3}},
        {"local z",
         [](SceneObject& o) { Tweens::LocalMoveAxisTo(o, Tweens::Axis::Z, 7, 0.2f); },
         {11, 2, 7},
         {1, 2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("board");
        parent->GetTransform().SetLocalPosition({10, 0, 0});
        SceneObject* child = SceneObject::Create("chip", parent);
        child->GetTransform().SetLocalPosition({1, 2, 3});
        c.start(*child);
        // 12 frames are the full 0.2 s. In the single axis cases the other two coordinates must
        // still be those of the start.
        RunFrames(12);
        EXPECT_EQ(child->GetTransform().Position(), c.world);
        EXPECT_EQ(child->GetTransform().LocalPosition(), c.local);
        DestroyImmediate(parent);
    }
}

TEST_F(TweenTest, AxisTweensOfOneObjectDoNotOverwriteEachOther) {
    Tweens::MoveAxisTo(chip_, Tweens::Axis::X, 3, 0.2f);
    Tweens::MoveAxisTo(chip_, Tweens::Axis::Y, -4, 0.3f).SetEase(Ease::OutBounce);
    // The x tween ends at 0.2 s and y runs on to 0.3 s, so y's later writes must leave x at 3.
    RunFrames(18);
    EXPECT_EQ(chip_.GetTransform().Position(), Vec3(3, -4, 0));
}

TEST_F(TweenTest, LaterTweenOfATargetWritesLastEvenInReusedSlots) {
    // Finished tweens leave free slots behind, which the next tweens take in reverse order.
    for (int i = 0; i < 3; ++i) Tweens::Float(0, 1, 0, [](float) {});
    RunFrames(2);

    // The slots are handed out in reverse, so updating in slot order would run the second tween
    // before the first and leave the scale at 2. Tweens therefore have to be updated in the order
    // they were made.
    TweenHandle first = Tweens::ScaleTo(chip_, Vec3(2), 0.25f);
    TweenHandle second = Tweens::ScaleTo(chip_, Vec3(3), 0.25f);
    RunFrames(5);
    EXPECT_TRUE(first.IsActive()) << "a new tween does not stop the earlier one";
    RunFrames(10);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(3));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, RealTimeTweensPlayWhileGameTimeIsFrozen) {
    SceneObject& panel = *SceneObject::Create("pause panel");
    bool panelShown = false;
    Time::SetTimeScale(0);
    TweenHandle frozen = Tweens::ScaleTo(chip_, Vec3(2), 0.25f);
    Tweens::ScaleTo(panel, Vec3(2), 0.25f).SetRealTime().OnComplete([&] { panelShown = true; });

    RunFrames(30);
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(1));
    EXPECT_TRUE(frozen.IsActive());

    // The frozen tween needs its full 15 frames from here, so none of the 30 frames at time scale
    // 0 may count towards it.
    Time::SetTimeScale(1);
    RunFrames(15);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(2));
    EXPECT_FALSE(frozen.IsActive());
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
    // Both ways of destroying an object must end the tween without a completion call.
    const std::function<void(SceneObject*)> destroyers[] = {
        [](SceneObject* object) { Destroy(object); },
        [](SceneObject* object) { DestroyImmediate(object); },
    };
    for (const auto& destroy : destroyers) {
        SceneObject* target = SceneObject::Create("merging chip");
        bool completed = false;
        TweenHandle tween =
            Tweens::ScaleTo(*target, Vec3(0), 0.25f).OnComplete([&] { completed = true; });
        RunFrames(5);
        destroy(target);
        RunFrames(30);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, LinkedFloatTweenStopsWithItsObject) {
    SceneObject* label = SceneObject::Create("score label");
    int writes = 0;
    // A Float tween knows only its setter, so LinkTo names the object whose end should stop it.
    TweenHandle count = Tweens::Float(0, 100, 0.5f, [&](float) { ++writes; }).LinkTo(*label);
    RunFrames(5);
    DestroyImmediate(label);
    RunFrames(30);
    // One write for each frame before the object went, and none after.
    EXPECT_EQ(writes, 5);
    EXPECT_FALSE(count.IsActive());
}

TEST_F(TweenTest, InactiveTargetKeepsPlaying) {
    chip_.SetActive(false);
    Tweens::ScaleTo(chip_, Vec3(3), 0.1f);
    RunFrames(6);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(3));
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndLeavesAStaleHandle) {
    int writes = 0;
    bool completed = false;
    TweenHandle count = Tweens::Float(0, 4, 0.25f, [&](float) { ++writes; });
    count.OnComplete([&] { completed = true; });
    // Five of 15 frames, so the kill comes well before the end.
    RunFrames(5);
    EXPECT_TRUE(count.IsActive());
    count.Kill();
    EXPECT_FALSE(count.IsActive());
    RunFrames(30);
    EXPECT_EQ(writes, 5);
    EXPECT_FALSE(completed);

    // Using a handle after its tween is gone must have no effect, whether through Kill or the
    // chained setters.
    count.Kill();
    count.SetEase(Ease::OutBack).SetRealTime().OnComplete([] {});
    // A handle that was never given a tween has to behave like a stale one.
    TweenHandle never;
    EXPECT_FALSE(never.IsActive());
    never.Kill();
}

TEST_F(TweenTest, SetterMayKillItsOwnTween) {
    bool completed = false;
    TweenHandle count;
    count = Tweens::Float(0, 4, 0.1f, [&](float value) {
                // The setter receives exactly 4 on its last call, so the kill falls between the
                // final write and the completion callback. The tween must check that it is still
                // alive before completing.
                if (value == 4) count.Kill();
            }).OnComplete([&] { completed = true; });
    RunFrames(10);
    EXPECT_FALSE(count.IsActive());
    EXPECT_FALSE(completed) << "a killed tween does not complete";
}

TEST_F(TweenTest, StaleHandleDoesNotReachTheTweenNowInItsSlot) {
    // With a duration of 0 the tween is over within two frames and its slot is free for the next
    // one.
    TweenHandle old = Tweens::ScaleTo(chip_, Vec3(2), 0);
    RunFrames(2);
    ASSERT_FALSE(old.IsActive());

    bool oldCallbackRan = false;
    TweenHandle current = Tweens::ScaleTo(chip_, Vec3(3), 0.1f);
    // Both calls go through the old handle and must miss the new tween, even if it sits in the
    // same slot; otherwise the kill would stop it short of 3.
    old.OnComplete([&] { oldCallbackRan = true; }).Kill();
    EXPECT_TRUE(current.IsActive());
    RunFrames(6);
    EXPECT_EQ(chip_.GetTransform().LocalScale(), Vec3(3));
    EXPECT_FALSE(oldCallbackRan);
}

TEST_F(TweenTest, ResetEngineEndsEveryTween) {
    int writes = 0;
    TweenHandle before = Tweens::Float(0, 1, 1, [&](float) { ++writes; });
    RunFrames(1);
    // The handle is kept across the reset on purpose: it must read as inactive and stay so once
    // new tweens are made.
    ResetEngine();
    EXPECT_FALSE(before.IsActive());

    bool after = false;
    Tweens::Float(0, 1, 0.1f, [](float) {}).OnComplete([&] { after = true; });
    EXPECT_FALSE(before.IsActive()) << "the new tween may share the slot, not the generation";
    RunFrames(6);
    // The single write came from the frame before the reset; the 1 s tween would otherwise have
    // gone on writing here.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(after) << "tweens still play after a reset";
}

// Starts a tween from inside a frame, which the tests above do not do, and records what it writes.
class StartsATween : public Component {
public:
    std::vector<float> shown;
    void OnFrame() override {
        // OnFrame runs again on later frames, so the check keeps this to a single tween.
        if (Time::FrameCount() == 1)
            Tweens::Float(0, 1, 0.25f, [this](float value) { shown.push_back(value); });
    }
};

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromTheNextFrame) {
    auto* starter = chip_.AddComponent<StartsATween>();
    RunFrames(1);
    EXPECT_TRUE(starter->shown.empty()) << "the frame's time had passed before it was made";
    // Frame 1 makes the tween and frames 2 to 15 give it 14 of its 15 steps, so it ends on frame
    // 16. If the frame that made it counted, it would already be at 1 here.
    RunFrames(14);
    EXPECT_LT(starter->shown.back(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(starter->shown.back(), 1.0f);
}

}  // namespace
