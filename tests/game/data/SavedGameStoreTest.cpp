#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/SavedGameStore.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/support/GameTest.h"

namespace {

using Json = nlohmann::ordered_json;

SavedGame AGame() {
    SavedGame game;
    game.score = 1234;
    game.goalChip = 64;
    game.goalReward = 16;
    game.lastMerged = 32;
    game.continueUsed = true;
    game.bestBefore = 900;
    game.newBestShown = true;
    game.held = SavedChip{8, 12.5f, 410, 0, 0, 0, 0, std::nullopt, 0};
    game.next = 4;
    game.chips = {
        {2, -200.25f, -300.125f, 0.5f, 1.5f, -2.25f, 0.75f, std::nullopt, 0},
        {1024, 100, 250, -3.1f, 0, 0, 0, std::nullopt, 37.5f},
        {16, 0.1f, 320.7f, 0, -0.3f, -480, 2, 0.85f, 0},
    };
    return game;
}

class SavedGameStoreTest : public testing_support::GameTest {
protected:
    std::string Table() {
        return SavedGameStore::GoalTableHash(ConfigData::GetInstance()->instanceData());
    }
    Json Encoded() { return Json::parse(SavedGameStore::Encode(AGame(), Table())); }
};

TEST_F(SavedGameStoreTest, AGameComesBackAsItWasSaved) {
    EXPECT_FALSE(SavedGameStore::Exists());
    SavedGameStore::Save(AGame());
    EXPECT_TRUE(SavedGameStore::Exists());
    EXPECT_EQ(SavedGameStore::Load(), AGame());
    SavedGame empty;
    SavedGameStore::Save(empty);
    EXPECT_EQ(SavedGameStore::Load(), empty);
    SavedGameStore::Clear();
    EXPECT_FALSE(SavedGameStore::Exists());
    EXPECT_EQ(SavedGameStore::Load(), std::nullopt);
}

TEST_F(SavedGameStoreTest, ANumberJsonCannotHoldIsWrittenAsNullInTextThatStaysJson) {
    SavedGame game = AGame();
    game.chips[0].vx = std::numeric_limits<float>::quiet_NaN();
    game.chips[1].spin = std::numeric_limits<float>::infinity();
    const std::string text = SavedGameStore::Encode(game, Table());
    ASSERT_TRUE(Json::accept(text)) << text;
    const Json json = Json::parse(text);
    EXPECT_TRUE(json["chips"][0]["vx"].is_null());
    EXPECT_TRUE(json["chips"][1]["spin"].is_null());
    EXPECT_EQ(json["chips"][2]["y"].get<float>(), 320.7f);
}

TEST_F(SavedGameStoreTest, AGameSavedBeforeItsRaceWasKeptReadsAsNoBannerShown) {
    Json json = Encoded();
    json.erase("bestBefore");
    json.erase("newBestShown");
    engine::Preferences::Store().SetString(SavedGameStore::SavedGameKey, json.dump());
    SavedGame old = AGame();
    old.bestBefore.reset();
    old.newBestShown = false;
    EXPECT_EQ(SavedGameStore::Load(), old);
}

TEST_F(SavedGameStoreTest, StartingOverForgetsTheSavedGameWithTheBestScore) {
    SavedGameStore::Save(AGame());
    engine::Preferences::Store().SetString("AudioValueKey", "off");
    GameData::ClearProgress();
    EXPECT_FALSE(SavedGameStore::Exists());
    EXPECT_EQ(engine::Preferences::Store().GetString("AudioValueKey"), "off");
}

TEST_F(SavedGameStoreTest, TheHashTellsGoalTablesApart) {
    const std::string shipped = Table();
    InstanceData table = ConfigData::GetInstance()->instanceData();
    ASSERT_FALSE(table.configData.empty());
    EXPECT_EQ(SavedGameStore::GoalTableHash(table), shipped);
    auto weights =
        std::make_shared<std::vector<std::int32_t>>(*table.configData.begin()->second.list);
    (*weights)[3] += 1;
    table.configData.begin()->second.list = weights;
    EXPECT_NE(SavedGameStore::GoalTableHash(table), shipped);
    EXPECT_NE(SavedGameStore::GoalTableHash(InstanceData{}), shipped);
}

struct Rejected {
    const char* name;
    // Spoils the encoded form of AGame(); or a text in place of it.
    std::function<void(Json&)> spoil;
    std::string text;
    const char* problem;
};

class RejectedFormTest : public SavedGameStoreTest,
                         public ::testing::WithParamInterface<Rejected> {};

TEST_P(RejectedFormTest, IsReportedInOneLineAndLeftAlone) {
    const Rejected& form = GetParam();
    std::string text = form.text;
    if (form.spoil) {
        Json json = Encoded();
        form.spoil(json);
        text = json.dump();
    }
    engine::Preferences::Store().SetString(SavedGameStore::SavedGameKey, text);
    engine::Preferences::Store().SetInt("BestScoreKey", 900);
    engine::LogCapture log;
    EXPECT_EQ(SavedGameStore::Load(), std::nullopt);
    const std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(form.problem), std::string::npos) << warnings[0];
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(SavedGameStore::Exists());
    EXPECT_EQ(engine::Preferences::Store().GetInt("BestScoreKey"), 900);
}

