#pragma once

#include <cstdint>

namespace engine {

// The engine's random generators: two streams, each with its own generator and seed. The
// game's stream (Seed, Range, RangeInclusive, Value) serves only what decides a game, so that
// a seed replays it. The cosmetic stream (the Cosmetic draws) serves effects, sounds and
// whatever a setting or the window changes, so that none of those shifts the game's draws.
// The same seed gives the same draws on every platform (the generator and the bounded draws
// are our own, not the standard library's distributions). Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // A uniform integer from the smaller bound up to, but not including, the larger one;
    // equal bounds give that value.
    static int Range(int a, int b);
    // A uniform integer from min to max, both included.
    static int RangeInclusive(int min, int max);
    // A uniform float in [min, max].
    static float Range(float min, float max);
    // A uniform float in [0, 1].
    static float Value();

    // A uniform float in [0, 1] from the cosmetic stream.
    static float CosmeticValue();
    // A uniform float in [min, max] from the cosmetic stream.
    static float CosmeticRange(float min, float max);
};

}  // namespace engine
