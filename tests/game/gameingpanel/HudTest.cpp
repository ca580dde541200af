#include <gtest/gtest.h>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"

namespace {

using testing_support::RunFrames;
using UIEvent::EventType;

class HudTest : public testing_support::PlayTest {
protected:
    GameingTop& Top() { return *play->_top; }
    std::string ScoreText() { return Top()._scoreText->_text->GetText(); }
    std::string BestText() { return Top()._bestScoreText->_text->GetText(); }
    GameingPanel* play = nullptr;
};

TEST_F(HudTest, NatureModeStartsAtZeroWithTheStoredBestAndTheChipOfTwo) {
    engine::Preferences::Store().SetInt("BestScoreKey", 123);
    play = Play();
    RunFrames(30);  // the goal icon has shrunk and grown back
    EXPECT_EQ(ScoreText(), "0");
    EXPECT_EQ(BestText(), "123");
    EXPECT_EQ(Top()._goalText->GetText(), "0");
    EXPECT_EQ(Top()._goalIcon->GetSprite()->Name(), "2");
    EXPECT_FLOAT_EQ(Top()._goalIconRect->Owner().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(HudTest, CountsOverlapAndEndOnTheLastScore) {
    play = Play();
    Util::GetInstance()->NatureScore(2);
    RunFrames(6);  // 0.1 s: the first count is still running
    Util::GetInstance()->NatureScore(2);
    RunFrames(30);
    EXPECT_EQ(ScoreText(), "4");
    EXPECT_EQ(BestText(), "4") << "the first new best counts up from 0, not from the stored best";
}

TEST_F(HudTest, TheGoalIconEndsWithTheSpriteOfTheLastGoal) {
    play = Play();
    Util::GetInstance()->SetGoalChip(16);
    RunFrames(6);
    Util::GetInstance()->SetGoalChip(64);
    RunFrames(40);
    EXPECT_EQ(Top()._goalIcon->GetSprite()->Name(), "64");
    EXPECT_FLOAT_EQ(Top()._goalIconRect->Owner().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(HudTest, OutsideNatureModeScoresAreNotListenedTo) {
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    play = Find<GameingPanel>();
    const std::string before = ScoreText();
    EventCenter::SendEvent(EventType::NatureScore, 50);
    RunFrames(30);
    EXPECT_EQ(ScoreText(), before);
    EXPECT_FALSE(Top()._natrue->ActiveSelf());
    EXPECT_TRUE(Top()._notNatrue->ActiveSelf());
}

TEST_F(HudTest, BottomButtonsDoNothing) {
    engine::Preferences::Store().SetString("IsNatureKey", "n");
    Launch();
    play = Find<GameingPanel>();
    GameingBottom& bottom = *play->_bottom;
    for (auto* button :
         {bottom._wild.Get(), bottom._amazon.Get(), bottom._paypal.Get(), bottom._phone.Get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->onClick.ListenerCount(), 1u);
        button->onClick.Invoke();
    }
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameingPanel"}));
}

}  // namespace
