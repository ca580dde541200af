#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One record of the goal table.
struct ConfigItem {
    // The weights for the next hit chip, one a step of the chip table in its order (ChipTable
    // names each one's member); shared by every copy of the record and never changed after
    // loading.
    std::shared_ptr<const std::vector<std::int32_t>> list;
    // Chip value that becomes the goal chip when a chip of this record's value merges.
    std::int32_t goal = 0;
    // Reward of a merge of this record's value, in hundredths of a score point.
    std::int32_t goalMin = 0;
    // A goal advances only while this is 1 or more.
    std::int32_t goalMax = 0;
};
