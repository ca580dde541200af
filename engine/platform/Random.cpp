/*
 * Draws every value from one process-wide Mersenne Twister. The public draws all go through Below,
 * which may take several raw numbers for one result.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0x7457b4e1u);  // process-wide, seeded by the program
    return generator;
}

// A uniform draw in [0, span) without modulo bias.
std::uint64_t Below(std::uint64_t span) {
    // The largest multiple of span that fits; draws from it upwards are repeated. For span 10,
    // UINT64_MAX ends in 5, so the top six values are rejected. A span of 0 would divide by zero.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = Generator()();
    while (draw >= limit);
    return draw % span;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int a, int b) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    // Avoids a span of 0 and leaves the generator where it was.
    if (low == high) return low;
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(std::int64_t{high} - low)));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    return min + static_cast<int>(Below(static_cast<std::uint64_t>(std::int64_t{max} - min + 1)));
}

float Random::Value() {
    // 24 random bits spread over [0, 1], both ends reachable.
    return static_cast<float>(Below(1u << 24 | 1u)) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
