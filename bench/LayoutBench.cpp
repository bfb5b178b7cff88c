// One level's layout: the grid, the rooms with their stairs, and the halls that
// join them, drawn into a document, on the small map (30 rooms), the large map
// (60 rooms) and the large map at the largest accepted room limit (250), where
// the grid fills up and room placement ends at its bound. Each iteration is a
// new level from the same running random source; opening and closing the
// document is outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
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
    const std::string path =
        (std::filesystem::temp_directory_path() / "mirvex-layout-bench.rtf").string();
    mirvex::SeededRandomSource random(1);
    NoTraps traps;
    double rooms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mirvex::cRTFFile doc;
        doc.InitClass(path);
        doc.SetDrawScale(28);
        mirvex::LevelLayout layout(doc, random, traps, geometry);
        state.ResumeTiming();

        layout.ResetGrid();
        layout.PlaceRooms(limit);
        layout.ConnectRooms();
        rooms += layout.RoomCount();

        state.PauseTiming();
        doc.CloseFile();
        state.ResumeTiming();
    }
    state.counters["rooms/level"] = rooms / static_cast<double>(state.iterations());
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LevelLayout)
    ->ArgName("MaxRooms")
    ->Arg(30)
    ->Arg(60)
    ->Arg(250)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
