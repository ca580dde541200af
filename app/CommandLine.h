#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/simulate/DropBot.h"
#include "tools/simulate/PlayLimits.h"

// What the player or a tool asked for on the command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // Clear the player's progress after asking, instead of playing.
    bool reset = false;
    // Sixtieths of a second of frames to run before exiting; none: until the window closes.
    std::optional<long long> frames;
    // Headless frames a second: the same run in frames of another length.
    int hz = 60;
    // Where the run's replay is written at exit.
    std::optional<std::string> record;
    // A replay to play back instead of the player's input.
    std::optional<std::string> replay;
    // Searched before the built-in resource folder.
    std::optional<std::string> resources;
    // The key-value store file; none: the per-user preference folder.
    std::optional<std::string> store;
    std::optional<std::uint64_t> seed;
    // Scripted touches for headless runs and tests.
    std::optional<std::string> script;
    // A PNG of the last frame, written at exit.
    std::optional<std::string> screenshot;
    // The headless screen in pixels.
    int width = 720;
    int height = 1280;
    // The window's size in points; none: as it was last left.
    std::optional<std::pair<int, int>> window;
    // The time service's address.
    std::optional<std::string> timeUrl;
};

// What `tumbrelix simulate` was asked for: the balance simulator.
struct SimulateOptions {
    bool help = false;
    int games = 0;  // asked for, 1 or more
    std::uint64_t seed = 1;
    // A goal table used instead of the shipped one.
    std::optional<std::string> config;
    // Worker processes; none: one per core. Never more than the games.
    std::optional<int> threads;
    // A folder that each game's replay is written into.
    std::optional<std::string> replays;
    DropBotKind bot = DropBotKind::Greedy;
    int maxDrops = PlayLimits{}.maxDrops;
    int continues = PlayLimits{}.continues;
};

// The outcome of reading the arguments: options, or a message for a mistake. `simulate` is
// set when the first argument is the simulate command, whose options follow it.
struct ParsedCommandLine {
    Options options;
    std::optional<SimulateOptions> simulate;
    std::string error;  // empty when the arguments are fine
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();
std::string SimulateUsageText();
