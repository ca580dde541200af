#pragma once

#include <cstdint>

// One step of the chip table (ChipTable) in the form gameplay indexes: its diameter in layout
// units and its value.
struct ItemRadius {
    float size = 0;
    std::int32_t chipValue = 0;
};
