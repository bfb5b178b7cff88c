// One level's map as each file of --maps draws it, at 100 pixels a grid
// square: the grey PNG (drawn in strips and compressed as it goes), the SVG,
// the VTT scene (walls, doors and the players' PNG of the whole grid in
// base64), and a level's files together as mirvex-cli writes them by default:
// the game master's and the players' PNG and SVG, and the scene. The levels
// are the heaviest the answers allow on each map: the small one at 30 rooms,
// the large one at 250, where the grid fills up. Target: a level's files with
// both variants in under 2 s on the large map.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>

#include "BenchSupport.h"
#include "base/RandomSource.h"
#include "export/MapExport.h"
#include "export/MapPainter.h"
#include "export/PngMap.h"
#include "export/SvgMap.h"
#include "export/VttScene.h"
#include "generator/Generator.h"

namespace mirvex::bench {
namespace {

struct MadeLevel {
    DungeonHeader Header;
    Level Made;
};

const MadeLevel& HeaviestLevel(int maxRooms) {
    static std::map<int, MadeLevel> levels;
    auto found = levels.find(maxRooms);
    if (found != levels.end()) return found->second;
    struct Keep : DungeonListener {
        MadeLevel kept;
        void BeginDungeon(const DungeonHeader& header) override { kept.Header = header; }
        void AddLevel(const Level& level) override { kept.Made = level; }
    } keep;
    SeededRandomSource random(1);
    Generator generator(random, Shipped().Data, Shipped().Queries);
    GenerationOptions options = WholeDocument(1, maxRooms, Shipped().Monsters);
    generator.Generate(options, keep);
    return levels.emplace(maxRooms, keep.kept).first->second;
}

constexpr int kPixelsPerGrid = 100;

template <typename Write>
void Measure(benchmark::State& state, Write write) {
    const Level& level = HeaviestLevel(static_cast<int>(state.range(0))).Made;
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        write(level, [&](std::string_view piece) { bytes += static_cast<double>(piece.size()); });
    }
    state.counters["file_MB"] = bytes / 1e6;
}

void BM_MapPng(benchmark::State& state) {
    Measure(state, [](const Level& level, const ByteSink& sink) {
        const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
        WriteMapPng(painter,
                    FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, kPixelsPerGrid), sink);
    });
}

void BM_MapSvg(benchmark::State& state) {
    Measure(state, [](const Level& level, const ByteSink& sink) {
        const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
        WriteMapSvg(painter,
                    FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, kPixelsPerGrid), sink);
    });
}

void BM_MapVtt(benchmark::State& state) {
    Measure(state, [](const Level& level, const ByteSink& sink) {
        WriteVttScene(level, kPixelsPerGrid, sink);
    });
}

// The three files through the listeners, into the benchmarks' folder, made
// durable and moved into place.
void BM_MapFiles(benchmark::State& state) {
    const MadeLevel& made = HeaviestLevel(static_cast<int>(state.range(0)));
    const std::string folder = BenchPath(Storage::Memory, "maps");
    for (auto _ : state) {
        MapExport maps(MapExportOptions{folder});
        DungeonListeners listeners;
        maps.AddTo(listeners);
        listeners.BeginDungeon(made.Header);
        listeners.AddLevel(made.Made);
        listeners.Commit();
    }
    std::filesystem::remove_all(folder);
}

void BothMaps(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("MaxRooms")->Arg(30)->Arg(250)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_MapPng)->Apply(BothMaps);
BENCHMARK(BM_MapSvg)->Apply(BothMaps);
BENCHMARK(BM_MapVtt)->Apply(BothMaps);
BENCHMARK(BM_MapFiles)->Apply(BothMaps);

}  // namespace
}  // namespace mirvex::bench
