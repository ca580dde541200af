/*
 * Checks that a game in progress survives being saved as JSON text, and that a text or a game
 * which play could not have made is refused. AGame() is the sound sample to build on:
 * RejectedFormTest spoils its JSON and expects Load to refuse it, UnreadableGameTest spoils the
 * struct and expects Save to refuse it. Encode and Decode take the hash of the goal table, so a
 * text belongs to the table it was made with. The last tests hold the bounds from the other side:
 * games at the edges of play must be accepted.
 */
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

// A game that the reader accepts, with its fields filled in, so that a member lost on the way
// shows in a comparison. The rejection tests spoil it and look for the message of what they
// spoiled: a change here that breaks another rule could make them find the wrong one.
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
    // Per chip: value, x, y, angle, vx, vy, spin, sinceDrop (empty for a chip that is not
    // dropping) and deadTime. Numbers such as 0.1f and 320.7f have no exact binary form, so they
    // test that the text carries enough digits.
    game.chips = {
        {2, -200.25f, -300.125f, 0.5f, 1.5f, -2.25f, 0.75f, std::nullopt, 0},
        {1024, 100, 250, -3.1f, 0, 0, 0, std::nullopt, 37.5f},
        {16, 0.1f, 320.7f, 0, -0.3f, -480, 2, 0.85f, 0},
    };
    game.tally = {41, 17, 4, 1024, 312.75f};
    return game;
}

class SavedGameStoreTest : public testing_support::GameTest {
protected:
    // The hash is of the table loaded at the time of the call, so a test that writes a goal table
    // has to do so first.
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

// JSON has no spelling for NaN or infinity. Null keeps the text readable as JSON, and the reader
// then refuses the member as not a number.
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

TEST_F(SavedGameStoreTest, AGameReadBackIsSavedInTheSameText) {
    SavedGame game = AGame();
    // The sign of zero has to survive. Comparing the two games cannot show it, as -0.0f == 0.0f;
    // comparing the two texts can.
    game.chips[0].vx = -0.0f;
    const std::string text = SavedGameStore::Encode(game, Table());
    std::string problem;
    const std::optional<SavedGame> back = SavedGameStore::Decode(text, Table(), problem);
    ASSERT_EQ(back, game) << problem;
    EXPECT_EQ(SavedGameStore::Encode(*back, Table()), text);
}

TEST_F(SavedGameStoreTest, AGameSavedWithoutItsRaceReadsAsNoBannerShown) {
    // A version 1 text may lack these two members: bestBefore then reads as empty and newBestShown
    // as false.
    Json json = Encoded();
    json.erase("bestBefore");
    json.erase("newBestShown");
    engine::Preferences::Store().SetString(SavedGameStore::SavedGameKey, json.dump());
    SavedGame old = AGame();
    old.bestBefore.reset();
    old.newBestShown = false;
    EXPECT_EQ(SavedGameStore::Load(), old);
}

TEST_F(SavedGameStoreTest, AGameSavedWithoutItsTallyReadsAsNoneDoneYet) {
    Json json = Encoded();
    // Each erase must remove one member; after a renaming it would remove nothing, and the test
    // would check less than it says.
    for (const char* name : {"drops", "merges", "longestChain", "highestChip", "seconds"})
        ASSERT_EQ(json.erase(name), 1u) << name;
    engine::Preferences::Store().SetString(SavedGameStore::SavedGameKey, json.dump());
    SavedGame old = AGame();
    old.tally = {};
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
    // A copied InstanceData shares its weight lists with the original, so the weights are changed
    // in a new vector that takes the old one's place. Changed in place, the game's own table would
    // change too.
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
    // The text goes straight into the store, past Save, which refuses a game that the reader would
    // not take.
    engine::Preferences::Store().SetString(SavedGameStore::SavedGameKey, text);
    engine::Preferences::Store().SetInt("BestScoreKey", 900);
    engine::LogCapture log;
    EXPECT_EQ(SavedGameStore::Load(), std::nullopt);
    const std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(form.problem), std::string::npos) << warnings[0];
    EXPECT_EQ(log.Lines().size(), 1u);
    // Refusing is not deleting: the text stays in the store, and the best score beside it is
    // untouched.
    EXPECT_TRUE(SavedGameStore::Exists());
    EXPECT_EQ(engine::Preferences::Store().GetInt("BestScoreKey"), 900);
}

