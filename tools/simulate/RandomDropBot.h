#pragma once

#include <cstdint>

#include "tools/simulate/DropBot.h"

// Drops at a uniformly random x across the container's inner width; the game keeps the chip
// inside the walls.
class RandomDropBot : public DropBot {
public:
    explicit RandomDropBot(std::uint64_t seed) : state_(seed) {}

    float ChooseX(const BoardChip& held, const std::vector<BoardChip>& resting,
                  float halfWidth) override;

private:
    // A uniform draw in [0, 1).
    double NextUnit();

    std::uint64_t state_;
};
