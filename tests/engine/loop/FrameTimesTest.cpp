/*
 * Checks the percentiles of recent frame durations and the limited window they are taken from.
 */
#include "engine/loop/FrameTimes.h"

#include <gtest/gtest.h>

using engine::FrameTimes;

TEST(FrameTimes, PercentilesTakeTheNearestRank) {
    FrameTimes times;
    EXPECT_EQ(times.Median(), 0) << "nothing kept yet";
    // Added longest first, so the answers are right only if the values are ranked. A percent of
    // 99.5 rounds up to rank 100, and percents outside 0 to 100 give the shortest or longest
    // duration.
    for (int ms = 100; ms >= 1; --ms) times.Add(ms);
    struct Case {
        double percent;
        double expected;
    };
    for (const Case& c : {Case{50, 50}, Case{99, 99}, Case{100, 100}, Case{0, 1}, Case{1, 1},
                          Case{99.5, 100}, Case{-5, 1}, Case{250, 100}})
        EXPECT_EQ(times.Percentile(c.percent), c.expected) << c.percent << "%";
}

TEST(FrameTimes, KeepsOnlyTheLatestWindow) {
    FrameTimes times(4);
    for (double ms : {100.0, 100.0, 1.0, 2.0, 3.0, 4.0}) times.Add(ms);
    EXPECT_EQ(times.Count(), 4u);
    EXPECT_EQ(times.Percentile(100), 4) << "the two long frames have left the window";
    EXPECT_EQ(times.Median(), 2);
    // The window held 1, 2, 3, 4; adding 50 pushes out the 1 and leaves 2 as the shortest.
    times.Add(50);
    EXPECT_EQ(times.Percentile(100), 50);
    EXPECT_EQ(times.Percentile(0), 2) << "the oldest kept duration went first";
}
