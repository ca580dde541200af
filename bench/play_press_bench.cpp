// The frame of pressing PLAY on the start screen: the play panel opens, its music starts, its
// sounds and pool are made and the container fills with its first chips. Each run starts a
// new headless game (the resource store forgets what it held) and runs it to "Main" first.
#include <benchmark/benchmark.h>

#include <chrono>

#include "HeadlessGame.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_FrameOfPressingPlay(benchmark::State& state) {
    double pressMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::HeadlessGame game;
        game.RunToMain();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        bench::Require(game.OpenPlayPanel() != nullptr, "the play panel");
        pressMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["press_ms"] = pressMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfPressingPlay)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
