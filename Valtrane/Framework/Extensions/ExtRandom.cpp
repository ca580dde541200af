/*
 * Draws from the engine's generator; the float form sorts its bounds first, so (5, 2) is passed on
 * as (2, 5).
 */
#include "Valtrane/Framework/Extensions/ExtRandom.h"

#include <algorithm>

#include "engine/platform/Random.h"

std::int32_t ExtRandom::ToRandom(std::int32_t value1, std::int32_t value2, bool inclusive) {
    if (inclusive) return engine::Random::RangeInclusive(value1, value2);
    return engine::Random::Range(value1, value2);
}

float ExtRandom::ToRandom(float value1, float value2) {
    return engine::Random::Range(std::min(value1, value2), std::max(value1, value2));
}
