#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/GameData.h"
#include "Scripts/Data/Replays.h"
#include "Scripts/GameingPanel/GameingPanel.h"
#include "Valtrane/Framework/UI/UIManager.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/RunReport.h"
#include "app/web/PageReplay.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/loop/FrameTimes.h"

// The game in a browser: the page passes its query as options, the browser's animation frames
// run the frames, and the page reads the game's state through tumbrelix_report,
// tumbrelix_where, tumbrelix_replay, tumbrelix_closing_line and tumbrelix_replay_end. The
// page tells it when it is hidden and shown again (tumbrelix_page_hidden, _shown), and when
// another tab took the player's store (tumbrelix_store_taken).
namespace {

constexpr double kFrameMs = 1000.0 / 60;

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

// The options the player's game runs with, for starting it again after a watched replay.
Options& Played() {
    static Options played;
    return played;
}

// A frame of the player's game, or of the replay being watched.
bool RunGameFrame(double sinceLastMs) {
    if (PageReplay::Watching()) return PageReplay::RunFrame(sinceLastMs);
    RunRealTimeFrame();
    if (std::optional<Replay> asked = Replays::TakeAskedToWatch())
        return PageReplay::WatchAsked(*asked, Played());
    return true;
}

void AnimationFrame() {
    PageFrames& frames = Frames();
    const double start = emscripten_get_now();
    const double sinceLastMs = frames.count > 0 ? start - frames.lastStartMs : kFrameMs;
    if (frames.count > 0) frames.interval.Add(sinceLastMs);
    frames.lastStartMs = start;
    if (!RunGameFrame(sinceLastMs)) {
        std::cerr << "tumbrelix: the game could not start again" << std::endl;
        emscripten_cancel_main_loop();
    }
    frames.work.Add(emscripten_get_now() - start);
    ++frames.count;
}

// Once another tab took the store, this page runs no more.
bool& StoreTaken() {
    static bool taken = false;
    return taken;
}

// A game in play, in front of every panel, waits in its pause (the setting panel), by a back
// press: the run's replay keeps it, and the replayed game pauses there too.
void PauseGameInProgress() {
    if (!Valtrane::UI::UIManager::IsVaildate()) return;
    const std::vector<Valtrane::UI::UIBase*> panels =
        Valtrane::UI::UIManager::GetInstance()->OpenPanels();
    if (!panels.empty() && dynamic_cast<GameingPanel*>(panels.back())) engine::Input::PressBack();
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

// The closing line of the last replay watched to its end, else empty.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbrelix_replay_end() {
    return PageReplay::EndLine().c_str();
}

// A hidden page may never be shown again: the game in progress is saved now, and no frame runs
// (so nothing more is written) until the page is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void tumbrelix_page_hidden() {
    if (StoreTaken()) return;
    if (!PageReplay::Watching()) SaveGameInProgress();
    emscripten_pause_main_loop();
}

// The player comes back to the pause, not to a game that runs on before they look; the time
// away is owed to no replay.
extern "C" EMSCRIPTEN_KEEPALIVE void tumbrelix_page_shown() {
    if (StoreTaken()) return;
    if (!PageReplay::Watching()) PauseGameInProgress();
    Frames().lastStartMs = emscripten_get_now();
    emscripten_resume_main_loop();
}

// Another tab plays on from the store as this page leaves it: the game in progress is saved
// now (the page's storage script writes it before it lets go), and nothing more runs here.
extern "C" EMSCRIPTEN_KEEPALIVE void tumbrelix_store_taken() {
    if (StoreTaken()) return;
    StoreTaken() = true;
    if (!PageReplay::Watching()) SaveGameInProgress();
    emscripten_pause_main_loop();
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
    Played() = *options;
    if (replay) PageReplay::Watch(*replay);
    emscripten_set_main_loop(&AnimationFrame, 0, false);
    return 0;
}
