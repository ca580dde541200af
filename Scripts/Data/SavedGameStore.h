#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Data/InstanceData.h"
#include "Scripts/Data/SavedGame.h"

// The game in progress in the key-value store, under "SavedGameKey", as a JSON text that
// carries its form's version and a hash of the goal table it was played with: a game saved
// under another table would draw its chips by weights that are no longer there.
class SavedGameStore {
public:
    static constexpr int Version = 1;
    static inline const std::string SavedGameKey = "SavedGameKey";

    // Writes the game over the one saved before, unless Load would refuse it: then one error
    // line names the number it would refuse or what no play makes, and the game saved before
    // stays.
    static void Save(const SavedGame& game);
    // Room for the text of a game of that many chips, so that saving one takes no allocation.
    static void Reserve(std::size_t chips);
    // The saved game, or none: none saved, or one that cannot be picked up (damaged, of
    // another version or goal table), which is reported in one warning line and left alone.
    static std::optional<SavedGame> Load();
    // Whether a game is saved, readable or not.
    static bool Exists();
    // Forgets the saved game.
    static void Clear();

    static std::string Encode(const SavedGame& game, std::string_view goalTable);
    // The same text into `text`, which keeps its room from one save to the next.
    static void EncodeInto(std::string& text, const SavedGame& game, std::string_view goalTable);
    // The game, or none with `problem` saying why it cannot be picked up: damaged, of another
    // version or goal table, or beyond what play makes (PlayableGame).
    static std::optional<SavedGame> Decode(std::string_view text, std::string_view goalTable,
                                           std::string& problem);
    // A digest of every record of the table, as 16 hex digits.
    static std::string GoalTableHash(const InstanceData& table);
};
