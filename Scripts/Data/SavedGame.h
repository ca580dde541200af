#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Data/GameTally.h"

// One chip of a saved game, as the physics left it. Its place is in the container's layout
// units, 0 at the centre; the angle is its turn about z in radians.
struct SavedChip {
    std::int32_t value = 2;
    float x = 0;
    float y = 0;
    float angle = 0;
    float vx = 0;
    float vy = 0;
    // Radians per second about z.
    float spin = 0;
    // Seconds since its drop while it may still absorb (it is still the hit chip); none for a
    // resting chip.
    std::optional<float> sinceDrop;
    // The dead-line clock (the chip's `deadTime`).
    float deadTime = 0;

    friend bool operator==(const SavedChip&, const SavedChip&) = default;
};

// A game in progress, everything needed to pick it up where it was.
struct SavedGame {
    std::int32_t score = 0;
    std::int32_t goalChip = 2;
    // The reward of the merge that last moved the goal on, as the top bar shows it.
    std::int32_t goalReward = 0;
    // The value of the last merge, which the next chip's draw is keyed by.
    std::int32_t lastMerged = 2;
    bool continueUsed = false;
    // The best score of the games before this one, which the game races, and whether it has
    // passed it ("NEW BEST!" has shown): the banner comes once a game, resumed or not. No best
    // in a save from before they were saved: the stored best stands in, as it did then.
    std::optional<std::int32_t> bestBefore;
    bool newBestShown = false;
    // The chip held at the top, waiting to be dropped; none between a drop and the next one.
    std::optional<SavedChip> held;
    // The value of the chip after the held one, already drawn and shown; none before it is.
    std::optional<std::int32_t> next;
    std::vector<SavedChip> chips;
    // Drops, merges, the longest chain, the highest chip and the time played so far; all 0 in a
    // save from before they were saved.
    GameTally tally;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};
