#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The options a command takes: switches, and options with a value that check and keep it
// (an empty message when the value is fine).
template <class Target>
struct OptionTable {
    std::map<std::string, bool Target::*> switches;
    std::map<std::string, std::function<std::string(Target&, const std::string&)>> values;
};

// Reads arguments[first..] into target; a message for the first mistake.
template <class Target>
std::string ParseInto(const OptionTable<Target>& table, const std::vector<std::string>& arguments,
                      std::size_t first, Target& target) {
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (auto it = table.switches.find(argument); it != table.switches.end()) {
            target.*(it->second) = true;
        } else if (auto it = table.values.find(argument); it != table.values.end()) {
            if (i + 1 == arguments.size()) return argument + " needs a value";
            if (std::string error = it->second(target, arguments[++i]); !error.empty())
                return error;
        } else {
            return "unknown option '" + argument + "'";
        }
    }
    return {};
}

std::string ReadSeed(const std::string& v, std::uint64_t& seed) {
    if (!ParseNumber(v, seed)) return "--seed takes a whole number, not '" + v + "'";
    return {};
}

// A whole number from `least` to `most` for `name`, which counts `what`.
std::string ReadCount(const std::string& name, const std::string& what, const std::string& v,
                      int least, int most, int& count) {
    if (!ParseNumber(v, count) || count < least || count > most)
        return name + " takes a whole number of " + what + ", " + std::to_string(least) + " to " +
               std::to_string(most) + ", not '" + v + "'";
    return {};
}

const OptionTable<Options>& GameOptions() {
    static const OptionTable<Options> table = {
        {{"--help", &Options::help},
         {"-h", &Options::help},
         {"--version", &Options::version},
         {"--headless", &Options::headless}},
        {
            {"--frames",
             [](Options& o, const std::string& v) -> std::string {
                 long long frames = 0;
                 if (!ParseNumber(v, frames) || frames < 0)
                     return "--frames takes a whole number of frames, 0 or more, not '" + v + "'";
                 o.frames = frames;
                 return {};
             }},
            {"--resources",
             [](Options& o, const std::string& v) -> std::string {
                 o.resources = v;
                 return {};
             }},
            {"--store",
             [](Options& o, const std::string& v) -> std::string {
                 o.store = v;
                 return {};
             }},
            {"--script",
             [](Options& o, const std::string& v) -> std::string {
                 o.script = v;
                 return {};
             }},
            {"--screenshot",
             [](Options& o, const std::string& v) -> std::string {
                 o.screenshot = v;
                 return {};
             }},
            {"--time-url",
             [](Options& o, const std::string& v) -> std::string {
                 if (!v.starts_with("http://") && !v.starts_with("https://"))
                     return "--time-url takes an http:// or https:// address, not '" + v + "'";
                 o.timeUrl = v;
                 return {};
             }},
            {"--size",
             [](Options& o, const std::string& v) -> std::string {
                 const std::size_t x = v.find('x');
                 int width = 0, height = 0;
                 if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) ||
                     !ParseNumber(v.substr(x + 1), height) || width < 16 || height < 16 ||
                     width > 8192 || height > 8192)
                     return "--size takes WIDTHxHEIGHT in pixels (16 to 8192), not '" + v + "'";
                 o.width = width;
                 o.height = height;
                 return {};
             }},
            {"--seed",
             [](Options& o, const std::string& v) -> std::string {
                 std::uint64_t seed = 0;
                 std::string error = ReadSeed(v, seed);
                 if (error.empty()) o.seed = seed;
                 return error;
             }},
        }};
    return table;
}

constexpr int kMostGames = 1'000'000;
constexpr int kMostProcesses = 1024;
constexpr int kMostDrops = 100'000;

