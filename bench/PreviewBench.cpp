// The wizard's preview: one level of the dungeon the answers and a seed make,
// with the levels before it, as the preview's thread makes it after each change
// of the answers (a generator, random source and statements of its own over the
// shipped data, every monster of hit dice 1 to 10 chosen, every room an
// encounter). The preview should follow a change within a tenth of a second:
// its settling time (60 ms) and this figure together.
#include <benchmark/benchmark.h>

#include <string>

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
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvex::bench
