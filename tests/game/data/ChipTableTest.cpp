/*
 * Checks the fixed list of chip rows from four sides: lookup by value against lookup by step, the
 * result of merging two equal chips, the order and uniqueness of the rows themselves, and the
 * reward worked out of a goal record. Lookup cases carry the expected step as an optional, so one
 * loop covers hits and misses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "Scripts/Data/ChipTable.h"
#include "Scripts/Data/ConfigItem.h"

namespace {

TEST(ChipTableTest, LooksUpValuesBothWaysAndSaysSoOnAMiss) {
    struct Case {
        std::int32_t value;
        std::optional<std::int32_t> step;
        std::int32_t size;
    };
    const Case cases[] = {
        {2, 0, 85},
        {4, 1, 85},
        {128, 6, 120},
        {512, 8, 140},
        {1024, 9, 150},
        // Values that are no chip's: below, between, past the top, and the extremes.
        {0, std::nullopt, 0},
        {3, std::nullopt, 0},
        {-2, std::nullopt, 0},
        {2048, std::nullopt, 0},
        {std::numeric_limits<std::int32_t>::min(), std::nullopt, 0},
        {std::numeric_limits<std::int32_t>::max(), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ChipTable::StepOf(c.value), c.step);
        EXPECT_EQ(ChipTable::Contains(c.value), c.step.has_value());
        const ChipStep* row = ChipTable::Find(c.value);
        ASSERT_EQ(row != nullptr, c.step.has_value());
        // A miss ends here: its step is empty, and the next line dereferences it.
        if (!row) continue;
        // Addresses are compared, not contents: both lookups have to lead to the one row in the
        // table, not to a copy.
        EXPECT_EQ(row, &ChipTable::At(*c.step));
        EXPECT_EQ(row->value, c.value);
        EXPECT_EQ(row->size, c.size);
    }
}

// A merge can come to nothing in two ways that callers must tell apart: a value off the table,
// such as 3, gives no result at all, while 1024 gives a result that stays 1024 with a null row to
// grow into.
TEST(ChipTableTest, AMergeMakesTheNextStepAndTheTopStaysTheTop) {
    struct Case {
        std::int32_t value;
        std::optional<std::int32_t> merged;
        std::int32_t grownSize;  // 0: nothing to grow into
    };
    const Case cases[] = {
        {2, 4, 85},      {8, 16, 95},          {512, 1024, 150},
        {1024, 1024, 0}, {3, std::nullopt, 0}, {0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<ChipMerge> merge = ChipTable::AfterMerge(c.value);
        ASSERT_EQ(merge.has_value(), c.merged.has_value());
        if (!merge) continue;
        EXPECT_EQ(merge->merged, *c.merged);
        ASSERT_EQ(merge->grown != nullptr, c.grownSize != 0);
        if (!merge->grown) continue;
        EXPECT_EQ(merge->grown->value, *c.merged);
        EXPECT_EQ(merge->grown->size, c.grownSize);
    }
}

// Lookups by value stop at the first row of a value, and a merge grows a chip up the rows:
// a value twice or out of order would make steps that no chip reaches.
TEST(ChipTableTest, RowsRiseAndNameTheirSpritesAndWeightsOnce) {
    std::set<std::string_view> names;
    for (std::int32_t step = 0; step <= ChipTable::TopStep; ++step) {
        const ChipStep& row = ChipTable::At(step);
        SCOPED_TRACE(row.value);
        if (step > 0) {
            EXPECT_EQ(row.value, 2 * ChipTable::At(step - 1).value) << "equal chips merge";
            EXPECT_GE(row.size, ChipTable::At(step - 1).size);
        }
        EXPECT_EQ(row.weight, std::to_string(row.value)) << "the goal table's member";
        // One set takes the names of both kinds, so an icon may not reuse a body's name either.
        for (std::string_view name : {row.icon, row.body}) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

// -150 gives -1 where rounding down would give -2, and 99 gives 0 where rounding to the nearest
// would give 1.
TEST(ChipTableTest, ARewardIsTheRecordsHundredthsTruncatedTowardZero) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {250, 2}, {99, 0}, {100, 1}, {0, 0}, {-150, -1}, {-99, 0},
    };
    for (const auto& [hundredths, points] : cases) {
        ConfigItem record;
        record.goalMin = hundredths;
        EXPECT_EQ(ChipTable::Reward(record), points) << hundredths;
    }
}

}  // namespace
