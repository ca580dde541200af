#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/simulate/GameRecord.h"
#include "tools/simulate/PlayLimits.h"

// What a simulation was asked to do, repeated at the head of its summary.
struct SimulationSetup {
    std::uint64_t seed = 0;
    std::string bot;
    PlayLimits limits;
};

// The balance simulator's summary of its games (in game order) as one JSON text: the setup,
// the spread of scores, drops and seconds per game, how many games reached each highest chip,
// the merges per chip value over all games, how the games ended (by game over, or by which
// limit), the chips that left the container and in how many games, and how many games were
// continued with the spread of their drops after the continue. Means and percentiles are
// rounded to hundredths.
std::string SimulationSummary(const SimulationSetup& setup, const std::vector<GameRecord>& games);