const Rejected kRejected[] = {
    {"NotJson", nullptr, "{\"version\": 1, \"score\": ", "damaged (not a JSON object"},
    {"Empty", nullptr, "", "damaged"},
    {"NotAnObject", nullptr, "[1, 2, 3]", "damaged (not a JSON object)"},
    {"TooDeep", nullptr, std::string(100, '[') + std::string(100, ']'), "nests deeper"},
    {"NoVersion", [](Json& j) { j.erase("version"); }, "", "\"version\" is missing"},
    {"TextVersion", [](Json& j) { j["version"] = "1"; }, "", "\"version\" is not a whole number"},
    {"NewerVersion", [](Json& j) { j["version"] = 2; }, "",
     "of version 2 (this game reads version 1)"},
    {"OlderVersion", [](Json& j) { j["version"] = 0; }, "", "of version 0"},
    {"OtherGoalTable", [](Json& j) { j["goalTable"] = "0123456789abcdef"; }, "",
     "made with another goal table"},
    {"NoGoalTable", [](Json& j) { j.erase("goalTable"); }, "", "\"goalTable\" is missing"},
    {"NoGoalReward", [](Json& j) { j.erase("goalReward"); }, "", "\"goalReward\" is missing"},
    {"NoScore", [](Json& j) { j.erase("score"); }, "", "\"score\" is missing"},
    {"NegativeScore", [](Json& j) { j["score"] = -5; }, "", "\"score\" is not a whole number"},
    {"HugeScore", [](Json& j) { j["score"] = 3000000000u; }, "", "\"score\" is not a whole number"},
    {"FractionScore", [](Json& j) { j["score"] = 1.5; }, "", "\"score\" is not a whole number"},
    {"TextContinue", [](Json& j) { j["continueUsed"] = "yes"; }, "",
     "\"continueUsed\" is not true"},
    {"NegativeBestBefore", [](Json& j) { j["bestBefore"] = -1; }, "",
     "\"bestBefore\" is not a whole number"},
    {"TextNewBestShown", [](Json& j) { j["newBestShown"] = 1; }, "",
     "\"newBestShown\" is not true"},
    {"ChipsNotAList", [](Json& j) { j["chips"] = 3; }, "", "\"chips\" is not a list"},
    {"TooManyChips",
     [](Json& j) {
         j["chips"] = Json::array();
         for (int i = 0; i < 1001; ++i) j["chips"].push_back(j["held"]);
     },
     "", "\"chips\" is not a list"},
    {"ChipNotAnObject", [](Json& j) { j["chips"][1] = 16; }, "", "a chip is not an object"},
    {"ValueNotAChip", [](Json& j) { j["chips"][0]["value"] = 6; }, "",
     "chip value 6 is not in the chip table"},
    {"NextNotAChip", [](Json& j) { j["next"] = 3; }, "", "chip value 3"},
    {"NoNext", [](Json& j) { j.erase("next"); }, "", "\"next\" is missing"},
    {"HeldValueNotAChip", [](Json& j) { j["held"]["value"] = 2048; }, "", "chip value 2048"},
    {"PositionMissing", [](Json& j) { j["chips"][2].erase("y"); }, "", "\"y\" is missing"},
    {"PositionNull", [](Json& j) { j["chips"][2]["x"] = nullptr; }, "", "\"x\" is not a number"},
    {"PositionFarAway", [](Json& j) { j["chips"][0]["x"] = 1e30; }, "", "\"x\" is not a number"},
    {"SpeedText", [](Json& j) { j["chips"][0]["vy"] = "fast"; }, "", "\"vy\" is not a number"},
    {"NegativeClock", [](Json& j) { j["chips"][1]["deadTime"] = -1; }, "",
     "\"deadTime\" is not a number"},
    {"NegativeDropClock", [](Json& j) { j["chips"][2]["sinceDrop"] = -0.5; }, "",
     "\"sinceDrop\" is not a number"},
};

INSTANTIATE_TEST_SUITE_P(, RejectedFormTest, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

struct Unreadable {
    const char* name;
    // Spoils AGame() in a way the reader refuses.
    std::function<void(SavedGame&)> spoil;
    const char* number;
};

class UnreadableGameTest : public SavedGameStoreTest,
                           public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableGameTest, IsNotWrittenOverTheSavedOneAndTheReaderWouldRefuseItToo) {
    const Unreadable& kind = GetParam();
    SavedGame game = AGame();
    kind.spoil(game);
    std::string problem;
    EXPECT_EQ(SavedGameStore::Decode(SavedGameStore::Encode(game, Table()), Table(), problem),
              std::nullopt);
    SavedGameStore::Save(AGame());
    engine::LogCapture log;
    SavedGameStore::Save(game);
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("\"") + kind.number + "\""), std::string::npos)
        << errors[0];
    EXPECT_EQ(SavedGameStore::Load(), AGame());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

const Unreadable kUnreadable[] = {
    {"NegativeScore", [](SavedGame& g) { g.score = -1; }, "score"},
    {"NegativeBest", [](SavedGame& g) { g.bestBefore = -3; }, "bestBefore"},
    {"NextOffTheTable", [](SavedGame& g) { g.next = 3; }, "next"},
    {"ChipOffTheTable", [](SavedGame& g) { g.chips[1].value = 2048; }, "value"},
    {"HeldChipNowhere", [](SavedGame& g) { g.held->x = kNaN; }, "x"},
    {"EndlessSpeed", [](SavedGame& g) { g.chips[0].vy = -kInfinity; }, "vy"},
    {"FarAway", [](SavedGame& g) { g.chips[2].y = 2e5f; }, "y"},
    {"NegativeClock", [](SavedGame& g) { g.chips[0].deadTime = -1; }, "deadTime"},
    {"NegativeDropClock", [](SavedGame& g) { g.chips[2].sinceDrop = -0.5f; }, "sinceDrop"},
    {"TooManyChips", [](SavedGame& g) { g.chips.resize(1001, g.chips[0]); }, "chips"},
};

INSTANTIATE_TEST_SUITE_P(, UnreadableGameTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
