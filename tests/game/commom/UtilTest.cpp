/*
 * Checks the game rules behind Util: drawing the next chip, scoring a merge, moving the goal,
 * keeping balances, finding sprites and calling the vibration plug-in. A test writes a goal table
 * as JSON, makes the data services and Util through Start, and then compares the stored values
 * with the events that listeners heard. Start has to come first, because the table must be written
 * before ConfigData is made and because it fills the data and util pointers.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Scripts/Commom/Util.h"
#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Valtrane/Framework/Event/EventCenter.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "tests/support/GameTest.h"

namespace {

using UIEvent::EventType;

// Builds one row of the goal table as JSON text. weights must hold at least ten numbers, since the
// loop reads indices 0 to 9; entry i belongs to the chip of value 2 to the power i + 1, so index 4
// is chip 32.
std::string Record(int maxChip, const std::vector<int>& weights, int goal = 64, int goalMin = 250,
                   int goalMax = 1) {
    const char* names[] = {"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024"};
    std::string text =
        "{\"maxChip\":" + std::to_string(maxChip) + ",\"goal\":" + std::to_string(goal) +
        ",\"goalMin\":" + std::to_string(goalMin) + ",\"goalMax\":" + std::to_string(goalMax);
    for (int i = 0; i < 10; ++i)
        text += ",\"" + std::string(names[i]) + "\":" + std::to_string(weights[i]);
    return text + "}";
}

// Collects what the rules announce.
struct Announcements {
    // Kept in the order heard, so a comparison checks the sequence of events as well as their
    // values.
    std::vector<std::pair<EventType, int>> events;
    void Score(int v) { events.emplace_back(EventType::NatureScore, v); }
    void Best(int v) { events.emplace_back(EventType::NatureBestScore, v); }
    void Goal(int v) { events.emplace_back(EventType::CurrentGoalChip, v); }
    void Reward(int v) { events.emplace_back(EventType::GoalScore, v); }
    // The callbacks point at this object, so it must stay in place, and outlive them or be
    // followed by EventCenter::Clear, before another event is sent.
    void Listen() {
        EventCenter::AddEvent(EventType::NatureScore, CallBack<int>(this, &Announcements::Score));
        EventCenter::AddEvent(EventType::NatureBestScore,
                              CallBack<int>(this, &Announcements::Best));
        EventCenter::AddEvent(EventType::CurrentGoalChip,
                              CallBack<int>(this, &Announcements::Goal));
        EventCenter::AddEvent(EventType::GoalScore, CallBack<int>(this, &Announcements::Reward));
    }
};

class UtilTest : public testing_support::GameTest {
protected:
    // Safe to repeat within a test only if ConfigData was destroyed in between; otherwise
    // GetInstance returns the one already made and the new table goes unread.
    void Start(const std::string& table) {
        WriteGoalTable(table);
        data = GameData::GetInstance();
        ConfigData::GetInstance();
        util = Util::GetInstance();
    }
    // Counts the results by chip index, not by chip value: key 0 stands for chip 2.
    std::map<int, int> Draws(int count) {
        std::map<int, int> histogram;
        for (int i = 0; i < count; ++i) ++histogram[util->GetItemObjectID()];
        return histogram;
    }
    GameData* data = nullptr;
    Util* util = nullptr;
};

TEST_F(UtilTest, NextChipFollowsTheWeightsOfTheLastMergedValue) {
    Start("[" + Record(2, {0, 5, 0, 0, 0, 0, 0, 0, 0, 0}) + "," +
          Record(8, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}) + "]");
    // A fixed seed makes the counts repeatable. The margin of 150 is about five standard
    // deviations for these draws, so another seed should pass too.
    engine::Random::Seed(7);
    const auto fromTwo = Draws(6000);
    // r is drawn from 0..5: r = 0 picks index 0 although its weight is 0.
    ASSERT_EQ(fromTwo.size(), 2u);
    EXPECT_NEAR(fromTwo.at(0), 1000, 150);
    EXPECT_NEAR(fromTwo.at(1), 5000, 150);

    // Selects the second row. Its weights add up to 2, so r is 0, 1 or 2 and picks index 0, 4 or
    // 5, about 1000 times each in 3000 draws.
    data->TotalChipValue(8);
    const auto fromEight = Draws(3000);
    EXPECT_EQ(fromEight.size(), 3u);
    EXPECT_NEAR(fromEight.at(0), 1000, 150);
    EXPECT_GT(fromEight.at(4), 0);
    EXPECT_GT(fromEight.at(5), 0);
}

TEST_F(UtilTest, ZeroWeightsOrNoRecordGiveAChipOfTwo) {
    Start("[" + Record(2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + "]");
    EXPECT_EQ(Draws(200), (std::map<int, int>{{0, 200}}));
    data->TotalChipValue(4096);  // a value the table does not list
    engine::LogCapture log;
    EXPECT_EQ(Draws(200), (std::map<int, int>{{0, 200}}));
    EXPECT_EQ(util->configItem.list, nullptr) << "the record of a failed lookup is empty";
    // A value without a row is an ordinary case that falls back to index 0, so it must not fill
    // the log on each draw.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UtilTest, MergeInNatureModeScoresAndAdvancesTheGoalOnce) {
    Start("[" + Record(32, std::vector<int>(10, 1), 64, 250, 1) + "]");
    Announcements heard;
    heard.Listen();
    // The goal of 16 lies below the merged 32, so the merge moves it to the row's goal, 64. The
    // score comes from goalMin: 250 hundredths are cut to 2.
    data->CurrentGoalChipValue(16);
    util->GetChip(32);
    EXPECT_EQ(data->CurrentScore(), 2);
    EXPECT_EQ(data->CurrentGoalChipValue(), 64);
    EXPECT_EQ(data->BestScore(), 2);
    // The score and the best are announced before the new goal and its reward.
    EXPECT_EQ(heard.events,
              (std::vector<std::pair<EventType, int>>{{EventType::NatureScore, 2},
                                                      {EventType::NatureBestScore, 2},
                                                      {EventType::CurrentGoalChip, 64},
                                                      {EventType::GoalScore, 2}}));
    // The goal is now 64 and not below 32, so it stays. Only the score and the best, both risen
    // from 2 to 4, are announced.
    heard.events.clear();
    util->GetChip(32);
    EXPECT_EQ(data->CurrentScore(), 4);
    EXPECT_EQ(data->CurrentGoalChipValue(), 64) << "the goal only advances while below the merge";
    EXPECT_EQ(heard.events.size(), 2u);
}

TEST_F(UtilTest, RewardIsTruncatedHundredthsAndSentEvenWhenZero) {
    struct Case {
        int goalMin, score;
    };
    // 250 gives 2, 99 gives 0 and -150 gives -1: the fraction is cut towards zero, where rounding
    // down would give -2.
    for (Case c : {Case{250, 2}, Case{99, 0}, Case{-150, -1}}) {
        Start("[" + Record(4, std::vector<int>(10, 1), 8, c.goalMin) + "]");
        // GameData lives on through the loop, so the score is set back to 0. A goal of 1024 is
        // above the merged 4, which keeps goal events out.
        data->CurrentScore(0);
        data->CurrentGoalChipValue(1024);
        Announcements heard;
        heard.Listen();
        util->GetChip(4);
        EXPECT_EQ(data->CurrentScore(), c.score) << c.goalMin;
        ASSERT_FALSE(heard.events.empty());
        EXPECT_EQ(heard.events.front(), std::make_pair(EventType::NatureScore, c.score));
        // The listeners point at this round's heard, which is about to go. Destroying ConfigData
        // makes the next Start read the table it writes.
        EventCenter::Clear();
        ConfigData::DestroyInstance();
    }
}

TEST_F(UtilTest, OutsideNatureModeAMergeEarnsNothing) {
    Start("[" + Record(32, std::vector<int>(10, 1)) + "]");
    data->IsNature(false);
    Announcements heard;
    heard.Listen();
    util->GetChip(32);
    EXPECT_EQ(data->CurrentScore(), 0);
    // In nature mode the goal of 2 would have moved up to 64 with this merge.
    EXPECT_EQ(data->CurrentGoalChipValue(), 2);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(UtilTest, EqualingTheBestScoreIsNoNewBest) {
    Start("[" + Record(2, std::vector<int>(10, 1), 4, 300) + "]");
    data->BestScore(3);
    Announcements heard;
    heard.Listen();
    util->NatureScore(3);
    // A score of 3 against a best of 3 is announced as a score only. One more point makes 4, which
    // does replace the best.
    EXPECT_EQ(heard.events, (std::vector<std::pair<EventType, int>>{{EventType::NatureScore, 3}}));
    util->NatureScore(1);
    EXPECT_EQ(data->BestScore(), 4);
}

TEST_F(UtilTest, BalancesNeverGoBelowZero) {
    Start("[]");
    data->Gold(3);
    engine::LogCapture log;
    // SetGold and SetMoney take a change, not a new balance. 3 - 5 would be negative, so the whole
    // change is refused with an error line and 3 remains; 3 - 3 is allowed because zero is.
    EXPECT_FALSE(util->SetGold(-5));
    EXPECT_EQ(data->Gold(), 3);
    EXPECT_TRUE(util->SetGold(-3));
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_FALSE(util->SetMoney(-1));
    EXPECT_TRUE(util->SetMoney(2));
    EXPECT_EQ(data->Money(), 2.0f);
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("gold"));
    EXPECT_TRUE(errors[1].starts_with("money"));
}

TEST_F(UtilTest, TheScoreStopsAtThe32BitLimits) {
    struct Case {
        std::int32_t before, added, after;
    };
    Start("[]");
    // The sum is held at the limit and does not wrap: the largest value less 1, plus 5, stays at
    // the largest value. The last case shows that a normal negative change still counts.
    for (Case c : {Case{INT32_MAX - 1, 5, INT32_MAX}, Case{INT32_MAX, INT32_MAX, INT32_MAX},
                   Case{INT32_MIN + 1, -5, INT32_MIN}, Case{10, -3, 7}}) {
        data->CurrentScore(c.before);
        util->NatureScore(c.added);
        EXPECT_EQ(data->CurrentScore(), c.after) << c.before << " + " << c.added;
    }
    EXPECT_EQ(data->BestScore(), INT32_MAX);
}

TEST_F(UtilTest, BalancesRefuseASumPastTheirLargestValue) {
    struct Case {
        bool gold;
        std::int32_t before, added;
        bool taken;
    };
    Start("[]");
    // Gold is limited by the 32-bit range. Money is a float, which holds each whole number exactly
    // only up to 16777216; one more would be lost in rounding, so 16777215 + 1 is taken and
    // 16777216 + 1 is refused.
    for (Case c : {Case{true, INT32_MAX, 1, false}, Case{true, INT32_MAX - 1, 1, true},
                   Case{true, 1000, INT32_MAX, false}, Case{true, 0, INT32_MAX, true},
                   Case{false, 16777216, 1, false}, Case{false, 16777215, 1, true},
                   Case{false, 0, INT32_MAX, false}}) {
        // A new capture for each case, so the error count of 0 or 1 belongs to that case alone.
        engine::LogCapture log;
        if (c.gold) {
            data->Gold(c.before);
            EXPECT_EQ(util->SetGold(c.added), c.taken) << c.before << " + " << c.added;
            // The sum is worked out only when the change was taken; for a refused one it could
            // overflow.
            EXPECT_EQ(data->Gold(), c.taken ? c.before + c.added : c.before);
        } else {
            data->Money(static_cast<float>(c.before));
            EXPECT_EQ(util->SetMoney(c.added), c.taken) << c.before << " + " << c.added;
            EXPECT_EQ(data->Money(),
                      static_cast<float>(std::int64_t{c.before} + (c.taken ? c.added : 0)));
        }
        const auto errors = log.Messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_TRUE(errors[0].starts_with(c.gold ? "gold" : "money")) << errors[0];
        }
    }
}

// Another copy of the game on the same store raised the best score meanwhile.
TEST_F(UtilTest, TheBestScoreIsReadAgainBeforeTheScoreIsComparedWithIt) {
    Start("[]");
    data->BestScore(10);
    // Written straight to the store, past GameData, which still holds the 10 set above.
    engine::Preferences::Store().SetInt("BestScoreKey", 500);
    Announcements heard;
    heard.Listen();
    util->NatureScore(20);
    EXPECT_EQ(data->BestScore(), 500);
    EXPECT_EQ(engine::Preferences::Store().GetInt("BestScoreKey"), 500);
    // 20 beats the old 10 but not the stored 500. The best is still announced, with 500, because
    // it differs from the value known before.
    EXPECT_EQ(heard.events, (std::vector<std::pair<EventType, int>>{
                                {EventType::NatureScore, 20}, {EventType::NatureBestScore, 500}}));
    data->BestScore(40);
    EXPECT_EQ(data->BestScore(), 500) << "a lower best never replaces the stored one";
}

TEST_F(UtilTest, ChipSpritesComeFromTheThemeAtlasByValue) {
    Start("[]");
    for (int value : {2, 16, 1024}) {
        auto sprite = util->SetChipIcon(value);
        ASSERT_NE(sprite, nullptr) << value;
        EXPECT_EQ(sprite->Name(), std::to_string(value));
    }
    // No sprite exists for 3, and the answer is null instead of a substitute.
    EXPECT_EQ(util->SetChipIcon(3), nullptr);
}

// A row added to the chip table without its art would draw an empty chip.
TEST_F(UtilTest, EveryStepOfTheChipTableHasBothSpritesInTheAtlas) {
    Start("[]");
    for (const ChipStep& step : ChipTable::Steps) {
        SCOPED_TRACE(step.value);
        const auto icon = util->SetChipIcon(step.value);
        const auto body = util->SetChipBody(step.value);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(icon->Name(), step.icon);
        EXPECT_EQ(body->Name(), step.body);
    }
    EXPECT_EQ(util->SetChipBody(3), nullptr);
}

TEST_F(UtilTest, VibrationCallsTheAndroidPlugInClass) {
    Start("[]");
    engine::JavaBridge::ClearRecordedCalls();
    util->CVibrate(300);
    util->Vibrate(true, VibrateType::Short, 0);
    util->Vibrate(true, VibrateType::Long, 0);
    // With the switch off nothing reaches the plug-in, so five calls on Util leave four records.
    util->Vibrate(false, VibrateType::Custom, 10);
    util->CannelVibrate();
    const auto& calls = engine::JavaBridge::RecordedCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].className, "com.brenmoqa.tumbrelix.VibratorTool");
    EXPECT_EQ(calls[0].method, "CVibrate");
    // The duration is handed on unchanged as the only argument.
    EXPECT_EQ(calls[0].arguments, std::vector<std::int32_t>{300});
    EXPECT_EQ(calls[1].method, "CVibrateShort");
    EXPECT_EQ(calls[2].method, "CVibrateLong");
    EXPECT_EQ(calls[3].method, "CCancelVibrate");
}

TEST_F(UtilTest, SwitchesAreStored) {
    Start("[]");
    util->SetAudioValue(false);
    util->SetVibrationValue(false);
    EXPECT_FALSE(data->AudioValue());
    EXPECT_FALSE(data->VibrationValue());
}

}  // namespace
