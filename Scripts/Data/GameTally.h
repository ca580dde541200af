#pragma once

#include <algorithm>
#include <cstdint>

// What one game has done, for the summary at its end; saved with the game, so that a resumed
// game goes on counting.
struct GameTally {
    std::int32_t drops = 0;
    std::int32_t merges = 0;
    // The most merges of one drop.
    std::int32_t longestChain = 0;
    // The highest chip the container held when last looked at: chips leave it only by a merge,
    // which makes a higher one, or by a continue, which looks first.
    std::int32_t highestChip = 0;
    // Game time played before the play panel took the game up (0 for a fresh game): a resumed
    // game counts the time of its save and none of the time it lay saved.
    float seconds = 0;

    // A merge that is the `chain`th of its drop.
    void Merged(std::int32_t chain) {
        ++merges;
        longestChain = std::max(longestChain, chain);
    }

    friend bool operator==(const GameTally&, const GameTally&) = default;
};
