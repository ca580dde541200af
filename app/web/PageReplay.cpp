#include "app/web/PageReplay.h"

#include <algorithm>
#include <iostream>

#include "app/Game.h"
#include "app/ReplayViewer.h"
#include "app/RunReport.h"
#include "engine/input/Input.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;
// Real time a replay catches up on at most, so that a page in the background does not come
// back to a burst of frames.
constexpr double kMostOwedMs = 100;

// The replay being watched: its recorded length, the player's game to go back to (none for
// one the page was opened with), the real time owed to its frames, the frames it ran, and the
// time since its timeline ended.
struct Watched {
    std::optional<long long> recordedFrames;
    std::optional<Options> played;
    ReplayControls controls;
    double owedMs = 0;
    long long frames = 0;
    std::optional<double> endedMs;
};

struct State {
    std::optional<Watched> watched;
    std::string endLine;
};

State& TheState() {
    static State state;
    return state;
}

void Begin(const Replay& replay, std::optional<Options> played) {
    // A page cannot be closed from within: the skip always runs to its end.
    const std::optional<ReplayControls> controls = ShowReplayFrom(replay);
    TheState().watched = Watched{
        .recordedFrames = replay.frames,
        .played = std::move(played),
        .controls = controls.value_or(ReplayControls(nullptr)),
    };
}

void RunOwedFrames(Watched& watched, double sinceLastMs) {
    watched.owedMs = std::min(watched.owedMs + sinceLastMs * watched.controls.Speed(), kMostOwedMs);
    for (; watched.owedMs >= kFrameMs; watched.owedMs -= kFrameMs) {
        if (!RunReplayFrame()) break;
        watched.controls.Steer();
        ++watched.frames;
    }
    if (!engine::Input::TimelineEnded()) return;
    watched.endedMs = 0;
    TheState().endLine = RunReport(watched.recordedFrames.value_or(watched.frames));
    std::cout << "replay ended: " << TheState().endLine << std::endl;
}

}  // namespace

void PageReplay::Watch(const Replay& replay) {
    Begin(replay, std::nullopt);
}

bool PageReplay::WatchAsked(const Replay& replay, const Options& played) {
    if (!StartWatching(replay, played)) return StopWatching(played);
    Begin(replay, played);
    return true;
}

bool PageReplay::Watching() {
    return TheState().watched.has_value();
}

bool PageReplay::RunFrame(double sinceLastMs) {
    Watched& watched = *TheState().watched;
    if (!watched.endedMs)
        RunOwedFrames(watched, sinceLastMs);
    else
        *watched.endedMs += sinceLastMs;
    if (!watched.played) return true;
    const bool over = watched.endedMs && *watched.endedMs >= ReplayEndSeconds * 1000;
    if (!over && !watched.controls.Escaped()) return true;
    watched.controls.Release();
    const Options played = *watched.played;
    TheState().watched.reset();
    return StopWatching(played);
}

const std::string& PageReplay::EndLine() {
    return TheState().endLine;
}
