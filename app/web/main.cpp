#include <emscripten.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/GameData.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/RunReport.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameTimes.h"

// The game in a browser: the page passes its query as options, the browser's animation frames
// run the frames, and the page reads the game's state through tumbrelix_report and
// tumbrelix_where.
namespace {

struct PageFrames {
    long long count = 0;
    double lastStartMs = 0;
    // The work of each frame, and the time from one animation frame to the next.
    engine::FrameTimes work, interval;
};

PageFrames& Frames() {
    static PageFrames frames;
    return frames;
}

void AnimationFrame() {
    PageFrames& frames = Frames();
    const double start = emscripten_get_now();
    if (frames.count > 0) frames.interval.Add(start - frames.lastStartMs);
    frames.lastStartMs = start;
    RunRealTimeFrame();
    frames.work.Add(emscripten_get_now() - start);
    ++frames.count;
}

nlohmann::json Figures(const engine::FrameTimes& times) {
    return {{"median", times.Median()}, {"p99", times.Percentile(99)}, {"count", times.Count()}};
}

// Only what means something in a page: no headless runs, scripts, files or simulations.
std::string RefusedInPage(const ParsedCommandLine& parsed) {
    const Options& o = parsed.options;
    if (parsed.simulate) return "simulate does not run in a browser";
    if (o.help || o.version || o.headless || o.frames || o.resources || o.store || o.script ||
        o.screenshot)
        return "a page takes only --seed and --time-url";
    return {};
}

}  // namespace

// The closing line of a headless run for the frames so far, with the player's settings and the
// frame times in milliseconds over the latest frames.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbrelix_report() {
    static std::string text;
    const PageFrames& frames = Frames();
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(RunReport(frames.count));
    if (GameData::IsVaildate()) {
        const GameData& data = *GameData::GetInstance();
        report["settings"] = {{"music", data.AudioValue()}, {"vibration", data.VibrationValue()}};
    }
    report["frameMs"] = Figures(frames.work);
    report["intervalMs"] = Figures(frames.interval);
    text = report.dump();
    return text.c_str();
}

// Where an input script's target is on the canvas now, in its pixels: "[x,y]", or "null".
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbrelix_where(const char* target) {
    static std::string text;
    const std::optional<engine::Vec2> point = engine::InputScript::TargetPoint(target);
    text = point ? nlohmann::json::array({point->x, point->y}).dump() : "null";
    return text.c_str();
}

int main(int argc, char** argv) {
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    std::string error = parsed.error.empty() ? RefusedInPage(parsed) : parsed.error;
    if (!error.empty()) {
        std::cerr << "tumbrelix: " << error << "\n";
        return 2;
    }
    if (!StartGame(parsed.options)) return 1;
    emscripten_set_main_loop(&AnimationFrame, 0, false);
    return 0;
}
