// tumbrelix_chip_colours: checks that the chips' main colours can be told apart under normal
// vision, protanopia, deuteranopia and tritanopia. With --self-check it checks the check:
// CIEDE2000 against published reference pairs, and the former palette must fail.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

#include "../src/ChipColourCheck.h"

namespace {

using colour_vision::Lab;

// Prints the closest pair for each vision, then the verdict. The "too close" mark uses the same
// minimum as the verdict, so a failing palette shows which pair caused it.
bool report(const char* name, std::span<const ChipColour> palette) {
    const bool ok = ChipColourCheck::passes(palette);
    std::printf("%s palette (closest two values, CIEDE2000, at least %.0f needed):\n", name,
                ChipColourCheck::kMinimumDistance);
    for (const auto& pair : ChipColourCheck::closestPairs(palette))
        std::printf("  %-14s %4d and %-4d %6.2f%s\n", colour_vision::nameOf(pair.vision),
                    pair.first, pair.second, pair.distance,
                    pair.distance < ChipColourCheck::kMinimumDistance ? "  too close" : "");
    std::printf("  %s\n", ok ? "passes" : "fails");
    return ok;
}

// Pairs from Sharma, Wu and Dalal's test data for CIEDE2000.
bool referenceDistancesHold() {
    struct Case {
        Lab first, second;
        double distance;
    };
    constexpr Case kCases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    bool ok = true;
    for (const Case& c : kCases) {
        // The distance must not depend on the order of the two colours, so each pair is measured
        // both ways; a mistake in the hue handling may show up in one direction only.
        const double got = colour_vision::ciede2000(c.first, c.second);
        const double back = colour_vision::ciede2000(c.second, c.first);
        // The references have four decimals, so the tolerance is half a unit of the last one:
        // 2.04254 would match 2.0425, 2.04260 would not.
        if (std::abs(got - c.distance) > 5e-5 || std::abs(back - c.distance) > 5e-5) {
            std::printf("CIEDE2000 gives %.4f (%.4f reversed), the reference %.4f\n", got, back,
                        c.distance);
            ok = false;
        }
    }
    std::printf("CIEDE2000 reference pairs: %s\n", ok ? "match" : "DO NOT MATCH");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--self-check") == 0) {
        // The result is negated because this palette has to fail. Both reports run before the &&
        // below, so both are printed whatever their outcome.
        const bool formerFails = !report("Former", kFormerChipColours);
        const bool currentPasses = report("Current", kChipColours);
        // The distance check comes first in the condition, so it also runs when a palette gives
        // the wrong result.
        return referenceDistancesHold() && formerFails && currentPasses ? 0 : 1;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--self-check]\n", argv[0]);
        // Exit code 2 marks wrong usage, apart from 1 for a failed check.
        return 2;
    }
    return report("Chip", kChipColours) ? 0 : 1;
}
