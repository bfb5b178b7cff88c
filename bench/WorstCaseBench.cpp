// The worst cases the generator accepts, each finishing in bounded time:
//
// - BM_LargestDocument: a hundred levels at the largest room limit (250), every
//   room with an encounter, on the shipped data (its peak memory is shown by
//   BM_CliPeakMemory/levels:100);
// - BM_UnconnectableRooms: a level whose rooms share no row and no column, so
//   no straight hall can join any two: every room spends all its passes and
//   retries before it gets its bent hall;
// - BM_StarvedData: a whole document at the largest room limit on a reference
//   database made here with the least data that still loads: one room type
//   allowed no room per level, two items one of whose names holds the other,
//   one hoard entry and one trap that suits any place. The room types, the
//   items, the hoard entries and the level's 62 trap labels all run out, level
//   after level.
// - BM_WorstPassingData: a whole document at the largest room limit over the
//   worst data the database check passes (MakeWorstPassingDatabase), written
//   to /dev/null: the time a run can take on any database the check passes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "appendices/TrapPlacement.h"
#include "base/RandomSource.h"
#include "generator/Generator.h"
#include "layout/RoomConnection.h"
#include "layout/RoomPlacement.h"

namespace mirvex::bench {
namespace {

void BM_LargestDocument(benchmark::State& state) {
    ShippedData& shipped = Shipped();
    const GenerationOptions options = WholeDocument(100, 250, shipped.Monsters);
    SeededRandomSource random(1);
    Generator generator(random, shipped.Data, shipped.Queries);
    const std::string path = BenchPath(Storage::Memory, "largest.rtf");
    for (auto _ : state) generator.Generate(options, path);
    state.counters["bytes/document"] = static_cast<double>(generator.LastDocumentBytes());
    state.SetBytesProcessed(
        static_cast<std::int64_t>(generator.LastDocumentBytes() * state.iterations()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LargestDocument)->Iterations(2)->Unit(benchmark::kMillisecond);

class NoTraps : public TrapPlacement {
  public:
    void PlaceTrap(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::string_view) override {}
};

void BM_UnconnectableRooms(benchmark::State& state) {
    const MapGeometry geometry = MapGeometry::ForMaxRooms(static_cast<double>(state.range(0)));
    SeededRandomSource random(1);
    NoTraps traps;
    MapDrawing drawing;
    std::int16_t rooms = 0;
    for (auto _ : state) {
        drawing.Clear();
        LevelState level(drawing, random, traps, geometry);
        // 3 by 3 rooms down the diagonal, one cell apart.
        level.LevelRooms.clear();
        for (std::int32_t at = 1; at + 2 <= geometry.GridSize - 3; at += 4) {
            const auto number = static_cast<std::int16_t>(level.LevelRooms.size() + 1);
            level.LevelRooms.push_back(MapRoom{});
            level.RoomCount = number;
            if (!PlaceRoom(level, at, at + 1, 3, 3, number)) throw std::logic_error("room refused");
            MapRoom& room = level.Room(number);
            room.Row = static_cast<std::int16_t>(at);
            room.Col = static_cast<std::int16_t>(at + 1);
            room.Height = 3;
            room.Width = 3;
        }
        ConnectRooms(level);
        rooms = level.RoomCount;
    }
    state.counters["rooms"] = rooms;
}
BENCHMARK(BM_UnconnectableRooms)
    ->ArgName("max_rooms")
    ->Arg(30)
    ->Arg(250)
    ->Unit(benchmark::kMillisecond);

// The shipped schema with the least rows that load and generate.
constexpr const char* kStarvedRows = R"sql(
INSERT INTO Monster (ID, Creature, Terrain, Climate, HD, HDSides, AC, [Att #], Treasure)
    VALUES (1, 'Rat', 'Any', 'Any', 1, 8, '7', '1', 'A');
INSERT INTO TreasureTypes VALUES (1, 'A', 0, 1, 0.5, 100, 1, 0.5, 100, 1, 0.5, 100, 1, 0.5, 100, 1, 0.5, 10);
INSERT INTO TreasureTypes VALUES (2, 'A', 1, 1, 0.5, 1000, 1, 0.5, 1000, 1, 0.5, 1000, 1, 0.5, 1000, 1, 0.5, 10);
INSERT INTO M2Treas (ID, MonsterID, Treasure) VALUES (1, 1, 'A');
INSERT INTO Rooms VALUES (1, 'Cellar', 0, 0);
INSERT INTO Items VALUES (1, 'rope', 1);
INSERT INTO Items VALUES (2, 'rope ladder', 1);
INSERT INTO RoomToItems VALUES (1, 1, 1);
INSERT INTO RoomDescriptions VALUES (1, 'A <Air> room.');
INSERT INTO Lists VALUES (1, 'Air', 'damp');
INSERT INTO Quillbook VALUES (1, 'Ann', 'A quiet room.');
INSERT INTO Features VALUES (1, 'Smell', 'A <Smell> smell.', 50);
INSERT INTO FeatureValues VALUES (1, 'Smell', 'sour');
INSERT INTO Hoard VALUES (1, 'gold coins', 10, 100, 1, 'N', 0, 0);
INSERT INTO Containers VALUES (1, 'an iron chest');
INSERT INTO Traps VALUES (1, 'Pit', NULL, 'Any', 'A pit.');
)sql";

std::string MakeStarvedDatabase() {
    const std::string path = BenchPath(Storage::Memory, "starved.mdb");
    std::filesystem::remove(path);
    RunSql(path, ReadText(MIRVEX_SOURCE_DIR "/data/schema.sql") + kStarvedRows);
    return path;
}

void BM_StarvedData(benchmark::State& state) {
    const std::string output = BenchPath(Storage::Memory, "starved.rtf");
    GenerateFrom(state, MakeStarvedDatabase(),
                 WholeDocument(static_cast<int>(state.range(0)), 250, {"Rat"}), output);
    std::filesystem::remove(output);
}
BENCHMARK(BM_StarvedData)->ArgName("levels")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_WorstPassingData(benchmark::State& state) {
    GenerateFrom(state, MakeWorstPassingDatabase(),
                 WholeDocument(static_cast<int>(state.range(0)), 250, Shipped().Monsters),
                 "/dev/null");
}
// A hundred levels take minutes and write gigabytes: BM_CliPeakMemoryWorstData
// runs them, and its time is theirs.
BENCHMARK(BM_WorstPassingData)
    ->ArgName("levels")
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvex::bench
