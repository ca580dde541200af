// Reading JSON with the depth limit of the asset readers: a large file of small records.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/resources/BoundedJson.h"

namespace {

// state.range(0) megabytes of "{}" records in one list.
void BM_BoundedJsonSmallRecords(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0)) * 1'000'000 / 3;
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) text += "{},";
    text.back() = ']';
    for (auto _ : state) {
        std::string problem;
        benchmark::DoNotOptimize(engine::BoundedJson::Parse(text, problem));
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * text.size()));
}
BENCHMARK(BM_BoundedJsonSmallRecords)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
