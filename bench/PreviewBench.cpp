// The wizard's preview over the shipped data, every monster of hit dice 1 to
// 10 chosen and every room an encounter, with a generator, random source and
// statements of its own as the preview's thread has them.
//
// BM_PreviewLevel: one level with the levels before it, the most the preview
// asks after a change of the answers before the level chosen shows. With its
// settling time (60 ms) it should stay within a tenth of a second at 10 levels,
// and within 300 ms at the deepest level, 100 levels of 250 rooms.
// BM_PreviewAnswerChange: the whole making after a change, every level kept,
// as the preview's thread goes on after the level shown.
// BM_PreviewKeptLevelChange: another level chosen while the answers stay: the
// kept level taken for showing, with no level made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "generator/LevelPreview.h"

namespace mirvex::bench {
namespace {

void BM_PreviewLevel(benchmark::State& state) {
    ShippedData& shipped = Shipped();
    GenerationOptions options = WholeDocument(static_cast<int>(state.range(0)),
                                              static_cast<int>(state.range(1)), shipped.Monsters);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.Seed = seed++;
        SeededRandomSource random(*options.Seed);
        Generator generator(random, shipped.Data, shipped.Queries);
        const auto level = PreviewLevel(
            generator, options, static_cast<std::int32_t>(state.range(0)), [] { return false; });
        benchmark::DoNotOptimize(level->Map.Rooms.size());
    }
}
BENCHMARK(BM_PreviewLevel)
    ->ArgNames({"Level", "MaxRooms"})
    ->Args({1, 30})
    ->Args({10, 30})
    ->Args({1, 250})
    ->Args({10, 250})
    ->Args({100, 250})
    ->Unit(benchmark::kMillisecond);

std::vector<Level> KeptLevels(GenerationOptions options, std::uint64_t seed) {
    ShippedData& shipped = Shipped();
    options.Seed = seed;
    SeededRandomSource random(seed);
    Generator generator(random, shipped.Data, shipped.Queries);
    std::vector<Level> kept;
    PreviewLevels(
        generator, options, [&](Level&& level) { kept.push_back(std::move(level)); },
        [] { return false; });
    return kept;
}

void BM_PreviewAnswerChange(benchmark::State& state) {
    const GenerationOptions options = WholeDocument(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), Shipped().Monsters);
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(KeptLevels(options, seed++).size());
}
BENCHMARK(BM_PreviewAnswerChange)
    ->ArgNames({"Levels", "MaxRooms"})
    ->Args({100, 250})
    ->Unit(benchmark::kMillisecond);

void BM_PreviewKeptLevelChange(benchmark::State& state) {
    const std::vector<Level> kept = KeptLevels(WholeDocument(100, 250, Shipped().Monsters), 1);
    std::size_t chosen = 0;
    for (auto _ : state) {
        Level shown = kept[chosen];
        chosen = (chosen + 37) % kept.size();
        benchmark::DoNotOptimize(shown.Rooms.size());
    }
}
BENCHMARK(BM_PreviewKeptLevelChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirvex::bench
