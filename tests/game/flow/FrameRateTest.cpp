#include <gtest/gtest.h>

#include <string>

#include "Scripts/GameingPanel/GameObjectItem.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FramePacer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/render/Display.h"
#include "tests/support/PlayTest.h"

namespace {

constexpr double kHoldSeconds = 1.0;
// A moment on which frames fall at every rate tried, between two physics steps.
constexpr double kFallingSeconds = 1.0 / 3;
constexpr double kLandedSeconds = 3.0;
constexpr float kAligningFrame = 0.0005f;
// Frame times summed up at different rates meet within this.
constexpr double kSameMoment = 1e-6;

// What a drop looked like, in the time since the release.
struct Drop {
    engine::Vec2 falling;  // kFallingSeconds after the release
    engine::Vec2 landed;   // kLandedSeconds after it
    double nextChipAfter = -1;
};

// The same drop into the same container, played through the window's pacing at a display's
// frame rate on a clock that moves only while the pacer waits, so that frames come exactly on
// time. Each rate plays a new game of the same seed.
class FrameRateTest : public testing_support::PlayTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(engine::Platform::Start(true));
        ASSERT_TRUE(engine::Display::OpenOffscreen(720, 1280));
        play = Play();
        ASSERT_NE(play, nullptr);
        engine::FrameLoop::AddSystem(counter);
    }
    void TearDown() override {
        engine::FrameLoop::RemoveSystem(counter);
        PlayTest::TearDown();
        engine::Display::Close();
        engine::Platform::Stop();
    }

    // A new game of the same seed, its first physics step due at the same moment.
    Drop PlayAt(int framesPerSecond) {
        engine::Random::Seed(5);
        play->NewGame();
        for (const int steps = counter.steps; counter.steps == steps;)
            engine::FrameLoop::RunFrame(kAligningFrame);
        return PlayDrop(*play, framesPerSecond);
    }

    static Drop PlayDrop(GameingPanel& play, int framesPerSecond) {
        double now = 0;
        engine::FramePacer pacer({[&now] { return now; }, [&now](double s) { now += s; }});
        pacer.SetFrameRate(framesPerSecond);
        // Timed lines act on the same steps at every rate; the first tick comes at the same
        // moment too, the steps being aligned.
        PlayScript("@0 down 360 900\n@0.02 move 470 900\n@" + std::to_string(kHoldSeconds) +
                   " up 470 900\n");
        GameObjectItem* chip = play.HoldsChip() ? play.HitChip() : nullptr;
        EXPECT_NE(chip, nullptr);
        if (!chip) return {};
        Drop drop;
        bool dropped = false;
        auto since = [&now] { return now - kHoldSeconds; };
        while (since() < kLandedSeconds - kSameMoment) {
            pacer.RunFrame();
            if (since() <= 0) continue;
            const engine::Vec2 place = chip->Rect()->AnchoredPosition();
            if (since() <= kFallingSeconds + kSameMoment) drop.falling = place;
            drop.landed = place;
            dropped = dropped || !play.HoldsChip();
            if (dropped && drop.nextChipAfter < 0 && play.HoldsChip()) drop.nextChipAfter = since();
        }
        return drop;
    }

    // Counts the physics steps.
    class StepCounter final : public engine::FrameSystem {
    public:
        void FixedStep(float) override { ++steps; }
        int steps = 0;
    };

    GameingPanel* play = nullptr;
    StepCounter counter;

    static void PlayScript(const std::string& text) {
        std::string error;
        auto script = engine::InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        engine::Input::PlayScript(std::move(*script));
    }
};

// The chip falls, lands and the next one comes at the same pace at any display rate.
TEST_P(FrameRateTest, TheSameDropFallsAndLandsAlikeAtEveryFrameRate) {
    const Drop reference = PlayAt(60);
    const Drop drop = PlayAt(GetParam());
    EXPECT_NEAR(drop.falling.x, reference.falling.x, 0.5f);
    EXPECT_NEAR(drop.falling.y, reference.falling.y, 2.0f);
    EXPECT_NEAR(drop.landed.x, reference.landed.x, 0.5f);
    EXPECT_NEAR(drop.landed.y, reference.landed.y, 0.5f);
    EXPECT_GT(reference.nextChipAfter, 0.3);
    EXPECT_NEAR(drop.nextChipAfter, reference.nextChipAfter, 1.0 / 30);
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, FrameRateTest, ::testing::Values(30, 144, 60));

}  // namespace
