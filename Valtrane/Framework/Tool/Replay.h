#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputTimeline.h"

// A run as a replay: what decides it besides the player (the version, the goal table, the
// seed, the screen, what the store held of the game when the run began) and the player's
// input, tick by tick. The same replay plays the same run on any machine and at any frame rate.
struct Replay {
    // The first line of every replay, with the format's number.
    static constexpr std::string_view kHeading = "tumbrelix replay 1";

    std::string version;
    // FNV-1a 64 of the goal table's text, in hex.
    std::string goals;
    // The seed of the game's random draws; none: the engine's own.
    std::optional<std::uint64_t> seed;
    int width = 0;
    int height = 0;
    // The recorded headless run's length in sixtieths of a second, for its closing line.
    std::optional<long long> frames;
    // The tick at which the game worth watching begins (a viewer goes there at once).
    std::optional<std::uint32_t> from;
    // Keys of the store that decide the game, as JSON values (a number or a text).
    std::vector<std::pair<std::string, std::string>> store;
    engine::InputTimeline input;

    std::string ToText() const;
    // The replay, or nullopt with one line that says what is wrong.
    static std::optional<Replay> Parse(std::string_view text, std::string& error);
};
