#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Valtrane/Framework/Tool/Replay.h"

// The run's replay as it is made, the best game's replay saved in the store, and a replay asked
// to be watched. A run is recorded from its first tick: its replay holds what the store held of
// the game then (the best score, the last merged value, the mode and the saved game), the seed
// and the screen, and so plays the same run again anywhere.
class Replays {
public:
    static inline const std::string BestReplayKey = "BestReplayKey";

    // Notes the store and the screen and keeps the input from the next tick on.
    static void StartRecording(std::optional<std::uint64_t> seed);
    static bool Recording();
    // The run so far; `frames` is the headless run's length for its closing line.
    static Replay Recorded(std::optional<long long> frames = std::nullopt);
    // Ticks recorded so far: where a game that begins now begins.
    static std::uint32_t Now();

    // Why a replay cannot play here (another version or goal table); empty when it can.
    static std::string WhyUnplayable(const Replay& replay);
    // Refuses a replay of another version or goal table, with the reason; otherwise the store
    // holds what the recorded run's did and its input plays from the next tick.
    static bool Play(const Replay& replay, std::string& error);

    // Saves the run so far in the store as the best game's replay, to be watched from `from`.
    static void SaveBest(std::uint32_t from);
    static std::optional<Replay> Best();

    // A replay the player asked to watch, for the program's loop to take.
    static void AskToWatch(Replay replay);
    static std::optional<Replay> TakeAskedToWatch();

    // The goal table's hash, as saved games carry it: its numbers decide the game, not its
    // text's layout.
    static std::string GoalsHash();
};
