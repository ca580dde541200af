#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Replay.h"

// Replays on the program's side: reading and writing them, and a run that records one or plays
// one back.
class ReplayFile {
public:
    // The replay in the file, or nullopt with one line that names the file and what is wrong.
    static std::optional<Replay> Read(const std::string& path, std::string& error);
    // The options of the recorded run (seed, screen) over those asked for; a replay plays no
    // script and keeps no store of the player's.
    static Options OptionsFor(const Replay& replay, const Options& asked);
    // Once the game is started: a replay of another version or goal table is refused with the
    // reason; otherwise the store holds what the recorded run's did and the input plays.
    static bool Start(const Replay& replay, std::string& error);

    // Notes what the store holds of the game and keeps the input from the next tick on.
    static void StartRecording();
    // Writes the run recorded so far; false, with an error line, when the file cannot be.
    static bool WriteRecording(const std::string& path, const Options& options);
    // The run recorded so far, as a replay.
    static Replay Recorded(const Options& options);

    // FNV-1a 64 of the goal table's text, in hex; empty without one.
    static std::string GoalsHash();
};
