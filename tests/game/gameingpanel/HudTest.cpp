/*
 * Checks what the top bar of the play panel shows while scores and goals change, and that its
 * bottom buttons open nothing. Tests write stored preferences first, then start the panel, send
 * scores or goals through `Util` or the event centre, let frames run for the animations and read
 * the shown text, sprites and rectangles. `play` must be set before Top(), ScoreText() or
 * BestText() is used, as they reach the bar through it. Layout checks compare world rectangles
 * whose y is the lower edge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/audio/Audio.h"
#include "engine/core/LayoutRect.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "tests/support/LayoutGeometry.h"
#include "tests/support/PlayTest.h"
#include "tests/support/TemplatePart.h"

using testing_support::Part;

namespace {

using testing_support::Overlap;
using testing_support::WorldRect;

using testing_support::RunFrames;
using UIEvent::EventType;

class HudTest : public testing_support::PlayTest {
protected:
    GameingTop& Top() { return *Part<GameingTop>(*play, "_top"); }
    std::string ScoreText() {
        // Two steps: the bar's field is a TextAnimation, whose own `_text` holds the string on
        // screen. While a count runs this is a number on the way, so tests let it finish before
        // they compare.
        return Part<engine::Text>(*Part<TextAnimation>(Top(), "_scoreText"), "_text")->GetText();
    }
    std::string BestText() {
        return Part<engine::Text>(*Part<TextAnimation>(Top(), "_bestScoreText"), "_text")
            ->GetText();
    }
    GameingPanel* play = nullptr;
};

// The best score is stored before Play(), so the panel finds it when it starts. A new game shows
// 123 as the best while its own score is 0.
TEST_F(HudTest, NatureModeStartsAtZeroWithTheStoredBestAndTheChipOfTwo) {
    engine::Preferences::Store().SetInt("BestScoreKey", 123);
    play = Play();
    RunFrames(30);  // the goal icon has shrunk and grown back
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_EQ(BestText(), "123");
    EXPECT_EQ(Part<engine::Text>(Top(), "_goalText")->GetText(), "+0");
    EXPECT_EQ(Part<engine::UiImage>(Top(), "_goalIcon")->GetSprite()->Name(), "2");
    EXPECT_FLOAT_EQ(
        Part<engine::LayoutRect>(Top(), "_goalIconRect")->Owner().GetTransform().LocalScale().x,
        1.0f);
}

// The second score arrives 0.1 s into the first count. Both displays must end on 2 + 2 = 4 and not
// on the 2 that the first count was heading for.
TEST_F(HudTest, CountsOverlapAndEndOnTheLastScore) {
    play = Play();
    Util::GetInstance()->NatureScore(2);
    RunFrames(6);  // 0.1 s: the first count is still running
    Util::GetInstance()->NatureScore(2);
    RunFrames(30);
    EXPECT_EQ(ScoreText(), "4");
    EXPECT_EQ(BestText(), "4") << "the first new best counts up from 0, not from the stored best";
}

// Running totals against a best of 10: 10 is equal and shows nothing, 12 shows the banner, 17 and
// 22 must not show it again. After NewGame the best to pass is 22, so 22 is silent and 23 brings
// the banner back.
TEST_F(HudTest, PassingTheBestOfEarlierGamesShowsTheBannerOnceWithItsSound) {
    engine::Preferences::Store().SetInt("BestScoreKey", 10);
    play = Play();
    engine::SceneObject& banner = *Part<engine::SceneObject>(Top(), "_newBest");
    EXPECT_FALSE(banner.ActiveSelf());
    // Counts the sounds playing at this moment, not those played so far. The second check comes
    // ten frames later, while the first sound is still listed, so a repeat would make it 2.
    const auto newSounds = [] {
        const std::vector<std::string> playing = engine::Audio::PlayingOneShots();
        return std::count(playing.begin(), playing.end(), "new");
    };
    Util::GetInstance()->NatureScore(10);
    EXPECT_FALSE(banner.ActiveSelf()) << "equal to the best is not past it";
    Util::GetInstance()->NatureScore(2);
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(newSounds(), 1);
    RunFrames(10);
    Util::GetInstance()->NatureScore(5);
    EXPECT_EQ(newSounds(), 1) << "once a game";
    // 2.5 s, enough for the banner to have closed without being told to.
    RunFrames(150);
    EXPECT_FALSE(banner.ActiveSelf()) << "it goes away by itself";
    Util::GetInstance()->NatureScore(5);
    EXPECT_FALSE(banner.ActiveSelf());
    play->NewGame();
    Util::GetInstance()->NatureScore(22);
    EXPECT_FALSE(banner.ActiveSelf()) << "a new game must pass the new best, 22";
    Util::GetInstance()->NatureScore(1);
    EXPECT_TRUE(banner.ActiveSelf());
}

TEST_F(HudTest, TheNewBestBannerNeverCoversTheHeldChip) {
    // A stored best is needed for the banner to appear at all; the score of 11 then passes it.
    engine::Preferences::Store().SetInt("BestScoreKey", 10);
    play = Play();
    GameObjectItem& held = *play->HitChip();
    // The largest chip, held at either side of its range and in the middle.
    held.InitGameItem(static_cast<std::int32_t>(GameData::GetInstance()->itemRadii.size()) - 1,
                      false, "HitObjectItem");
    Util::GetInstance()->NatureScore(11);
    RunFrames(30);  // the banner at its full size
    const engine::Rect banner = WorldRect(*Part<engine::SceneObject>(Top(), "_newBest"));
    // Half the width, so the chip's centre is put on the very ends of the range. That is further
    // out than aiming takes it, since the aim keeps the whole chip inside.
    const float range = play->AimRange()->Width() / 2;
    for (float x : {-range, 0.0f, range}) {
        held.Rect()->SetAnchoredPosition({x, held.Rect()->AnchoredPosition().y});
        EXPECT_FALSE(Overlap(banner, WorldRect(held.Owner()))) << x;
    }
}

// With no stored best there is nothing to beat: the score of 4 becomes the best, but no banner is
// shown.
TEST_F(HudTest, AFirstGameSetsItsBestWithoutABanner) {
    play = Play();
    Util::GetInstance()->NatureScore(4);
    EXPECT_EQ(GameData::GetInstance()->BestScore(), 4);
    EXPECT_FALSE(Part<engine::SceneObject>(Top(), "_newBest")->ActiveSelf());
}

// The second goal comes 0.1 s after the first, while the icon is still shrinking or growing. The
// icon must end with the later sprite and at full size, whichever change finishes last.
TEST_F(HudTest, TheGoalIconEndsWithTheSpriteOfTheLastGoal) {
    play = Play();
    Util::GetInstance()->SetGoalChip(16);
    RunFrames(6);
    Util::GetInstance()->SetGoalChip(64);
    RunFrames(40);
    EXPECT_EQ(Part<engine::UiImage>(Top(), "_goalIcon")->GetSprite()->Name(), "64");
    EXPECT_FLOAT_EQ(
        Part<engine::LayoutRect>(Top(), "_goalIconRect")->Owner().GetTransform().LocalScale().x,
        1.0f);
}

// The reward reads as the goal's: centred under its ring, within the bar's rim and clear of
// every other element of the bar.
TEST_F(HudTest, TheGoalRewardSitsUnderTheGoalRingInsideTheBar) {
    constexpr float kBarRim = 8;
    play = Play();
    const engine::SceneObject& top = Top().Owner();
    const engine::Rect reward = WorldRect(Part<engine::Text>(Top(), "_goalText")->Owner());
    const engine::Rect ring = WorldRect(*top.FindChild("GoalSlot"));
    const engine::Rect bar = WorldRect(*top.FindChild("Bar"));
    // Centres are compared, not edges, because the text and the ring differ in width.
    EXPECT_NEAR(reward.x + reward.width / 2, ring.x + ring.width / 2, 0.5f);
    EXPECT_LE(reward.y + reward.height, ring.y) << "under the ring";
    EXPECT_GE(reward.y, bar.y + kBarRim) << "above the bar's lower rim";
    // A box lower than the font size would have no room for a line of the text.
    EXPECT_GE(reward.height, static_cast<float>(Part<engine::Text>(Top(), "_goalText")->FontSize()))
        << "readable";
    // These are paths from the bar's own object, and the spelling "Natrue" is part of the object's
    // name, so it has to stay as it is.
    for (const char* other : {"Natrue/ScoreLabel", "Natrue/Score", "Natrue/BestLabel",
                              "Natrue/Best", "GoalIcon", "GoalLabel", "Next", "Setting"})
        EXPECT_FALSE(Overlap(reward, WorldRect(*top.FindChild(other)))) << other;
}

// The goal says what it is, over its ring as NEXT does, and its reward reads as points.
TEST_F(HudTest, TheGoalIsNamedOverItsRingAndItsRewardReadsAsPoints) {
    play = Play();
    const engine::SceneObject& top = Top().Owner();
    const engine::SceneObject* label = top.FindChild("GoalLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "GOAL");
    const engine::Rect named = WorldRect(*label);
    const engine::Rect ring = WorldRect(*top.FindChild("GoalSlot"));
    const engine::Rect bar = WorldRect(*top.FindChild("Bar"));
    EXPECT_NEAR(named.x + named.width / 2, ring.x + ring.width / 2, 0.5f);
    // The label's lower edge must not be below the ring's upper edge, the reverse of the check for
    // the reward.
    EXPECT_GE(named.y, ring.y + ring.height) << "over the ring";
    EXPECT_LE(named.y + named.height, bar.y + bar.height) << "inside the bar";
    for (const char* other :
         {"Natrue/ScoreLabel", "Natrue/Score", "Natrue/BestLabel", "Natrue/Best", "Next"})
        EXPECT_FALSE(Overlap(named, WorldRect(*top.FindChild(other)))) << other;
    // A merge of two 64s moves the goal on to 128, for its reward.
    const std::int32_t reward =
        ConfigData::GetInstance()->instanceData().configData.at(64).goalMin / 100;
    // The expected reward comes from the table entry of the merged value, 64, and the division by
    // 100 drops the remainder: a goalMin of 250 would read "+2".
    Util::GetInstance()->GetChip(64);
    EXPECT_EQ(Part<engine::Text>(Top(), "_goalText")->GetText(), "+" + std::to_string(reward));
}

TEST_F(HudTest, OutsideNatureModeScoresAreNotListenedTo) {
    // The mode is stored before Launch(), so the panel already starts outside nature mode.
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    play = Find<GameingPanel>();
    const std::string before = ScoreText();
    // Sent straight to the event centre, so the text could change only if the bar were listening.
    EventCenter::SendEvent(EventType::NatureScore, 50);
    RunFrames(30);
    EXPECT_EQ(ScoreText(), before);
    EXPECT_FALSE(Part<engine::SceneObject>(Top(), "_natrue")->ActiveSelf());
    EXPECT_TRUE(Part<engine::SceneObject>(Top(), "_notNatrue")->ActiveSelf());
}

TEST_F(HudTest, BottomButtonsDoNothing) {
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    play = Find<GameingPanel>();
    GameingBottom& bottom = *Part<GameingBottom>(*play, "_bottom");
    for (auto* button :
         {Part<engine::Button>(bottom, "_wild"), Part<engine::Button>(bottom, "_amazon"),
          Part<engine::Button>(bottom, "_paypal"), Part<engine::Button>(bottom, "_phone")}) {
        ASSERT_NE(button, nullptr);
        // One listener shows that the button is connected, so the unchanged stack below is the
        // result of the handler and not of a click that reached nobody.
        EXPECT_EQ(button->onClick.ListenerCount(), 1u);
        button->onClick.Invoke();
    }
    // The play panel is still the only entry, so none of the four clicks opened another panel.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
}

}  // namespace
