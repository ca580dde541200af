/*
 * Decides whether a saved game is one that play could have reached, by a chain of separate tests
 * that stops at the first failure. The chain holds the goal, reward, score and last merge to the
 * goal and chip tables, then the chips to the container's area, to the spacing of drops and to
 * each other's bodies. Each test returns true without touching `problem`, or fills it with the one
 * reason and returns false. Nothing is stored between calls; the tables are read afresh through
 * ConfigData and ChipTable.
 */
#include "Scripts/Data/PlayableGame.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <numeric>

#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/ConfigData.h"
#include "Scripts/Data/Tunables.h"

namespace {

// A merge asks for the next hit chip 0.5 s after its drop, which comes 0.1 s later: no two
// drops are nearer in time, and no chip is held while one is nearer its drop.
constexpr float kDropsApart = 0.5f;
// What a game starts with.
constexpr std::int32_t kFirstGoal = 2;
constexpr std::int32_t kFirstReward = 0;

// Keeps six significant digits, for messages alone: 564000 prints whole, 1234567 as 1.23457e+06.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The chips' values are the table's: the store reads no other and play makes no other.
float SizeOf(std::int32_t value) {
    // A value outside the table gets size 0, so it adds no area; the caller must have checked chip
    // values beforehand.
    const ChipStep* step = ChipTable::Find(value);
    return step ? static_cast<float>(step->size) : 0;
}

// The records a merge moves the goal on with, as Util::GetChip does.
bool AdvancesTheGoal(const ConfigItem& item) {
    return item.goalMin >= 1 && item.goalMax >= 1;
}

template <class Test>
bool AnyRecord(Test test) {
    for (const auto& [chipValue, item] : ConfigData::GetInstance()->instanceData().configData)
        if (test(item)) return true;
    return false;
}

// Every score is a sum of the table's rewards, so a multiple of their greatest common divisor
// (or the 32-bit limit the score stops at).
bool IsAScoreOfTheTable(std::int32_t score) {
    // gcd(0, n) is n, so 0 is the neutral start: rewards of 4 and 6 give 2, and a score of 7 is
    // refused. A divisor still 0 means no reward but 0, and then just a score of 0 or the limit
    // passes.
    std::int32_t divisor = 0;
    for (const auto& [chipValue, item] : ConfigData::GetInstance()->instanceData().configData)
        divisor = std::gcd(divisor, std::abs(ChipTable::Reward(item)));
    if (score == 0 || score == std::numeric_limits<std::int32_t>::max()) return true;
    return divisor > 0 && score % divisor == 0;
}

bool CheckTableValues(const SavedGame& game, std::string& problem) {
    if (!ChipTable::Contains(game.lastMerged)) {
        problem = "\"lastMerged\" " + std::to_string(game.lastMerged) + " is no chip value";
        return false;
    }
    // A fresh game's goal need not appear in any record, so it is let through before the search;
    // the same holds for the first reward below.
    if (game.goalChip != kFirstGoal && !AnyRecord([&](const ConfigItem& item) {
            return AdvancesTheGoal(item) && item.goal == game.goalChip;
        })) {
        problem = "\"goalChip\" " + std::to_string(game.goalChip) + " is no goal of the goal table";
        return false;
    }
    if (game.goalReward != kFirstReward && !AnyRecord([&](const ConfigItem& item) {
            return AdvancesTheGoal(item) && ChipTable::Reward(item) == game.goalReward;
        })) {
        problem =
            "\"goalReward\" " + std::to_string(game.goalReward) + " is no reward of the goal table";
        return false;
    }
    if (!IsAScoreOfTheTable(game.score)) {
        problem = "\"score\" " + std::to_string(game.score) + " is no sum of the table's rewards";
        return false;
    }
    return true;
}

double AreaOf(const SavedChip& chip) {
    // The table's size is a diameter: size 100 gives radius 50 and an area of about 7854.
    const double radius = SizeOf(chip.value) / 2.0;
    return std::numbers::pi * radius * radius;
}

bool CheckTheChipsFit(const SavedGame& game, std::string& problem) {
    // 600 wide by 940 high, 564000 square units. The sum of areas ignores gaps and overlaps, so
    // this is a coarse bound that says nothing of where the chips lie.
    constexpr double kRoom = 2.0 * PlayableGame::ContainerHalfWidth *
                             (PlayableGame::ContainerTop - PlayableGame::ContainerFloor);
    double area = game.held ? AreaOf(*game.held) : 0;
    for (const SavedChip& chip : game.chips) area += AreaOf(chip);
    if (area <= kRoom) return true;
    problem = std::to_string(game.chips.size()) + " chips cover " + Number(area) +
              " square units, more than the container's " + Number(kRoom);
    return false;
}

bool CheckNoneSunk(const SavedGame& game, std::string& problem) {
    const std::vector<SavedChip>& chips = game.chips;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const float size = SizeOf(chips[i].value);
        // Starting at i + 1 takes each pair once and never sets a chip against itself.
        for (std::size_t j = i + 1; j < chips.size(); ++j) {
            const float other = SizeOf(chips[j].value);
            const double apart =
                std::hypot(double{chips[i].x} - chips[j].x, double{chips[i].y} - chips[j].y);
            // Touching circles have centres half the sum of their diameters apart. Sizes 100 and
            // 60 with centres 70 apart are 80 - 70 = 10 deep; chips clear of each other give a
            // negative depth and pass. The limit scales with the smaller chip of the two.
            const double depth = (size + other) / 2.0 - apart;
            if (depth <= Tunables::DeepestShare * std::min(size, other)) continue;
            problem = "chips " + std::to_string(i) + " and " + std::to_string(j) + " lie " +
                      Number(depth) + " units inside each other";
            return false;
        }
    }
    return true;
}

bool CheckTheDrops(const SavedGame& game, std::string& problem) {
    const std::vector<SavedChip>& chips = game.chips;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        // A resting chip has no drop time and takes no part in either test.
        if (!chips[i].sinceDrop) continue;
        const float since = *chips[i].sinceDrop;
        if (game.held && since < kDropsApart) {
            problem = "chip " + std::to_string(i) + " is " + Number(since) +
                      " s into its drop with the next chip already held";
            return false;
        }
        for (std::size_t j = i + 1; j < chips.size(); ++j) {
            // Times of 0.2 and 0.6 s are 0.4 apart and refused; 0.3 and 0.9 pass. The absolute
            // difference makes the order of the list irrelevant.
            if (!chips[j].sinceDrop || std::abs(*chips[j].sinceDrop - since) >= kDropsApart)
                continue;
            problem = "chips " + std::to_string(i) + " and " + std::to_string(j) + " are " +
                      Number(since) + " and " + Number(*chips[j].sinceDrop) +
                      " s into their drops, which come at least " + Number(kDropsApart) +
                      " s apart";
            return false;
        }
    }
    return true;
}

}  // namespace

bool PlayableGame::Check(const SavedGame& game, std::string& problem) {
    // The order settles which reason is reported when several tests would fail.
    return CheckTableValues(game, problem) && CheckTheChipsFit(game, problem) &&
           CheckTheDrops(game, problem) && CheckNoneSunk(game, problem);
}
