/*
 * Steps a 64-bit state once per draw and mixes it, so equal seeds and equal call order give equal
 * values.
 */
#include "Random.h"

namespace audiogen {

double Random::uniform() {
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, giving values from 0 up to but not including 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

double Random::bipolar() {
    return uniform() * 2.0 - 1.0;
}

double Random::around(double center, double spread) {
    return center + bipolar() * spread;
}

}  // namespace audiogen