const OptionTable<SimulateOptions>& SimulateOptionTable() {
    using O = SimulateOptions;
    static const OptionTable<O> table = {
        {{"--help", &O::help}, {"-h", &O::help}},
        {
            {"--games",
             [](O& o, const std::string& v) {
                 return ReadCount("--games", "games", v, 1, kMostGames, o.games);
             }},
            {"--seed", [](O& o, const std::string& v) { return ReadSeed(v, o.seed); }},
            {"--config",
             [](O& o, const std::string& v) -> std::string {
                 o.config = v;
                 return {};
             }},
            {"--threads",
             [](O& o, const std::string& v) {
                 int threads = 0;
                 std::string error =
                     ReadCount("--threads", "worker processes", v, 1, kMostProcesses, threads);
                 if (error.empty()) o.threads = threads;
                 return error;
             }},
            {"--bot",
             [](O& o, const std::string& v) -> std::string {
                 const std::optional<DropBotKind> bot = DropBotKindNamed(v);
                 if (!bot) return "--bot takes random or greedy, not '" + v + "'";
                 o.bot = *bot;
                 return {};
             }},
            {"--max-drops",
             [](O& o, const std::string& v) {
                 return ReadCount("--max-drops", "drops", v, 1, kMostDrops, o.maxDrops);
             }},
            {"--continues",
             [](O& o, const std::string& v) {
                 return ReadCount("--continues", "continues", v, 0, kMostDrops, o.continues);
             }},
        }};
    return table;
}

std::string ParseSimulate(const std::vector<std::string>& arguments, SimulateOptions& options) {
    std::string error = ParseInto(SimulateOptionTable(), arguments, 1, options);
    if (error.empty() && !options.help && options.games == 0) error = "simulate needs --games N";
    return error;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    if (!arguments.empty() && arguments.front() == "simulate") {
        parsed.error = ParseSimulate(arguments, parsed.simulate.emplace());
    } else {
        parsed.error = ParseInto(GameOptions(), arguments, 0, parsed.options);
    }
    return parsed;
}

std::string UsageText() {
    return "Usage: tumbrelix [options]\n"
           "       tumbrelix simulate --games N [options]   (see 'tumbrelix simulate --help')\n"
           "\n"
           "Drop chips into the container; equal chips merge into the next value.\n"
           "\n"
           "Options:\n"
           "  --headless         run without a window or sound device\n"
           "  --frames N         run N frames of 1/60 s, then exit\n"
           "  --resources DIR    look for assets in DIR before the built-in ones\n"
           "  --store FILE       keep the player's state in FILE\n"
           "                     (default: a file in the per-user preference folder)\n"
           "  --seed S           seed the random draws, for repeatable runs\n"
           "  --script FILE      play scripted touches (headless runs and tests)\n"
           "  --screenshot PNG   write a picture of the last frame at exit\n"
           "  --size WxH         the headless screen in pixels (default 720x1280)\n"
           "  --time-url URL     the address of the time service\n"
           "  --version          print the version and exit\n"
           "  -h, --help         print this help and exit\n";
}

std::string SimulateUsageText() {
    return "Usage: tumbrelix simulate --games N [options]\n"
           "\n"
           "Plays N whole games headless, each dropped by a bot, and prints a JSON summary of\n"
           "scores, game lengths, highest chips and merges. A game ends at game over, after\n"
           "the most drops, or after 30 minutes of game time.\n"
           "\n"
           "Options:\n"
           "  --games N          how many games to play (1 or more)\n"
           "  --seed S           game i is seeded with S * 1000003 + i (default 1)\n"
           "  --config FILE      use this goal table instead of the shipped one\n"
           "  --threads K        worker processes (default: one per core, at most N)\n"
           "  --bot random|greedy\n"
           "                     random: a uniformly random x; greedy: above the highest chip\n"
           "                     of the same value, else the lowest column (default greedy)\n"
           "  --max-drops D      end a game after D drops (default " +
           std::to_string(PlayLimits{}.maxDrops) +
           ")\n"
           "  --continues K      answer the first K game overs with YES, as far as the game\n"
           "                     offers a continue (default 0)\n"
           "  -h, --help         print this help and exit\n";
}
