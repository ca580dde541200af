/*
 * Folds the records of finished games into one line of JSON. One pass over the games gathers the
 * counts, the best score and copies of the continued games; the spreads then go over the records
 * again, one figure at a time. The ordered JSON type keeps keys in the order they are added, so
 * that order is the order of the output.
 */
#include "tools/simulate/SimulationSummary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/simulate/FigureSpread.h"

namespace {

using Json = nlohmann::ordered_json;

// Halves round away from zero: 0.125 becomes 12.5, then 13, and comes out as 0.13.
double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

Json SpreadJson(const std::vector<GameRecord>& games,
                const std::function<double(const GameRecord&)>& figure) {
    std::vector<double> figures;
    for (const GameRecord& game : games) figures.push_back(figure(game));
    // The list is empty when no game was continued, so Of must accept one without figures.
    const FigureSpread spread = FigureSpread::Of(std::move(figures));
    return {{"mean", Hundredths(spread.mean)},
            {"median", Hundredths(spread.median)},
            {"p90", Hundredths(spread.p90)}};
}

// Keys are chip values in ascending order.
template <class Count>
Json ByChipValue(const std::map<std::int32_t, Count>& counts) {
    // Starting from an object makes an empty map print as {} and not as null.
    Json json = Json::object();
    // The map walks its keys as numbers, so 2 comes before 16, which sorting them as text would
    // reverse.
    for (const auto& [value, count] : counts) json[std::to_string(value)] = count;
    return json;
}

}  // namespace

std::string SimulationSummary(const SimulationSetup& setup, const std::vector<GameRecord>& games) {
    std::map<std::int32_t, int> highest;
    std::map<std::int32_t, std::int64_t> merges;
    int gameOvers = 0;
    std::map<std::string, int> limits{{"drops", 0}, {"seconds", 0}};
    int escaped = 0;
    int gamesWithEscapes = 0;
    std::vector<GameRecord> continued;
    std::int64_t bestScore = 0;
    for (const GameRecord& game : games) {
        bestScore = std::max(bestScore, game.score);
        ++highest[game.highestChip];
        for (const auto& [value, count] : game.merges) merges[value] += count;
        gameOvers += game.gameOver ? 1 : 0;
        // The limit is read only for games without a game over, as the simulator names one only
        // for those.
        if (!game.gameOver) ++limits[game.limit];
        escaped += game.escaped;
        gamesWithEscapes += game.escaped > 0 ? 1 : 0;
        // Kept apart so that the zeros of games never continued don't pull down the spread of
        // drops after a continue.
        if (game.continues > 0) continued.push_back(game);
    }
    Json score = SpreadJson(games, [](const GameRecord& g) { return double(g.score); });
    // Added after the spread as a whole number, so it is not rounded.
    score["best"] = bestScore;
    const Json summary = {
        {"games", games.size()},
        {"seed", setup.seed},
        {"bot", setup.bot},
        {"limits",
         {{"drops", setup.limits.maxDrops},
          {"seconds", setup.limits.maxSeconds},
          {"continues", setup.limits.continues}}},
        {"score", score},
        {"drops", SpreadJson(games, [](const GameRecord& g) { return double(g.drops); })},
        {"seconds", SpreadJson(games, [](const GameRecord& g) { return g.seconds; })},
        {"highestChip", ByChipValue(highest)},
        {"merges", ByChipValue(merges)},
        {"endings",
         {{"gameOver", gameOvers},
          {"limit", int(games.size()) - gameOvers},
          {"byLimit", {{"drops", limits["drops"]}, {"seconds", limits["seconds"]}}}}},
        {"escaped", {{"chips", escaped}, {"games", gamesWithEscapes}}},
        {"continued",
         {{"games", continued.size()},
          {"dropsAfter",
           SpreadJson(continued,
                      [](const GameRecord& g) { return double(g.dropsAfterContinue); })}}},
    };
    return summary.dump();
}
