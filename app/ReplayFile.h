#pragma once

#include <optional>
#include <string>

#include "Valtrane/Framework/Tool/Replay.h"
#include "app/CommandLine.h"

// Replay files on the program's side: reading one, writing the run's, and the options that
// play one.
class ReplayFile {
public:
    // The replay in the file, or nullopt with one line that names the file and what is wrong.
    static std::optional<Replay> Read(const std::string& path, std::string& error);
    // Writes the run recorded so far; false, with an error line, when the file cannot be.
    static bool WriteRecording(const std::string& path, const Options& options);
    static bool Write(const std::string& path, const Replay& replay);
    // The options of the recorded run (seed, screen) over those asked for; a replay plays no
    // script and keeps no store of the player's.
    static Options OptionsFor(const Replay& replay, const Options& asked);
};
