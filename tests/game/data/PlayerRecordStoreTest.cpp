/*
 * Checks the long-term record kept in the store under four keys: games played, merges, the highest
 * chip and the last scores. The first test builds a record through AddMerge and AddGame and reads
 * it back over a reopened file. The parameterized one spoils a single entry per case and expects
 * that entry alone to read as empty, with the other three kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/GameData.h"
#include "Scripts/Data/PlayerRecordStore.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/support/GameTest.h"

namespace {

class PlayerRecordStoreTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameData::GetInstance();
    }
    engine::KeyValueStore& Store() { return engine::Preferences::Store(); }
};

TEST_F(PlayerRecordStoreTest, GamesAndMergesAddUpAndOnlyTheLastTwentyScoresStay) {
    EXPECT_EQ(PlayerRecordStore::Load(), PlayerRecord{});
    // The highest value is not the last one, so a record that kept the latest merge instead of the
    // highest would show 8.
    for (std::int32_t value : {4, 64, 16, 1024, 8}) PlayerRecordStore::AddMerge(value);
    std::vector<std::int32_t> scores;
    for (std::int32_t game = 1; game <= 23; ++game) {
        PlayerRecordStore::AddGame(game * 10);
        scores.push_back(game * 10);
    }
    // Read back from the file, as the next run would.
    engine::Preferences::OpenFile(folder.File("store.sqlite"));
    const PlayerRecord record = PlayerRecordStore::Load();
    EXPECT_EQ(record.gamesPlayed, 23);
    EXPECT_EQ(record.totalMerges, 5);
    EXPECT_EQ(record.highestChip, 1024);
    // Scores run from 10 to 230; leaving out the first 3 of 23 gives the last 20, from 40 to 230,
    // oldest first.
    EXPECT_EQ(record.lastScores, std::vector<std::int32_t>(scores.begin() + 3, scores.end()));
    PlayerRecordStore::Clear();
    EXPECT_EQ(PlayerRecordStore::Load(), PlayerRecord{});
}

struct Damaged {
    const char* name;
    const char* key;
    // An integer when `text` is null.
    std::int32_t number;
    const char* text;
};

class DamagedEntryTest : public PlayerRecordStoreTest,
                         public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedEntryTest, IsOneWarningAndReadsAsEmptyTillTheNextChangeWritesOverIt) {
    const Damaged& entry = GetParam();
    // A whole record beside it, which stays as it is.
    PlayerRecordStore::AddMerge(256);
    PlayerRecordStore::AddGame(70);
    PlayerRecord whole = PlayerRecordStore::Load();
    if (entry.text)
        Store().SetString(entry.key, entry.text);
    else
        Store().SetInt(entry.key, entry.number);
    engine::Preferences::OpenFile(folder.File("store.sqlite"));

    PlayerRecord expected = whole;
    const std::string key = entry.key;
    if (key == PlayerRecordStore::GamesPlayedKey) expected.gamesPlayed = 0;
    if (key == PlayerRecordStore::HighestChipKey) expected.highestChip = 0;
    if (key == PlayerRecordStore::TotalMergesKey) expected.totalMerges = 0;
    if (key == PlayerRecordStore::LastScoresKey) expected.lastScores.clear();
    engine::LogCapture log;
    EXPECT_EQ(PlayerRecordStore::Load(), expected);
    const std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(key), std::string::npos) << warnings[0];
    EXPECT_EQ(log.Lines().size(), 1u);

    // The next change counts on from the empty value: with 48 refused, the highest chip goes from
    // 0 to 8, whereas a whole 256 stays. A refused score list becomes {90}, a whole one {70, 90}.
    PlayerRecordStore::AddMerge(8);
    PlayerRecordStore::AddGame(90);
    const PlayerRecord after = PlayerRecordStore::Load();
    EXPECT_EQ(after.gamesPlayed, expected.gamesPlayed + 1);
    EXPECT_EQ(after.totalMerges, expected.totalMerges + 1);
    EXPECT_EQ(after.highestChip, std::max(expected.highestChip, 8));
    expected.lastScores.push_back(90);
    EXPECT_EQ(after.lastScores, expected.lastScores);
}

// 48 is a whole number but no chip value. A score list is digits and commas and nothing else: a
// sign, a space or an empty item spoils the whole list, not one score. 4294967296 is 2 to the 32nd
// and would wrap to 0 in 32 bits, and 21 scores are one more than the record keeps.
const Damaged kDamaged[] = {
    {"GamesAsText", "GamesPlayedKey", 0, "many"},
    {"GamesNegative", "GamesPlayedKey", -4, nullptr},
    {"MergesAsText", "TotalMergesKey", 0, "12a"},
    {"MergesNegative", "TotalMergesKey", -1, nullptr},
    {"ChipNotInTheTable", "HighestChipKey", 48, nullptr},
    {"ChipAsText", "HighestChipKey", 0, "big"},
    {"ScoresAsNumber", "LastScoresKey", 120, nullptr},
    {"ScoresNotNumbers", "LastScoresKey", 0, "10,ten,30"},
    {"ScoresNegative", "LastScoresKey", 0, "10,-20"},
    {"ScoresSigned", "LastScoresKey", 0, "+10"},
    {"ScoresWithSpaces", "LastScoresKey", 0, "10, 20"},
    {"ScoresEmptyItem", "LastScoresKey", 0, "10,,20"},
    {"ScoresTrailingComma", "LastScoresKey", 0, "10,"},
    {"ScoresBeyond32Bits", "LastScoresKey", 0, "4294967296"},
    {"ScoresTooMany", "LastScoresKey", 0, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"},
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Entries, DamagedEntryTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
