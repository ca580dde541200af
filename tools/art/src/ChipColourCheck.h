#pragma once

#include <span>
#include <vector>

#include "ChipColours.h"
#include "ColourVision.h"

// Whether chips can be told apart by colour: for each vision, the two values whose main
// colours look closest, in CIEDE2000.
namespace ChipColourCheck {

// A difference of 10 reads as two distinct colours at a glance, even on a small chip.
inline constexpr double kMinimumDistance = 10;

struct ClosestPair {
    colour_vision::Vision vision;
    int first;
    int second;
    double distance;
};

// One entry per vision of colour_vision::kVisions, in that order.
std::vector<ClosestPair> closestPairs(std::span<const ChipColour> palette);
bool passes(std::span<const ChipColour> palette);

}  // namespace ChipColourCheck
