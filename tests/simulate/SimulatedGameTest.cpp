/*
 * Plays whole games from the launch scene with a bot that drops at listed places, and checks the
 * returned GameRecord. Each test compares the record with two other witnesses: what the bot noted
 * each time it was asked for a place, and the panel or game data still there once the game has
 * returned. The limits passed in are a number of drops and a number of seconds, and the tests
 * cover a game ended by either one and a game that ends by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "Scripts/Data/GameData.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Scripts/Launch/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "tests/support/PlayTest.h"
#include "tools/simulate/SimulatedGame.h"

namespace {

// Drops at fixed places in turn and keeps what it was shown.
class PlacesBot : public DropBot {
public:
    // The list must not be empty: ChooseX takes a remainder by its size.
    explicit PlacesBot(std::vector<float> places) : places_(std::move(places)) {}

    // Both records grow by one entry a call, so helds.size() counts how often the bot was asked,
    // which can be more than the drops that were made.
    float ChooseX(const BoardChip& held, const std::vector<BoardChip>& resting, float) override {
        helds.push_back(held);
        restingCounts.push_back(resting.size());
        // The held chip is already pushed, hence the - 1. With two places, the third call gives 2
        // % 2 = 0, the first place again.
        return places_[(helds.size() - 1) % places_.size()];
    }

    std::vector<BoardChip> helds;
    std::vector<std::size_t> restingCounts;

private:
    std::vector<float> places_;
};

// The same draw weights (chip value -> weight) whatever was merged last.
std::string GoalTable(const std::map<int, int>& weights) {
    std::string record = R"("goal":4,"goalMin":100,"goalMax":1)";
    // Writes a key for each of the ten powers of two, with 0 for a chip that the map leaves out. A
    // map key that is not one of these is ignored.
    for (int chip = 2; chip <= 1024; chip *= 2)
        record += ",\"" + std::to_string(chip) +
                  "\":" + std::to_string(weights.contains(chip) ? weights.at(chip) : 0);
    std::string table;
    for (int chip = 2; chip <= 1024; chip *= 2)
        table += (table.empty() ? "[" : ",") + std::string(R"({"maxChip":)") +
                 std::to_string(chip) + "," + record + "}";
    return table + "]";
}

class SimulatedGameTest : public testing_support::PlayTest {
protected:
    GameRecord PlayFromLaunch(DropBot& bot, PlayLimits limits) {
        // EXPECT, because googletest's ASSERT macros return without a value and so cannot stand in
        // a function that returns a record.
        EXPECT_TRUE(engine::SceneManager::Load(StartScene));
        return PlaySimulatedGame(bot, limits);
    }
    GameingPanel* Panel() { return Find<GameingPanel>(); }
};

TEST_F(SimulatedGameTest, TheDropLandsWhereTheBotAimed) {
    PlacesBot bot({-200});
    const GameRecord game = PlayFromLaunch(bot, {1, 600});
    EXPECT_EQ(game.drops, 1);
    // Must stop the test on failure, as the next line reads the first entry.
    ASSERT_EQ(bot.helds.size(), 1u);
    EXPECT_EQ(bot.restingCounts[0], 5u) << "the starting chips, the held chip left out";
    GameingPanel* play = Panel();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->HoldsChip()) << "the chip was released";
    EXPECT_NEAR(play->HitChip()->AimX(), -200, 0.5);
}

TEST_F(SimulatedGameTest, AGameStoppedByTheDropLimitReportsWhatHappened) {
    PlacesBot bot({-240, -120, 0, 120, 240});
    const GameRecord game = PlayFromLaunch(bot, {12, 600});
    EXPECT_EQ(game.drops, 12);
    EXPECT_FALSE(game.gameOver);
    EXPECT_EQ(bot.helds.size(), 12u) << "every drop was taken at the first try";
    EXPECT_GT(game.seconds, 12 * 0.6) << "a drop waits half a second and a tenth";
    EXPECT_EQ(game.score, GameData::GetInstance()->CurrentScore());
    const std::vector<std::int32_t> chips = Panel()->ChipValues();
    // Not an equality: the record covers the whole game, the panel only the chips left at its end.
    EXPECT_GE(game.highestChip, *std::max_element(chips.begin(), chips.end()));
    const std::int64_t merges =
        std::accumulate(game.merges.begin(), game.merges.end(), std::int64_t{0},
                        [](std::int64_t sum, const auto& entry) { return sum + entry.second; });
    // Five starting chips and twelve drops: with 4 merges, 13 chips are left.
    EXPECT_EQ(static_cast<std::int64_t>(chips.size()), 5 + 12 - merges)
        << "each merge takes one chip away";
}

TEST_F(SimulatedGameTest, AGameThatRunsOutOfTimeWithAChipInHandEndsAtTheLimit) {
    // Too short for the first release: the chip is still held when the time is up.
    PlacesBot bot({0});
    const GameRecord game = PlayFromLaunch(bot, {2000, 0.05});
    EXPECT_EQ(game.drops, 0);
    EXPECT_FALSE(game.gameOver) << "counted under the limit";
    EXPECT_NEAR(game.seconds, 0.05, 0.02);
    // The bot was asked once although no drop was counted.
    EXPECT_EQ(bot.helds.size(), 1u) << "no drop is tried after the time is up";
}

TEST_F(SimulatedGameTest, BigChipsOfFiveValuesFillTheContainerUntilGameOver) {
    // Written before the scene is loaded, so that the game starts with this table.
    WriteGoalTable(GoalTable({{64, 1000}, {128, 1000}, {256, 1000}, {512, 1000}, {1024, 1000}}));
    PlacesBot bot({-200, 200, 0});
    const GameRecord game = PlayFromLaunch(bot, {200, 600});
    EXPECT_TRUE(game.gameOver);
    // Fewer drops than the limit allows, so the full container ended the game.
    EXPECT_LT(game.drops, 200);
    EXPECT_TRUE(Panel()->IsGameOver());
    for (const BoardChip& held : bot.helds) EXPECT_GE(held.value, 64) << "from the mod's table";
    EXPECT_GE(game.highestChip, 64);
}

}  // namespace
