/*
 * Turns the argument list into options for one of two modes, the game itself or "simulate", and
 * builds the help text of each. Each mode has one table whose rows join an option's spellings, the
 * placeholder for its value, its help lines and a function that checks the value and stores it.
 * Parsing and help both use that table, so a new row serves both. A row's function returns an
 * empty string when it took the value, otherwise the error sentence for the user.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>

#include "app/OptionTable.h"
#include "engine/platform/FileKind.h"

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    // The number must fill the whole text: "60x", " 60" and "+60" all fail, and so does a value
    // that does not fit Number. For an unsigned Number "-1" fails too instead of wrapping round.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A switch that sets `flag`.
template <class Target>
auto Sets(bool Target::*flag) {
    // The member pointer is captured by value and applied to whichever target is passed in, so one
    // helper serves both Options and SimulateOptions. The text argument is there only to fit the
    // signature the table's rows share.
    return [flag](Target& target, const std::string&) -> std::string {
        target.*flag = true;
        return {};
    };
}

// A value kept as it is.
template <class Target>
auto Keeps(std::optional<std::string> Target::*field) {
    return [field](Target& target, const std::string& v) -> std::string {
        target.*field = v;
        return {};
    };
}

// A folder that exists, for `name`.
template <class Target>
auto KeepsFolder(const std::string& name, std::optional<std::string> Target::*field) {
    // The name is copied into the function because the tables are static and outlive the argument
    // this helper was called with. The same holds for KeepsFile.
    return [name, field](Target& o, const std::string& v) -> std::string {
        std::error_code error;
        // The overload with an error code answers false where the path cannot be examined, instead
        // of throwing, so such a path gets the same message as a missing folder.
        if (!std::filesystem::is_directory(v, error))
            return name + " takes a folder that exists, not '" + v + "'";
        o.*field = v;
        return {};
    };
}

// A file name for `name`: not empty, and a regular file if anything is there. A FIFO would hang
// the program, a device or folder be read as nothing or refuse the write only at exit.
auto KeepsFile(const std::string& name, std::optional<std::string> Options::*field) {
    return [name, field](Options& o, const std::string& v) -> std::string {
        if (v.empty()) return name + " takes a file name, not an empty one";
        if (std::string kind = engine::NonFileKind(v); !kind.empty())
            return name + " takes a regular file, but '" + v + "' is " + kind;
        o.*field = v;
        return {};
    };
}

std::string ReadSeed(const std::string& v, std::uint64_t& seed) {
    if (!ParseNumber(v, seed)) return "--seed takes a whole number, not '" + v + "'";
    return {};
}

// A whole number from `least` to `most` for `name`, which counts `what`.
std::string ReadCount(const std::string& name, const std::string& what, const std::string& v,
                      int least, int most, int& count) {
    // The number is written to count before its range is checked, so a refused value can remain
    // there. A caller whose option must stay unset after an error reads into a local first, as
    // --threads does.
    if (!ParseNumber(v, count) || count < least || count > most)
        return name + " takes a whole number of " + what + ", " + std::to_string(least) + " to " +
               std::to_string(most) + ", not '" + v + "'";
    return {};
}

// WIDTHxHEIGHT, each 16 to 8192, for `name`, counted in `unit`.
std::string ReadSize(const std::string& name, const std::string& unit, const std::string& v,
                     int& width, int& height) {
    // Splits at the first 'x': "720x1280" gives 720 and 1280, while "720x1280x2" fails because
    // "1280x2" is not a number. Both sides go into locals, so width and height change together or
    // not at all.
    const std::size_t x = v.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
        !ParseNumber(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
        return name + " takes WIDTHxHEIGHT in " + unit + " (16 to 8192), not '" + v + "'";
    width = w;
    height = h;
    return {};
}

const OptionTable<Options>& GameOptions() {
    using O = Options;
    // Built on the first call and kept for the rest of the run; later calls, for parsing or for
    // help, get the same table.
    static const OptionTable<O> table = {
        {{"--headless"}, "", {"run without a window or sound device"}, Sets(&O::headless)},
        {{"--frames"},
         "N",
         {"run N frames of 1/60 s, then exit"},
         [](O& o, const std::string& v) -> std::string {
             // Zero is accepted and stored, which keeps "run no frames" apart from an option that
             // was not given.
             long long frames = 0;
             if (!ParseNumber(v, frames) || frames < 0)
                 return "--frames takes a whole number of frames, 0 or more, not '" + v + "'";
             o.frames = frames;
             return {};
         }},
        {{"--hz"},
         "N",
         {"headless: play the frames at N a second (default 60); the",
          "run still lasts --frames sixtieths of a second"},
         [](O& o, const std::string& v) {
             return ReadCount("--hz", "frames a second", v, 10, 1000, o.hz);
         }},
        {{"--record"},
         "FILE",
         {"write the run's replay to FILE at exit"},
         KeepsFile("--record", &O::record)},
        {{"--replay"},
         "FILE",
         {"play a replay back: headless it ends as the recorded run did;",
          "in a window Space pauses, 1, 2 and 4 set the speed"},
         KeepsFile("--replay", &O::replay)},
        {{"--resources"},
         "DIR",
         {"look for assets in DIR before the built-in ones"},
         KeepsFolder("--resources", &O::resources)},
        {{"--store"},
         "FILE",
         {"keep the player's state in FILE", "(default: a file in the per-user preference folder)"},
         [](O& o, const std::string& v) -> std::string {
             if (v.empty()) return "--store takes a file name, not an empty one";
             o.store = v;
             return {};
         }},
        {{"--seed"},
         "S",
         {"seed the random draws, for repeatable runs"},
         [](O& o, const std::string& v) {
             // Read into a local so that a bad seed leaves o.seed as it was. The simulate table
             // writes straight into its field, which is a plain number there.
             std::uint64_t seed = 0;
             std::string error = ReadSeed(v, seed);
             if (error.empty()) o.seed = seed;
             return error;
         }},
        {{"--script"},
         "FILE",
         {"play scripted touches (headless runs and tests)"},
         KeepsFile("--script", &O::script)},
        {{"--screenshot"},
         "PNG",
         {"write a picture of the last frame at exit"},
         KeepsFile("--screenshot", &O::screenshot)},
        {{"--size"},
         "WxH",
         {"the headless screen in pixels (default 720x1280)"},
         [](O& o, const std::string& v) {
             return ReadSize("--size", "pixels", v, o.width, o.height);
         }},
        {{"--window"},
         "WxH",
         {"the window's size in points (default: as it was left,", "at first 450x800)"},
         [](O& o, const std::string& v) {
             // The window's size is set as a pair, and only when both numbers passed; until then
             // the option keeps its earlier state.
             int width = 0, height = 0;
             std::string error = ReadSize("--window", "points", v, width, height);
             if (error.empty()) o.window = {width, height};
             return error;
         }},
        {{"--reset"},
         "",
         {"clear the best score and the game in progress, after",
          "a yes on the terminal, then exit"},
         Sets(&O::reset)},
        {{"--time-url"},
         "URL",
         {"the address of the time service"},
         [](O& o, const std::string& v) -> std::string {
             // Only the lower-case scheme at the start is checked here; the rest of the address is
             // stored as typed.
             if (!v.starts_with("http://") && !v.starts_with("https://"))
                 return "--time-url takes an http:// or https:// address, not '" + v + "'";
             o.timeUrl = v;
             return {};
         }},
        {{"--version"}, "", {"print the version and exit"}, Sets(&O::version)},
        {{"-h", "--help"}, "", {"print this help and exit"}, Sets(&O::help)},
    };
    return table;
}

// Stays below the factor 1000003 in the --seed help, so by that rule neighbouring seeds share no
// game seed: S = 1 reaches at most 2000003, and S = 2 starts no lower than 2000006. Raising the
// limit past the factor would let them overlap.
constexpr int kMostGames = 1'000'000;
constexpr int kMostProcesses = 1024;
// Limits both --max-drops and --continues.
constexpr int kMostDrops = 100'000;

const OptionTable<SimulateOptions>& SimulateOptionTable() {
    using O = SimulateOptions;
    // The default shown for --max-drops is taken from PlayLimits{} while the table is built, so
    // the help follows that struct; the other defaults in the help are typed by hand and must be
    // changed along with the fields they describe.
    static const OptionTable<O> table = {
        {{"--games"},
         "N",
         {"how many games to play (1 or more)"},
         [](O& o, const std::string& v) {
             return ReadCount("--games", "games", v, 1, kMostGames, o.games);
         }},
        {{"--seed"},
         "S",
         {"game i is seeded with S * 1000003 + i (default 1)"},
         [](O& o, const std::string& v) { return ReadSeed(v, o.seed); }},
        {{"--config"},
         "FILE",
         {"use this goal table instead of the shipped one"},
         Keeps(&O::config)},
        {{"--threads"},
         "K",
         {"worker processes (default: one per core, at most N)"},
         [](O& o, const std::string& v) {
             // A local again, so that o.threads holds a value only when a valid count was given.
             int threads = 0;
             std::string error =
                 ReadCount("--threads", "worker processes", v, 1, kMostProcesses, threads);
             if (error.empty()) o.threads = threads;
             return error;
         }},
        {{"--bot"},
         "random|greedy|wall",
         {"random: a uniformly random x; greedy: above the highest chip",
          "of the same value, else the lowest column (default greedy);",
          "wall: every chip against the left wall"},
         [](O& o, const std::string& v) -> std::string {
             // The accepted names come from DropBotKindNamed, but the placeholder, the help lines
             // and this message spell them out, so a new kind of bot has to be added there as
             // well.
             const std::optional<DropBotKind> bot = DropBotKindNamed(v);
             if (!bot) return "--bot takes random, greedy or wall, not '" + v + "'";
             o.bot = *bot;
             return {};
         }},
        {{"--max-drops"},
         "D",
         {"end a game after D drops (default " + std::to_string(PlayLimits{}.maxDrops) + ")"},
         [](O& o, const std::string& v) {
             return ReadCount("--max-drops", "drops", v, 1, kMostDrops, o.maxDrops);
         }},
        {{"--replays"},
         "DIR",
         {"write each game's replay into DIR, as game-I.replay"},
         KeepsFolder("--replays", &O::replays)},
        {{"--continues"},
         "K",
         {"answer the first K game overs with YES, as far as the game",
          "offers a continue (default 0)"},
         [](O& o, const std::string& v) {
             return ReadCount("--continues", "continues", v, 0, kMostDrops, o.continues);
         }},
        {{"-h", "--help"}, "", {"print this help and exit"}, Sets(&O::help)},
    };
    return table;
}

std::string ParseSimulate(const std::vector<std::string>& arguments, SimulateOptions& options) {
    // The 1 skips the word "simulate" itself; the game's options are read from index 0.
    std::string error = ParseOptions(SimulateOptionTable(), arguments, 1, options);
    // An error from the options comes first, and --help is accepted without --games. The count
    // cannot be given as 0, since its row demands at least 1, so 0 here means the option was
    // absent.
    if (error.empty() && !options.help && options.games == 0) error = "simulate needs --games N";
    return error;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    // Only the first argument selects the mode, so the list must begin after the program's name.
    // "simulate" in a later place is left to the game's own options.
    if (!arguments.empty() && arguments.front() == "simulate") {
        // emplace creates the simulate options before parsing, so they are present even when
        // parsing fails, and the caller can still tell which mode the error belongs to.
        parsed.error = ParseSimulate(arguments, parsed.simulate.emplace());
    } else {
        parsed.error = ParseOptions(GameOptions(), arguments, 0, parsed.options);
    }
    return parsed;
}

std::string UsageText() {
    return "Usage: tumbrelix [options]\n"
           "       tumbrelix simulate --games N [options]   (see 'tumbrelix simulate --help')\n"
           "\n"
           "Drop chips into the container; equal chips merge into the next value.\n"
           "\n" +
           OptionsHelp(GameOptions());
}

std::string SimulateUsageText() {
    // The limits named in this paragraph are plain text, unlike the option list below it, and do
    // not follow the code that applies them.
    return "Usage: tumbrelix simulate --games N [options]\n"
           "\n"
           "Plays N whole games headless, each dropped by a bot, and prints a JSON summary of\n"
           "scores, game lengths, highest chips and merges. A game ends at game over, after\n"
           "the most drops, or after 30 minutes of game time.\n"
           "\n" +
           OptionsHelp(SimulateOptionTable());
}
