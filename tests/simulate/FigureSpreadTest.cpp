/*
 * Feeds small tables of figures to FigureSpread::Of and compares mean, median and 90th percentile
 * with values worked out by hand, including an empty table, which gives zeros.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tools/simulate/FigureSpread.h"

namespace {

struct SpreadCase {
    std::vector<double> figures;
    double mean, median, p90;
    friend void PrintTo(const SpreadCase& c, std::ostream* out) {
        *out << c.figures.size() << " figures";
    }
};

class FigureSpreadTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(FigureSpreadTest, MeanMedianAndNinetiethPercentile) {
    const SpreadCase& c = GetParam();
    const FigureSpread spread = FigureSpread::Of(c.figures);
    EXPECT_DOUBLE_EQ(spread.mean, c.mean);
    EXPECT_DOUBLE_EQ(spread.median, c.median);
    EXPECT_DOUBLE_EQ(spread.p90, c.p90);
}

// The percentile interpolates between sorted neighbours at position 0.9 * (n - 1): for {5, 5, 5,
// 100} that is 2.7, so 5 + 0.7 * 95 = 71.5. With eleven figures it is exactly 9, the last zero.
INSTANTIATE_TEST_SUITE_P(
    SmallTables, FigureSpreadTest,
    ::testing::Values(SpreadCase{{}, 0, 0, 0}, SpreadCase{{7}, 7, 7, 7},
                      SpreadCase{{2, 1}, 1.5, 1.5, 1.9}, SpreadCase{{3, 1, 2}, 2, 2, 2.8},
                      SpreadCase{{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5.5, 5.5, 9.1},
                      SpreadCase{{5, 5, 5, 100}, 28.75, 5, 71.5},
                      SpreadCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000}, 1000.0 / 11, 0, 0}));

}  // namespace
