#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Data/PlayerRecord.h"

// The player's record in the key-value store, an entry a figure, each written as it changes so
// that a kill loses nothing. A damaged entry (of another kind, negative, not a chip, a list
// that does not parse or is too long) is one warning line naming its key and reads as empty; the
// next change writes over it.
class PlayerRecordStore {
public:
    static inline const std::string GamesPlayedKey = "GamesPlayedKey";
    static inline const std::string HighestChipKey = "HighestChipKey";
    static inline const std::string TotalMergesKey = "TotalMergesKey";
    // The last scores as decimal numbers apart by commas, oldest first.
    static inline const std::string LastScoresKey = "LastScoresKey";

    static PlayerRecord Load();
    // A game has ended with this score: one game more, its score the last of the list.
    static void AddGame(std::int32_t score);
    // A merge made a chip of this value.
    static void AddMerge(std::int32_t chipValue);
    // Forgets the whole record.
    static void Clear();
};
