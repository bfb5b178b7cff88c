// One level's layout: the grid, the rooms with their stairs, and the halls that
// join them, drawn into the level's map drawing, on the small map (30 rooms),
// the large map (60 rooms) and the large map at the largest accepted room limit
// (250), where the grid fills up and room placement ends at its bound. Each
// iteration is a new level from the same running random source.
//
// Joining every room: the joining step alone, after the layout it joins, and
// a whole level's generation (layout, room key, contributions; no file) with
// and without it. Target: the step under 5 % of a level's generation.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "appendices/TrapPlacement.h"
#include "base/RandomSource.h"
#include "generator/Generator.h"
#include "layout/LevelLayout.h"

namespace {

// The layout alone: its offers to trap placement place nothing.
class NoTraps : public mirvex::TrapPlacement {
  public:
    void PlaceTrap(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::string_view) override {}
};

// One level's layout after another, from the same running random source.
struct Layouts {
    explicit Layouts(std::int32_t roomLimit)
        : limit(roomLimit),
          random(1),
          layout(drawing, random, traps, mirvex::MapGeometry::ForMaxRooms(roomLimit)) {}
    // The rooms placed and connected.
    void Next() {
        layout.ResetGrid();
        layout.PlaceRooms(limit);
        layout.ConnectRooms();
    }

    std::int32_t limit;
    mirvex::SeededRandomSource random;
    NoTraps traps;
    mirvex::MapDrawing drawing;
    mirvex::LevelLayout layout;
};

void BM_LevelLayout(benchmark::State& state) {
    Layouts layouts(static_cast<std::int32_t>(state.range(0)));
    double rooms = 0;
    for (auto _ : state) {
        layouts.Next();
        rooms += layouts.layout.RoomCount();
    }
    state.counters["rooms/level"] = rooms / static_cast<double>(state.iterations());
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The joining step alone: the layout before it is not timed.
void BM_JoinEveryRoom(benchmark::State& state) {
    Layouts layouts(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        layouts.Next();
        state.ResumeTiming();
        layouts.layout.JoinEveryRoom();
    }
}

void ThreeRoomLimits(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("MaxRooms")->Arg(30)->Arg(60)->Arg(250)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_LevelLayout)->Apply(ThreeRoomLimits);
BENCHMARK(BM_JoinEveryRoom)->Apply(ThreeRoomLimits);

// A level as the generator makes it, handed to no file; 10 levels a run.
void BM_LevelGeneration(benchmark::State& state) {
    mirvex::bench::ShippedData& shipped = mirvex::bench::Shipped();
    mirvex::GenerationOptions options =
        mirvex::bench::WholeDocument(10, static_cast<int>(state.range(0)), shipped.Monsters);
    options.JoinEveryRoom = state.range(1) != 0;
    mirvex::SeededRandomSource random(1);
    mirvex::Generator generator(random, shipped.Data, shipped.Queries);
    struct Nothing : mirvex::DungeonListener {
    } nothing;
    for (auto _ : state) generator.Generate(options, nothing);
    state.counters["ms/level"] = benchmark::Counter(
        10.0 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_LevelGeneration)
    ->ArgNames({"MaxRooms", "join"})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({250, 0})
    ->Args({250, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
