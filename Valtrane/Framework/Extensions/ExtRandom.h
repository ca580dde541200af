#pragma once

#include <cstdint>

// Random numbers between two bounds given in either order, from the engine's shared generator.
class ExtRandom {
public:
    // From the smaller bound to the larger, which is included only when inclusive is true;
    // equal bounds give that value either way.
    static std::int32_t ToRandom(std::int32_t value1, std::int32_t value2, bool inclusive = true);
    // From the smaller bound to the larger, both included.
    static float ToRandom(float value1, float value2);
};
