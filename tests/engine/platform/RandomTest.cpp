#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"

namespace {

// The game's draws after a seed: integers, inclusive integers and floats, as the game mixes them.
std::vector<float> GameDraws(bool cosmeticBetween) {
    engine::Random::Seed(42);
    std::vector<float> draws;
    for (int i = 0; i < 30; ++i) {
        if (cosmeticBetween) {
            for (int j = 0; j < i % 4; ++j) engine::Random::CosmeticValue();
            engine::Random::CosmeticRange(260, 520);
        }
        draws.push_back(static_cast<float>(engine::Random::RangeInclusive(0, 4)));
        draws.push_back(static_cast<float>(engine::Random::Range(0, 1000)));
        draws.push_back(engine::Random::Range(-0.5f, 0.5f));
    }
    return draws;
}

TEST(RandomTest, CosmeticDrawsLeaveTheGameStreamAsItWas) {
    EXPECT_EQ(GameDraws(true), GameDraws(false));
}

}  // namespace
