#include "tools/simulate/RandomDropBot.h"

float RandomDropBot::ChooseX(const BoardChip&, const std::vector<BoardChip>&, float halfWidth) {
    return static_cast<float>((NextUnit() * 2 - 1) * halfWidth);
}

double RandomDropBot::NextUnit() {
    // SplitMix64: the same sequence on every platform, unlike the standard distributions.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}