// Each problem is a fragment of the warning, and one wording serves several cases: a negative
// number, a fraction, a text and 3000000000, which is beyond int32, are all "not a whole number".
// Version 0 is refused like version 2, since the reader takes version 1 alone. A null position,
// which is what Encode writes for NaN, is refused too.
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
    {"NegativeDrops", [](Json& j) { j["drops"] = -1; }, "", "\"drops\" is not a whole number"},
    {"FractionMerges", [](Json& j) { j["merges"] = 2.5; }, "", "\"merges\" is not a whole number"},
    {"TextChain", [](Json& j) { j["longestChain"] = "4"; }, "",
     "\"longestChain\" is not a whole number"},
    {"NegativeSeconds", [](Json& j) { j["seconds"] = -1; }, "", "\"seconds\" is not a number"},
    {"TextSeconds", [](Json& j) { j["seconds"] = "312"; }, "", "\"seconds\" is not a number"},
    {"ChipsNotAList", [](Json& j) { j["chips"] = 3; }, "", "\"chips\" is not a list"},
    {"TooManyChips",
     [](Json& j) {
         j["chips"] = Json::array();
         // Copies of the held chip are sound chips, so the count is the one thing wrong: 1001 is
         // one past the limit. It is reported in the words used for a member that is no list.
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
    // What the writer's error line says of it.
    const char* said;
};

class UnreadableGameTest : public SavedGameStoreTest,
                           public ::testing::WithParamInterface<Unreadable> {};

// The same game is tried at both ends. Decode must refuse its text, and Save must refuse the game
// before it writes: one error line, and the earlier game still loads. A writer more lenient than
// the reader would replace a good saved game with one that cannot be resumed.
TEST_P(UnreadableGameTest, IsNotWrittenOverTheSavedOneAndTheReaderWouldRefuseItToo) {
    const Unreadable& kind = GetParam();
    SavedGame game = AGame();
    kind.spoil(game);
    std::string problem;
    EXPECT_EQ(SavedGameStore::Decode(SavedGameStore::Encode(game, Table()), Table(), problem),
              std::nullopt);
    EXPECT_FALSE(problem.empty());
    SavedGameStore::Save(AGame());
    engine::LogCapture log;
    SavedGameStore::Save(game);
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(kind.said), std::string::npos) << errors[0];
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(SavedGameStore::Load(), AGame());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

// `count` chips of value 2 in rows of `columns`, `step` units apart, from the floor's left end.
void FillTheFloor(SavedGame& game, int count, int columns, float step) {
    game.chips.clear();
    for (int i = 0; i < count; ++i)
        game.chips.push_back({2, -257.5f + step * static_cast<float>(i % columns),
                              -417.5f + step * static_cast<float>(i / columns), 0, 0, 0, 0,
                              std::nullopt, 0});
}

// The first cases break a member's own range; those further down are ordinary numbers that play
// does not reach. An overlap is size minus distance: two chips of 85 with centres 42 apart lie 85
// - 42 = 43 units inside each other.
const Unreadable kUnreadable[] = {
    {"NegativeScore", [](SavedGame& g) { g.score = -1; }, "\"score\""},
    {"NegativeBest", [](SavedGame& g) { g.bestBefore = -3; }, "\"bestBefore\""},
    {"NegativeMerges", [](SavedGame& g) { g.tally.merges = -1; }, "\"merges\""},
    {"EndlessSeconds", [](SavedGame& g) { g.tally.seconds = kNaN; }, "\"seconds\""},
    {"NextOffTheTable", [](SavedGame& g) { g.next = 3; }, "\"next\""},
    {"ChipOffTheTable", [](SavedGame& g) { g.chips[1].value = 2048; }, "\"value\""},
    {"HeldChipNowhere", [](SavedGame& g) { g.held->x = kNaN; }, "\"x\""},
    {"EndlessSpeed", [](SavedGame& g) { g.chips[0].vy = -kInfinity; }, "\"vy\""},
    {"FarAway", [](SavedGame& g) { g.chips[2].y = 2e5f; }, "\"y\""},
    {"NegativeClock", [](SavedGame& g) { g.chips[0].deadTime = -1; }, "\"deadTime\""},
    {"NegativeDropClock", [](SavedGame& g) { g.chips[2].sinceDrop = -0.5f; }, "\"sinceDrop\""},
    {"TooManyChips", [](SavedGame& g) { g.chips.resize(1001, g.chips[0]); }, "\"chips\""},
    // Beyond what play makes.
    {"PastTheRightWall", [](SavedGame& g) { g.chips[0].x = 5000; }, "\"x\""},
    {"CentreInTheLeftWall", [](SavedGame& g) { g.chips[0].x = -301; }, "\"x\""},
    {"HeldAboveTheWalls", [](SavedGame& g) { g.held->y = 99999; }, "\"y\""},
    {"UnderTheFloor", [](SavedGame& g) { g.chips[1].y = -461; }, "\"y\""},
    {"FasterThanAFall", [](SavedGame& g) { g.chips[2].vx = 99999; }, "\"vx\""},
    {"FasterThanBox2DTurns", [](SavedGame& g) { g.chips[0].spin = -500; }, "\"spin\""},
    {"AngleOfManyTurns", [](SavedGame& g) { g.chips[1].angle = 40; }, "\"angle\""},
    {"DroppingPastItsRest", [](SavedGame& g) { g.chips[2].sinceDrop = 5; }, "\"sinceDrop\""},
    {"LineClockFarPastTheEnd", [](SavedGame& g) { g.chips[1].deadTime = 1e6f; }, "\"deadTime\""},
    {"AllAtOnePoint",
     [](SavedGame& g) {
         g.chips.assign(60, SavedChip{2, 0, 0, 0, 0, 0, 0, std::nullopt, 0});
     },
     "units inside each other"},
    {"SunkHalfway",
     [](SavedGame& g) { g.chips[1] = {2, g.chips[0].x + 42, g.chips[0].y, 0, 0, 0, 0, {}, 0}; },
     "chips 0 and 1 lie 43"},
    {"MoreThanFit", [](SavedGame& g) { FillTheFloor(g, 140, 10, 60); },
     "more than the container's"},
    {"ThousandLargestAtOnePoint",
     [](SavedGame& g) {
         // 1000 passes the limit on the count. These chips also lie at one point, yet the room
         // they need is what gets reported.
         g.chips.assign(1000, SavedChip{1024, 0, 0, 0, 0, 0, 0, std::nullopt, 0});
     },
     "more than the container's"},
    {"TwoDropsAtOnce",
     [](SavedGame& g) {
         // The two drops lie 1.2 - 0.9 = 0.3 s apart, less than the 0.5 s needed.
         g.chips[0].sinceDrop = 1.2f;
         g.chips[2].sinceDrop = 0.9f;
     },
     "at least 0.5 s apart"},
    {"DroppingUnderTheHeldChip", [](SavedGame& g) { g.chips[2].sinceDrop = 0.2f; }, "already held"},
    {"EveryChipDroppingNoneHeld",
     [](SavedGame& g) {
         // Without a held chip, the rule against a fresh drop beside one does not apply. The 18
         // chips touch without overlapping, which leaves their equal drop times, 0 s apart, as the
         // reason to refuse.
         g.held.reset();
         FillTheFloor(g, 18, 7, 85);
         for (SavedChip& chip : g.chips) chip.sinceDrop = 0.1f;
     },
     "at least 0.5 s apart"},
    {"GoalChipOfNoRecord", [](SavedGame& g) { g.goalChip = 3; }, "\"goalChip\" 3"},
    {"GoalChipWithoutItsRecord", [](SavedGame& g) { g.goalChip = 2048; }, "\"goalChip\""},
    {"RewardOfNoRecord", [](SavedGame& g) { g.goalReward = 7; }, "\"goalReward\" 7"},
    {"LastMergedOffTheTable", [](SavedGame& g) { g.lastMerged = 6; }, "\"lastMerged\" 6"},
};

INSTANTIATE_TEST_SUITE_P(, UnreadableGameTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class PlayedGameTest : public SavedGameStoreTest {};

// Every reward of this table is even, so every score it gives is.
TEST_F(PlayedGameTest, AScoreIsASumOfTheTablesRewards) {
    // goalMin holds hundredths, so the two records give rewards of 2 and 6. The table has to be in
    // place before Table() hashes it.
    WriteGoalTable(R"([
      {"maxChip": 2, "goal": 4, "goalMin": 200, "goalMax": 1, "2": 60, "4": 40, "8": 0,
       "16": 0, "32": 0, "64": 0, "128": 0, "256": 0, "512": 0, "1024": 0},
      {"maxChip": 4, "goal": 8, "goalMin": 600, "goalMax": 1, "2": 60, "4": 40, "8": 0,
       "16": 0, "32": 0, "64": 0, "128": 0, "256": 0, "512": 0, "1024": 0}])");
    SavedGame game = AGame();
    game.goalChip = 8;
    // Goal chip and reward have to come from one record: the one with goal 8 gives 600 / 100 = 6.
    game.goalReward = 6;
    // Sums of 2 and 6 reach every even score. 2147483647 is odd and accepted all the same: the
    // largest int32 is not held to the rule.
    for (const std::int32_t score : {0, 2, 8, 1234, 2147483647}) {
        game.score = score;
        std::string problem;
        EXPECT_EQ(SavedGameStore::Decode(SavedGameStore::Encode(game, Table()), Table(), problem),
                  game)
            << score << ": " << problem;
    }
    for (const std::int32_t score : {1, 7, 1235}) {
        game.score = score;
        std::string problem;
        EXPECT_EQ(SavedGameStore::Decode(SavedGameStore::Encode(game, Table()), Table(), problem),
                  std::nullopt);
        EXPECT_NE(problem.find("\"score\" " + std::to_string(score) + " is no sum"),
                  std::string::npos)
            << problem;
    }
}

// What play leaves at the edges of the bounds is read back.
TEST_F(PlayedGameTest, AGameAtTheEdgesOfPlayIsResumed) {
    SavedGame game = AGame();
    game.held.reset();
    // A full floor of touching chips against both walls, the last two a slop deep.
    FillTheFloor(game, 21, 7, 85);
    // Seven chips of 85 from the left wall end with a centre at 252.5, so this one moves 5 to
    // touch the right wall (300 - 42.5 = 257.5). The last chip moves 1 to the left and lies 1 unit
    // inside its neighbour.
    game.chips[6].x = 257.5f;
    game.chips.back().x -= 1;
    // Accepted here, while more extreme numbers are refused above: x -299.5 against -301, y -459.5
    // against -461, sinceDrop 1.55 against 5, deadTime 999 against 1e6.
    game.chips[0] = {2, -299.5f, -459.5f, -6.28f, 3999, -3999, 78.5f, 1.55f, 999};
    // With chip 0 at 1.55, the drop times 0.2, 0.75 and 1.55 lie 0.55 and 0.8 s apart, more than
    // the 0.5 s needed. A time as short as 0.2 is allowed because no chip is held.
    game.chips[8].sinceDrop = 0.2f;
    game.chips[9].sinceDrop = 0.75f;
    game.goalChip = 2;
    game.goalReward = 0;
    game.lastMerged = 1024;
    std::string problem;
    EXPECT_EQ(SavedGameStore::Decode(SavedGameStore::Encode(game, Table()), Table(), problem), game)
        << problem;
}

}  // namespace
