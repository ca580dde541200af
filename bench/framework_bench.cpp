// Costs of the framework's per-frame services: the chip pool and the timer center.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Valtrane/Framework/ObjectPool/ObjectPool.h"
#include "Valtrane/Framework/TimerSystem/Timer.h"
#include "engine/Engine.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/FrameLoop.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"

namespace {

// Each benchmark starts its own engine, does its set-up outside the timed loop and then repeats
// one small unit of work. An allocation scope opened inside each iteration adds its count to a
// running total, which the library divides by the iterations for the reported counter. The frame
// length serves only the single full frame that the timer benchmark runs before measuring.
constexpr float kFrame = 1.0f / 60.0f;

// Hands out every chip of a 100-chip pool, then takes them all back.
void BM_PoolHandOutAndTakeBack100(benchmark::State& state) {
    const engine::Engine running;
    auto chip = engine::ResourceStore::Shared().LoadTemplate("Prefabs/Prefab/GameObjectItem");
    // Declared before the pool so that a detached template outlives it: locals are destroyed in
    // reverse order.
    std::unique_ptr<engine::SceneObject> fallback;
    const engine::SceneObject* templ = chip ? chip->Root() : nullptr;
    // Without the asset, a bare object with a LayoutRect stands in, so the benchmark still runs,
    // but on a simpler chip.
    if (!templ) {
        fallback = engine::SceneObject::CreateDetached("chip");
        fallback->AddComponent<engine::LayoutRect>();
        templ = fallback.get();
    }
    engine::SceneObject* content = engine::SceneObject::Create("content");
    ObjectPool pool("gameObjectItemPool", templ, 100, content);
    std::vector<engine::SceneObject*> taken(100);
    long long allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        // All 100 chips are out before the first goes back, so a cycle walks the whole pool
        // instead of reusing one chip.
        for (auto& object : taken) object = pool.GetObject();
        for (auto* object : taken) pool.RecycleObject(object);
        allocations += scope.Count();
    }
    state.counters["allocs/cycle"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoolHandOutAndTakeBack100);

// One timer-center frame with 200 live tasks, a few of them due every frame.
void BM_TimerFrame200Tasks(benchmark::State& state) {
    const engine::Engine running;
    int calls = 0;
    // Multiples of 20 (0, 20, ... 180) get a time of 0, which makes 10 such tasks; the other 190
    // get 60000.
    for (int i = 0; i < 200; ++i)
        Timer::AddTimeTask(i % 20 == 0 ? 0 : 60000, CallBack<>([&calls] { ++calls; }), 0);
    TimerCenter* center = TimerCenter::GetInstance();
    engine::FrameLoop::RunFrame(kFrame);  // starts the center
    long long allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        // Called directly, so the rest of the engine's frame stays out of the measurement.
        center->OnFrame();
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(calls);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimerFrame200Tasks);

}  // namespace

BENCHMARK_MAIN();
