/*
 * Draws uniform numbers from two separate generators, one for the game and one for cosmetics.
 * Integers and floats alike come from Below, which may step its generator more than once per draw.
 * Adding, dropping or reordering a game draw therefore changes the ones after it for the same
 * seed.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937_64& GameGenerator() {
    static std::mt19937_64 generator(0x7457b4e1u);  // process-wide, seeded by the program
    return generator;
}

std::mt19937_64& CosmeticGenerator() {
    static std::mt19937_64 generator(0x3c0f9a27u);  // process-wide, never seeded again
    return generator;
}

// A uniform draw in [0, span) without modulo bias.
std::uint64_t Below(std::mt19937_64& generator, std::uint64_t span) {
    // The largest multiple of span that fits; draws from there up are thrown away. Were the top
    // value 10 and span 3, limit would be 9, and 0 to 8 give each remainder three times. Span must
    // not be 0.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = generator();
    while (draw >= limit);
    return draw % span;
}

std::uint64_t Below(std::uint64_t span) {
    return Below(GameGenerator(), span);
}

float Unit(std::mt19937_64& generator) {
    // 24 random bits spread over [0, 1], both ends reachable.
    return static_cast<float>(Below(generator, 1u << 24 | 1u)) / static_cast<float>(1u << 24);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    GameGenerator().seed(seed);
}

int Random::Range(int a, int b) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    // Takes no draw, so the stream does not advance; a span of 0 would also divide by zero in
    // Below.
    if (low == high) return low;
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(std::int64_t{high} - low)));
}

// Unlike Range, equal bounds still use up a draw.
int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    return min + static_cast<int>(Below(static_cast<std::uint64_t>(std::int64_t{max} - min + 1)));
}

float Random::Value() {
    return Unit(GameGenerator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::CosmeticValue() {
    return Unit(CosmeticGenerator());
}

float Random::CosmeticRange(float min, float max) {
    return min + (max - min) * CosmeticValue();
}

}  // namespace engine
