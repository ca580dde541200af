#pragma once

#include <cstdint>
#include <map>

#include "Scripts/Data/ConfigItem.h"

// The goal table: records by the chip value they belong to ("maxChip").
struct InstanceData {
    std::map<std::int32_t, ConfigItem> configData;

    // The record of a chip value; false when there is none.
    bool TryGetValue(std::int32_t chipValue, ConfigItem& item) const {
        auto it = configData.find(chipValue);
        if (it == configData.end()) return false;
        item = it->second;
        return true;
    }
};
