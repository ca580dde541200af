// Start-up of the headless game up to its first frame of "Main": the platform and the engine
// start, the loading scene runs its bar (a fixed number of frames of game time, run here as
// fast as they go), and "Main" is built and runs its first frame. The first run in the process
// is cold: nothing is read or decoded yet. Later runs start a new engine in the same process,
// with the resource cache and SDL already warm.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "HeadlessGame.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

void StartUpToMain(benchmark::State& state) {
    double startMs = 0, totalMs = 0;
    long long frames = 0, allocations = 0;
    for (auto _ : state) {
        const bench::AllocationScope scope;
        const Clock::time_point start = Clock::now();
        bench::HeadlessGame game;
        const Clock::time_point started = Clock::now();
        frames += game.RunToMain();
        totalMs += Millis(Clock::now() - start);
        startMs += Millis(started - start);
        allocations += scope.Count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["to_main_ms"] = totalMs / runs;
    state.counters["engine_start_ms"] = startMs / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["allocations"] = static_cast<double>(allocations) / runs;
}

void BM_ColdStartUpToFirstFrameOfMain(benchmark::State& state) {
    StartUpToMain(state);
}
BENCHMARK(BM_ColdStartUpToFirstFrameOfMain)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WarmStartUpToFirstFrameOfMain(benchmark::State& state) {
    StartUpToMain(state);
}
BENCHMARK(BM_WarmStartUpToFirstFrameOfMain)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
