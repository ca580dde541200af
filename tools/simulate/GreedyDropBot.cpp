/*
 * Picks a drop position from the resting chips alone, with no randomness or state between calls. A
 * chip of equal value decides at once; otherwise each column is scored by the pile top the held
 * chip would meet there, and the lowest wins.
 */
#include "tools/simulate/GreedyDropBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

float GreedyDropBot::ChooseX(const BoardChip& held, const std::vector<BoardChip>& resting,
                             float halfWidth) {
    if (const BoardChip* match = HighestOfValue(held.value, resting)) return match->centre.x;
    return LowestColumn(held.radius, resting, halfWidth);
}

const BoardChip* GreedyDropBot::HighestOfValue(std::int32_t value,
                                               const std::vector<BoardChip>& resting) {
    const BoardChip* highest = nullptr;
    // The strict comparison keeps the first of several matches at the same height.
    for (const BoardChip& chip : resting)
        if (chip.value == value && (!highest || chip.centre.y > highest->centre.y)) highest = &chip;
    return highest;
}

float GreedyDropBot::LowestColumn(float radius, const std::vector<BoardChip>& resting,
                                  float halfWidth) {
    // Keeps the chip's edge inside the walls. A chip wider than the container gets reach 0, which
    // puts every column at the middle.
    const float reach = std::max(halfWidth - radius, 0.0f);
    float bestX = 0;
    float bestTop = std::numeric_limits<float>::infinity();
    for (int column = 0; column < kColumns; ++column) {
        // With half width 5 and radius 1, reach is 4 and the columns run from -4 to 4 in steps of
        // 0.8.
        const float x = -reach + 2 * reach * static_cast<float>(column) / (kColumns - 1);
        const float top = PileTop(x, radius, resting);
        // Columns open to the floor all score -infinity and compare equal, so in an empty
        // container the middle column, x = 0, wins.
        if (top < bestTop || (top == bestTop && std::abs(x) < std::abs(bestX))) {
            bestTop = top;
            bestX = x;
        }
    }
    return bestX;
}

float GreedyDropBot::PileTop(float x, float radius, const std::vector<BoardChip>& resting) {
    float top = 0;
    bool met = false;
    for (const BoardChip& chip : resting) {
        // Chips that would only touch edge to edge do not count as being in the way.
        if (std::abs(chip.centre.x - x) >= chip.radius + radius) continue;
        const float chipTop = chip.centre.y + chip.radius;
        // The first chip met replaces the initial 0 instead of competing with it, so a pile lying
        // wholly below y = 0 keeps its negative top.
        top = met ? std::max(top, chipTop) : chipTop;
        met = true;
    }
    return met ? top : -std::numeric_limits<float>::infinity();
}
