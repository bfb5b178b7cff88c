// One level's layout: the grid, the rooms with their stairs, and the halls that
// join them, drawn into the level's map drawing, on the small map (30 rooms),
// the large map (60 rooms) and the large map at the largest accepted room limit
// (250), where the grid fills up and room placement ends at its bound. Each
// iteration is a new level from the same running random source.
#include <benchmark/benchmark.h>

#include <string>

#include "appendices/TrapPlacement.h"
#include "base/RandomSource.h"
#include "layout/LevelLayout.h"

namespace {

// The layout alone: its offers to trap placement place nothing.
class NoTraps : public mirvex::TrapPlacement {
public:
    void PlaceTrap(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string_view) override {}
};


void BM_LevelLayout(benchmark::State& state) {
    const auto limit = static_cast<std::int32_t>(state.range(0));
    const mirvex::MapGeometry geometry = mirvex::MapGeometry::ForMaxRooms(limit);
    mirvex::SeededRandomSource random(1);
    NoTraps traps;
    mirvex::MapDrawing drawing;
    mirvex::LevelLayout layout(drawing, random, traps, geometry);
    double rooms = 0;
    for (auto _ : state) {
        layout.ResetGrid();
        layout.PlaceRooms(limit);
        layout.ConnectRooms();
        rooms += layout.RoomCount();
    }
    state.counters["rooms/level"] = rooms / static_cast<double>(state.iterations());
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelLayout)
    ->ArgName("MaxRooms")
    ->Arg(30)
    ->Arg(60)
    ->Arg(250)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
