/*
 * Simulates how each pair of chip colours looks under each vision, measures the difference and
 * keeps the smallest; a palette passes when no vision falls below the minimum.
 */
#include "ChipColourCheck.h"

#include <algorithm>
#include <limits>

namespace ChipColourCheck {

std::vector<ClosestPair> closestPairs(std::span<const ChipColour> palette) {
    using namespace colour_vision;
    std::vector<ClosestPair> result;
    for (Vision vision : kVisions) {
        // With fewer than two chips the distance stays infinite, so such a palette passes.
        ClosestPair closest{vision, 0, 0, std::numeric_limits<double>::infinity()};
        for (std::size_t i = 0; i < palette.size(); ++i)
            for (std::size_t j = i + 1; j < palette.size(); ++j) {
                const double distance =
                    ciede2000(labOf(simulate(linearOf(palette[i].rgb), vision)),
                              labOf(simulate(linearOf(palette[j].rgb), vision)));
                // The strict comparison keeps the first pair on a tie.
                if (distance < closest.distance)
                    closest = {vision, palette[i].value, palette[j].value, distance};
            }
        result.push_back(closest);
    }
    return result;
}

bool passes(std::span<const ChipColour> palette) {
    const std::vector<ClosestPair> pairs = closestPairs(palette);
    return std::all_of(pairs.begin(), pairs.end(),
                       [](const ClosestPair& pair) { return pair.distance >= kMinimumDistance; });
}

}  // namespace ChipColourCheck
