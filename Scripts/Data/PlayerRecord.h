#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The player's record over every game on a store: what the STATS panel shows.
struct PlayerRecord {
    // Games that came to their end (a refused or spent continue), each once.
    std::int32_t gamesPlayed = 0;
    // The biggest chip any merge made; 0 before the first merge.
    std::int32_t highestChip = 0;
    std::int32_t totalMerges = 0;
    // The final scores of the last games, oldest first, at most LastScoresKept.
    std::vector<std::int32_t> lastScores;

    static constexpr std::size_t LastScoresKept = 20;

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};
