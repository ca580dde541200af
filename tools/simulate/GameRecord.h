#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What one simulated game came to.
struct GameRecord {
    std::int64_t score = 0;
    std::int32_t drops = 0;
    // Game time from the play panel's opening to the end.
    double seconds = 0;
    std::int32_t highestChip = 0;
    // Merges by the value of the two chips that merged.
    std::map<std::int32_t, std::int64_t> merges;
    // Ended by the game itself rather than by a limit of the simulator.
    bool gameOver = false;
    // Game overs answered with YES, and the drops taken after the first of them.
    std::int32_t continues = 0;
    std::int32_t dropsAfterContinue = 0;
    // Chips that left the container (EscapeCounter), each counted once.
    std::int32_t escaped = 0;
    // The limit that ended a game the game itself did not end: "drops" or "seconds"; empty
    // after a game over.
    std::string limit;
};

// A record as one line of text and back, for handing it from a worker process to the parent;
// nullopt for text that is not a record.
std::string Serialize(const GameRecord& record);
std::optional<GameRecord> ParseGameRecord(std::string_view text);
