#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Replays.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/RunReport.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameTimes.h"

// The game in a browser: the page passes its query as options, the browser's animation frames
// run the frames, and the page reads the game's state through tumbrelix_report,
// tumbrelix_where, tumbrelix_replay, tumbrelix_closing_line and tumbrelix_replay_end.
namespace {

constexpr double kReplayFrameMs = 1000.0 / 60;
// Real time a replay catches up on at most, so that a page in the background does not come
// back to a burst of frames.
constexpr double kMostOwedMs = 100;

struct PageFrames {
    long long count = 0;
    double lastStartMs = 0;
    // The work of each frame, and the time from one animation frame to the next.
    engine::FrameTimes work, interval;
};

// A replay being watched: its recorded length, the real time owed to its frames, the frames
// it ran, and its closing line once its timeline has ended.
struct Watching {
    std::optional<long long> recordedFrames;
    double owedMs = 0;
    long long frames = 0;
    std::optional<std::string> closingLine;
};

PageFrames& Frames() {
    static PageFrames frames;
    return frames;
}

std::optional<Watching>& Watched() {
    static std::optional<Watching> watched;
    return watched;
}

// A replay runs frames of 1/60 s, as headless, so that it ends on its last tick as it did
// there; it keeps pace with the browser's frames and says its closing line once.
void RunWatchedFrames(Watching& watching, double sinceLastMs) {
    if (watching.closingLine) return;
    watching.owedMs = std::min(watching.owedMs + sinceLastMs, kMostOwedMs);
    for (; watching.owedMs >= kReplayFrameMs; watching.owedMs -= kReplayFrameMs) {
        if (!RunReplayFrame()) break;
        ++watching.frames;
    }
    if (!engine::Input::TimelineEnded()) return;
    watching.closingLine = RunReport(watching.recordedFrames.value_or(watching.frames));
    std::cout << "replay ended: " << *watching.closingLine << std::endl;
}

void AnimationFrame() {
    PageFrames& frames = Frames();
    const double start = emscripten_get_now();
    const double sinceLastMs = frames.count > 0 ? start - frames.lastStartMs : kReplayFrameMs;
    if (frames.count > 0) frames.interval.Add(sinceLastMs);
    frames.lastStartMs = start;
    if (Watched())
        RunWatchedFrames(*Watched(), sinceLastMs);
    else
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
        return "a page takes only --seed, --time-url and --replay";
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

// The run recorded since the page started, as a replay file's text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbrelix_replay() {
    static std::string text;
    text = Replays::Recorded().ToText();
    return text.c_str();
}

// The closing line of a headless run for the page's frames so far.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbrelix_closing_line() {
    static std::string text;
    text = RunReport(Frames().count);
    return text.c_str();
}

// The closing line of the replay being watched once its timeline has ended, else empty.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbrelix_replay_end() {
    const std::optional<Watching>& watched = Watched();
    return watched && watched->closingLine ? watched->closingLine->c_str() : "";
}

int main(int argc, char** argv) {
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    std::string error = parsed.error.empty() ? RefusedInPage(parsed) : parsed.error;
    if (!error.empty()) {
        std::cerr << "tumbrelix: " << error << "\n";
        return 2;
    }
    std::optional<Replay> replay;
    const std::optional<Options> options = RunOptions(parsed.options, replay);
    if (!options) return 2;
    if (const int failed = StartRun(*options, replay)) return failed;
    if (replay) Watched() = Watching{.recordedFrames = replay->frames};
    emscripten_set_main_loop(&AnimationFrame, 0, false);
    return 0;
}
