/*
 * Checks which values of GameData live in the preferences store and which belong to one run. The
 * fixture opens a store file in a temporary folder before each test; tests then write through
 * GameData and read the store, or write the store and read through GameData. To prove that a value
 * is in the file and not just in memory, some look at it from outside: through a second
 * connection, the sqlite3 tool, or after the writing process was killed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Scripts/Data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

class GameDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override { engine::Preferences::OpenFile(folder.File("store.sqlite")); }
    engine::KeyValueStore& Store() { return engine::Preferences::Store(); }
    testing_support::TempFolder folder;
};

// With no stored entries the two chip values start at 2, the lowest chip, not at 0, and the three
// switches start as true.
TEST_F(GameDataTest, FreshStoreReadsTheDefaults) {
    GameData* data = GameData::GetInstance();
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_EQ(data->Money(), 0.0f);
    EXPECT_EQ(data->BestScore(), 0);
    EXPECT_EQ(data->TotalChipValue(), 2);
    EXPECT_EQ(data->CurrentScore(), 0);
    EXPECT_EQ(data->CurrentGoalChipValue(), 2);
    EXPECT_EQ(data->_forcePower, -350.0f);
    EXPECT_TRUE(data->AudioValue());
    EXPECT_TRUE(data->VibrationValue());
    EXPECT_TRUE(data->IsNature());
}

TEST_F(GameDataTest, ChipTablePairsSizesWithValues) {
    const auto& radii = GameData::GetInstance()->itemRadii;
    ASSERT_EQ(radii.size(), 10u);
    EXPECT_EQ(radii[0].size, 85.0f);
    EXPECT_EQ(radii[0].chipValue, 2);
    EXPECT_EQ(radii[6].size, 120.0f);
    EXPECT_EQ(radii[6].chipValue, 128);
    EXPECT_EQ(radii[9].size, 150.0f);
    EXPECT_EQ(radii[9].chipValue, 1024);
    EXPECT_EQ(GameData::GetInstance()->commonW, 720.0f);
}

TEST_F(GameDataTest, SwitchesCompareTheStoredTextExactly) {
    struct Case {
        const char* key;
        const char* stored;
        bool audio, vibration, nature;
    };
    const Case cases[] = {
        {"AudioValueKey", "On", false, true, true},
        {"AudioValueKey", "1", false, true, true},
        {"AudioValueKey", "off", false, true, true},
        {"VibrationValueKey", "on ", true, false, true},
        {"IsNatureKey", "Y", true, true, false},
        {"IsNatureKey", "n", true, true, false},
    };
    GameData* data = GameData::GetInstance();
    for (const Case& c : cases) {
        // Emptying the store leaves the other two switches without an entry, so they read as true.
        // No Init is needed after the change, since the switches are read from the store when
        // asked for.
        Store().DeleteAll();
        Store().SetString(c.key, c.stored);
        EXPECT_EQ(data->AudioValue(), c.audio) << c.key << "=" << c.stored;
        EXPECT_EQ(data->VibrationValue(), c.vibration) << c.key << "=" << c.stored;
        EXPECT_EQ(data->IsNature(), c.nature) << c.key << "=" << c.stored;
    }
}

TEST_F(GameDataTest, SettersWriteThroughToTheFileAtOnce) {
    GameData* data = GameData::GetInstance();
    data->Gold(12);
    data->Money(2.5f);
    data->BestScore(340);
    data->TotalChipValue(64);
    data->AudioValue(false);
    data->VibrationValue(false);
    data->IsNature(false);

    // A second connection to the same file sees every value while the first is still open.
    auto other = engine::KeyValueStore::Open(folder.File("store.sqlite"));
    EXPECT_EQ(other->GetInt("GoldKey"), 12);
    EXPECT_EQ(other->GetFloat("MoneyKey"), 2.5f);
    EXPECT_EQ(other->GetInt("BestScoreKey"), 340);
    EXPECT_EQ(other->GetInt("TotalChipValueKey"), 64);
    EXPECT_EQ(other->GetString("AudioValueKey"), "off");
    EXPECT_EQ(other->GetString("VibrationValueKey"), "off");
    EXPECT_EQ(other->GetString("IsNatureKey"), "n");
    EXPECT_FALSE(data->AudioValue()) << "switches are read back from the store";
}

// Runs the sqlite3 tool in a process of its own, so the answer comes from the file and not from
// this process's open store. Error output is merged in, which makes a failed query show up in the
// comparison. The query sits in double quotes for the shell, so it may use single quotes but no
// double ones. The answer keeps its line end.
std::string SqliteCommand(const std::string& file, const std::string& query) {
    const std::string command = "sqlite3 '" + file + "' \"" + query + "\" 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

TEST_F(GameDataTest, AWrittenValueIsInTheFileWhileRunningAndSurvivesKill) {
    const std::string file = folder.File("killed.sqlite");
    // The pipe tells the parent when the child's write has returned; without it the query could
    // come too early.
    int written[2];
    ASSERT_EQ(::pipe(written), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens the file itself after the fork, as an SQLite connection must not be
        // carried into a forked process.
        engine::Preferences::OpenFile(file);
        GameData::GetInstance()->BestScore(4096);
        char done = 1;
        (void)!::write(written[1], &done, 1);
        ::pause();  // killed here, with the store still open
        ::_exit(0);
    }
    char done = 0;
    ASSERT_EQ(::read(written[0], &done, 1), 1);
    EXPECT_EQ(SqliteCommand(file, "SELECT value FROM entries WHERE key='BestScoreKey'"), "4096\n")
        << "visible to another process while the game runs";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL cannot be caught, so the child ran no closing code: the value has to be there from
    // the write alone.
    auto reopened = engine::KeyValueStore::Open(file);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("BestScoreKey"), 4096);
}

// Stored values come through Init unchanged, while the score of 50 and the goal chip of 128 fall
// back to 0 and 2.
TEST_F(GameDataTest, RunValuesStartAfreshWhateverIsStored) {
    Store().SetInt("BestScoreKey", 99);
    Store().SetInt("TotalChipValueKey", 256);
    GameData* data = GameData::GetInstance();
    data->CurrentScore(50);
    data->CurrentGoalChipValue(128);
    data->Init();
    EXPECT_EQ(data->BestScore(), 99);
    EXPECT_EQ(data->TotalChipValue(), 256);
    EXPECT_EQ(data->CurrentScore(), 0);
    EXPECT_EQ(data->CurrentGoalChipValue(), 2);
    EXPECT_EQ(data->itemRadii.size(), 10u) << "the chip list is built anew, not appended";
}

// Written by another tool or by hand, under any kind: a best score that is an integer exactly
// is read as it, and kept over a lower one; one the game cannot read is kept in the file with
// one warning, and play starts from 0.
TEST_F(GameDataTest, AStoredBestScoreIsReadAsTheIntegerItHoldsOrKeptWithAWarning) {
    const std::string file = folder.File("store.sqlite");
    struct Case {
        const char* kind;
        const char* value;
        std::int32_t reads;  // 0: unreadable
    };
    // 3000000000 is past the int32 range and 12.5 is not whole, so both are unreadable, while
    // 5000.0 and the text '5000' are exactly 5000.
    const Case cases[] = {{"1", "3000000000", 0}, {"1", "-3000000000", 0},  {"1", "12.5", 0},
                          {"2", "5000.0", 5000},  {"3", "'5000'", 5000},    {"9", "5000", 5000},
                          {"3", "'lots'", 0},     {"9", "'5000 points'", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        // Creates the entry, since the UPDATE below changes an existing row and adds none.
        Store().SetInt("BestScoreKey", 1);
        SqliteCommand(file, std::string("UPDATE entries SET kind = ") + c.kind +
                                ", value = " + c.value + " WHERE key='BestScoreKey'");
        const std::string stored =
            SqliteCommand(file, "SELECT value FROM entries WHERE key='BestScoreKey'");
        engine::LogCapture log;
        GameData* data = GameData::GetInstance();
        data->Init();
        EXPECT_EQ(data->BestScore(), c.reads);
        data->BestScore(250);
        EXPECT_EQ(data->BestScore(), std::max(c.reads, 250));
        // With an unreadable entry the 250 is not in the file, and a reload must not lose it: the
        // larger of 0 and 250 is still expected. With 5000 stored, 250 changes nothing.
        data->ReloadBestScore();
        EXPECT_EQ(data->BestScore(), std::max(c.reads, 250));
        EXPECT_EQ(SqliteCommand(file, "SELECT value FROM entries WHERE key='BestScoreKey'"), stored)
            << "a lower score never goes over it";
        // Counted over the load, the lower score and the reload together, so the warning must not
        // be repeated.
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), c.reads ? 0u : 1u);
        engine::Preferences::OpenFile(file);
    }
}

}  // namespace
