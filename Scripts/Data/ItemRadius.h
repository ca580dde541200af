#pragma once

#include <cstdint>

// One step of the chip table: its diameter in layout units and its value, which also names
// its sprite.
struct ItemRadius {
    float size = 0;
    std::int32_t chipValue = 0;
};
