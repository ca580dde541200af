// Frames of the real loop with many running tweens; reports the heap allocations per frame,
// which should be 0 once the tweens are made.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongerThanTheRun = 1e6f;

void StartTweens(int count) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& chip = *engine::SceneObject::Create("chip");
        engine::Tweens::ScaleTo(chip, engine::Vec3(2), kLongerThanTheRun);
        engine::Tweens::MoveAxisTo(chip, engine::Tweens::Axis::Y, -5, kLongerThanTheRun);
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::LocalMoveTo(chip, engine::Vec3(1), kLongerThanTheRun))
            .AppendCallback([] {});
        engine::Tweens::Float(0, 1, kLongerThanTheRun, [](float) {});
    }
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
    const engine::Engine running;
    StartTweens(static_cast<int>(state.range(0)));
    engine::FrameLoop::RunFrame(kFrame);  // the tweens begin
    bench::AllocationScope scope;
    for (auto _ : state) engine::FrameLoop::RunFrame(kFrame);
    state.counters["allocations_per_frame"] =
        static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
