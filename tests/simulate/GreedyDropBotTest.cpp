/*
 * Gives the greedy bot one held chip and a resting board per case, and checks the x it chooses
 * against a position worked out from the chips' places and radii.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/simulate/GreedyDropBot.h"

namespace {

constexpr float kHalfWidth = 300;

struct GreedyCase {
    std::string name;
    BoardChip held;
    std::vector<BoardChip> resting;
    float x;
    friend void PrintTo(const GreedyCase& c, std::ostream* out) { *out << c.name; }
};

class GreedyDropBotTest : public ::testing::TestWithParam<GreedyCase> {};

TEST_P(GreedyDropBotTest, AimsAtTheHighestEqualChipElseTheLowestColumn) {
    GreedyDropBot bot;
    const GreedyCase& c = GetParam();
    EXPECT_FLOAT_EQ(bot.ChooseX(c.held, c.resting, kHalfWidth), c.x);
}

// Columns of a chip of radius 50 stand every 50 units from -250 to 250.
const BoardChip kHeld4{4, {0, 400}, 50};

// An equal chip is aimed at by its own x, here -130, which is no column. At 150 the held chip just
// touches the 8 chip: 110 apart, radii 50 + 60. In the last case 100 is the column nearest the
// middle that clears the 16 chip (250 apart, radii sum 210), leaving the 32 chip's top at -190
// instead of -140.
INSTANTIATE_TEST_SUITE_P(
    Boards, GreedyDropBotTest,
    ::testing::Values(
        GreedyCase{"EmptyContainerTheMiddle", kHeld4, {}, 0},
        GreedyCase{"AnEqualChip", kHeld4, {{2, {0, -400}, 40}, {4, {-130, -400}, 50}}, -130},
        GreedyCase{"TheHigherOfTwoEqualChips",
                   kHeld4,
                   {{4, {200, -400}, 50}, {4, {-100, -300}, 50}, {8, {0, -100}, 60}},
                   -100},
        GreedyCase{"NoEqualChipTheFreeColumnNearestTheMiddle",
                   kHeld4,
                   {{2, {-200, -400}, 150}, {8, {40, -400}, 60}},
                   150},
        GreedyCase{"NoFreeColumnTheLowestPile",
                   kHeld4,
                   {{16, {-150, -300}, 160}, {32, {150, -350}, 160}, {2, {260, -440}, 40}},
                   100}),
    [](const auto& info) { return info.param.name; });

}  // namespace
