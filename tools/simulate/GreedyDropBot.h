#pragma once

#include "tools/simulate/DropBot.h"

// Aims straight above the highest resting chip of the held chip's value, hoping for a merge;
// without one it aims at the lowest of a row of evenly spaced columns (the top of the chips a
// dropped chip would meet there), so that the pile grows evenly. Ties go to the column nearest
// the middle.
class GreedyDropBot : public DropBot {
public:
    static constexpr int kColumns = 11;

    float ChooseX(const BoardChip& held, const std::vector<BoardChip>& resting,
                  float halfWidth) override;

private:
    static const BoardChip* HighestOfValue(std::int32_t value,
                                           const std::vector<BoardChip>& resting);
    static float LowestColumn(float radius, const std::vector<BoardChip>& resting, float halfWidth);
    // The top of the chips a chip of this radius falling at x would meet; -infinity when it
    // would fall to the floor.
    static float PileTop(float x, float radius, const std::vector<BoardChip>& resting);
};
