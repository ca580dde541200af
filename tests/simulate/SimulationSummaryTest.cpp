/*
 * Checks the JSON text that SimulationSummary makes from a list of game records, and the text form
 * in which a single record travels. The summary tests build small games with Game() and compare
 * totals, spreads and endings with figures worked out by hand. They parse the summary first,
 * except where the order of keys matters, which only the raw text shows. The record test sends one
 * game through Serialize and ParseGameRecord, then offers texts that must be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tools/simulate/GameRecord.h"
#include "tools/simulate/SimulationSummary.h"

namespace {

using nlohmann::json;

// A game that did not end by itself ended at the drop limit unless `limit` says otherwise.
GameRecord Game(std::int64_t score, std::int32_t drops, double seconds, std::int32_t highest,
                std::map<std::int32_t, std::int64_t> merges, bool gameOver,
                std::int32_t dropsAfterContinue = -1, std::int32_t escaped = 0,
                std::string limit = "drops") {
    // -1 stands for a game that was never continued, while 0 is a continue with no drop after it.
    // The values below are matched to the fields of GameRecord by position, so their order must
    // follow the struct.
    const std::int32_t continues = dropsAfterContinue >= 0 ? 1 : 0;
    return {score,
            drops,
            seconds,
            highest,
            std::move(merges),
            gameOver,
            continues,
            std::max(dropsAfterContinue, 0),
            escaped,
            gameOver ? "" : std::move(limit)};
}

TEST(SimulationSummaryTest, SpreadsHistogramsTotalsAndEndings) {
    const std::vector<GameRecord> games = {
        Game(100, 10, 7.5, 64, {{2, 5}, {4, 2}}, true, 4),
        Game(300, 30, 22.25, 128, {{2, 7}, {64, 1}}, false, 0),
        Game(200, 20, 15, 64, {}, true),
    };
    const json summary = json::parse(SimulationSummary({42, "greedy", {50, 600, 1}}, games));
    EXPECT_EQ(summary["games"], 3);
    EXPECT_EQ(summary["seed"], 42);
    EXPECT_EQ(summary["bot"], "greedy");
    EXPECT_EQ(summary["limits"], json({{"drops", 50}, {"seconds", 600.0}, {"continues", 1}}));
    // The 90th percentile is interpolated: among three sorted scores it lies at 0.9 * 2 = 1.8, so
    // 200 + 0.8 * 100 = 280.
    EXPECT_EQ(summary["score"],
              json({{"mean", 200.0}, {"median", 200.0}, {"p90", 280.0}, {"best", 300}}));
    EXPECT_EQ(summary["drops"], json({{"mean", 20.0}, {"median", 20.0}, {"p90", 28.0}}));
    // 44.75 / 3 = 14.9166...
    EXPECT_EQ(summary["seconds"]["mean"], 14.92) << "rounded to hundredths";
    EXPECT_EQ(summary["highestChip"], json({{"64", 2}, {"128", 1}}));
    // Counts are added up by chip value over the games: 5 + 7 = 12 for the 2s.
    EXPECT_EQ(summary["merges"], json({{"2", 12}, {"4", 2}, {"64", 1}}));
    // A limit that ended no game is still listed, with 0.
    EXPECT_EQ(summary["endings"],
              json({{"gameOver", 2}, {"limit", 1}, {"byLimit", {{"drops", 1}, {"seconds", 0}}}}));
    EXPECT_EQ(summary["escaped"], json({{"chips", 0}, {"games", 0}}));
    EXPECT_EQ(summary["continued"]["games"], 2) << "a continue with no drop after it counts";
    // Only 4 and 0 enter, giving a p90 of 0.9 * 4 = 3.6. Counting the third game as 0 would pull
    // the mean down to 1.33.
    EXPECT_EQ(summary["continued"]["dropsAfter"],
              json({{"mean", 2.0}, {"median", 2.0}, {"p90", 3.6}}))
        << "over the continued games only";
}

TEST(SimulationSummaryTest, CountsEscapedChipsAndTheGamesTheyWereInAndWhichLimitEndedAGame) {
    const std::vector<GameRecord> games = {
        Game(100, 10, 1800, 64, {}, false, -1, 2, "seconds"),
        Game(100, 10, 60, 64, {}, true, -1, 1),
        Game(100, 2000, 1500, 64, {}, false),
        Game(100, 10, 60, 64, {}, true),
    };
    const json summary = json::parse(SimulationSummary({1, "wall", {}}, games));
    // 2 + 1 chips: the second game counts too, although it ended by game over and not by a limit.
    EXPECT_EQ(summary["escaped"], json({{"chips", 3}, {"games", 2}}));
    EXPECT_EQ(summary["endings"]["limit"], 2);
    // The third game names no limit and so gets the default, drops.
    EXPECT_EQ(summary["endings"]["byLimit"], json({{"drops", 1}, {"seconds", 1}}));
}

TEST(SimulationSummaryTest, ChipValuesAreListedInNumericOrder) {
    const std::string summary = SimulationSummary(
        {1, "random", {}}, {Game(0, 1, 1, 1024, {{1024, 1}, {16, 1}, {128, 1}}, true)});
    // Searched in the text, since parsing into nlohmann's json sorts keys as strings and would
    // give 1024, 128, 16 whatever the order was.
    EXPECT_NE(summary.find(R"("merges":{"16":1,"128":1,"1024":1})"), std::string::npos) << summary;
}

TEST(GameRecordTest, SurvivesTheTripThroughTextAndRefusesOtherText) {
    // A third has no finite decimal form, so the seconds come back equal only if enough digits are
    // written.
    const GameRecord sent =
        Game(1234, 56, 1.0 / 3, 256, {{2, 9}, {256, 1}}, false, 7, 3, "seconds");
    const std::optional<GameRecord> received = ParseGameRecord(Serialize(sent));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->score, sent.score);
    EXPECT_EQ(received->drops, sent.drops);
    EXPECT_EQ(received->seconds, sent.seconds) << "exactly, so that summaries do not drift";
    EXPECT_EQ(received->highestChip, sent.highestChip);
    EXPECT_EQ(received->merges, sent.merges);
    EXPECT_EQ(received->gameOver, sent.gameOver);
    EXPECT_EQ(received->continues, 1);
    EXPECT_EQ(received->dropsAfterContinue, 7);
    EXPECT_EQ(received->escaped, 3);
    EXPECT_EQ(received->limit, "seconds");
    std::string nested = Serialize(sent);
    // Put in before the last character, so the text keeps its closing brace and is refused for the
    // added member with its 100 nested arrays, not for being cut short.
    nested.insert(nested.size() - 1, R"(,"x":)" + std::string(100, '[') + std::string(100, ']'));
    // An object with only a score is refused too: absent fields are not filled in with defaults.
    for (const std::string& text : {std::string(""), std::string("not json"),
                                    std::string("{\"score\":1}"), std::string("[1,2]"), nested})
        EXPECT_FALSE(ParseGameRecord(text)) << text;
}

}  // namespace
