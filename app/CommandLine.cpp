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

using ValueOption = std::function<std::string(Options&, const std::string&)>;

const std::map<std::string, ValueOption>& ValueOptions() {
    static const std::map<std::string, ValueOption> options = {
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
             if (!ParseNumber(v, seed)) return "--seed takes a whole number, not '" + v + "'";
             o.seed = seed;
             return {};
         }},
    };
    return options;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (auto it = ValueOptions().find(argument); it != ValueOptions().end()) {
            if (i + 1 == arguments.size()) {
                parsed.error = argument + " needs a value";
                return parsed;
            }
            parsed.error = it->second(options, arguments[++i]);
            if (!parsed.error.empty()) return parsed;
        } else {
            parsed.error = "unknown option '" + argument + "'";
            return parsed;
        }
    }
    return parsed;
}

std::string UsageText() {
    return "Usage: tumbrelix [options]\n"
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
