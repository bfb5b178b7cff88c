// What the benchmarks share: the shipped reference database read once, the
// options of a whole document as the heaviest wizard answers give it, and the
// folder the documents are written to.
//
// Documents go to a RAM-backed folder (/dev/shm) when there is one, so that a
// figure measures the program and not the disk: the document's final fsync
// (the output is made durable before it replaces the target) costs nothing
// there, and the floor's page-cache writes cost the same as on a disk. The
// *_disk variants write to the temporary folder instead and show what the fsync
// adds on this machine. MIRVEX_BENCH_DIR names another folder.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "generator/GenerationOptions.h"
#include "generator/Generator.h"
#include "refdata/Database.h"
#include "refdata/DatabaseCheck.h"
#include "refdata/GenerationQueries.h"
#include "refdata/MonsterSelection.h"
#include "refdata/ReferenceData.h"

namespace mirvex::bench {

struct ShippedData {
    Database Connection{MIRVEX_DATABASE_PATH};
    ReferenceData Data = ReferenceData::Load(Connection);
    DatabaseQueries Queries{Connection};
    // Every creature of hit dice 1 to 10, terrain and climate "Any": the longest
    // monster list the wizard's defaults let a user choose.
    std::vector<std::string> Monsters = [this] {
        std::vector<std::string> chosen;
        for (const std::string& name :
             SelectMonsterCandidates(Connection, {"Any", "Any", true, "1", "10"})) {
            AddToChosenList(chosen, name);
        }
        return chosen;
    }();
};

// A whole file's bytes.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ShippedData& Shipped() {
    static ShippedData shipped;
    return shipped;
}

// A whole document: every room has an encounter drawn from every chosen
// monster, and every level has the players' grid.
inline GenerationOptions WholeDocument(int levels, int maxRooms,
                                       std::vector<std::string> monsters) {
    GenerationOptions options;
    options.DMName = "Benchmark";
    options.Dungeon = "The Measured Deep";
    options.Adventure = "Against the Floor";
    options.Levels = std::to_string(levels);
    options.MaxRooms = std::to_string(maxRooms);
    options.MonFromLevel = "1";
    options.MonToLevel = "10";
    options.EveryRoomEncounter = true;
    options.Monsters = std::move(monsters);
    return options;
}

enum class Storage { Memory, Disk };

inline std::filesystem::path BenchFolder(Storage storage) {
    if (const char* chosen = std::getenv("MIRVEX_BENCH_DIR"); chosen != nullptr && *chosen != 0) {
        return chosen;
    }
    std::error_code ignored;
    if (storage == Storage::Memory && std::filesystem::is_directory("/dev/shm", ignored)) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
}

inline std::string BenchPath(Storage storage, const std::string& name) {
    return (BenchFolder(storage) / ("mirvex-bench-" + name)).string();
}

// Runs the SQL text on the database file, made if missing.
inline void RunSql(const std::string& path, const std::string& script) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    char* message = nullptr;
    const int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message);
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error(path + ": " + error);
}

// The whole document of the options made from the database at the path, once
// an iteration, written to the output; the database file is removed after.
inline void GenerateFrom(benchmark::State& state, const std::string& databasePath,
                         const GenerationOptions& options, const std::string& output) {
    {
        const Database database(databasePath);
        const ReferenceData data = ReferenceData::Load(database);
        DatabaseQueries queries(database);
        SeededRandomSource random(1);
        Generator generator(random, data, queries);
        for (auto _ : state) generator.Generate(options, output);
        state.counters["bytes/document"] = static_cast<double>(generator.LastDocumentBytes());
        state.SetBytesProcessed(
            static_cast<std::int64_t>(generator.LastDocumentBytes() * state.iterations()));
    }
    std::filesystem::remove(databasePath);
}

// The worst data the database check passes: the shipped database with
// tests/data/worst-passing.sql run on a copy (hoards of 200 pieces an entry on
// level 100, room descriptions of 1000 replacements from 4000 bytes, hit
// points and treasure amounts at their limits). Refused when the check finds
// anything, as it would no longer be data the check passes.
inline std::string MakeWorstPassingDatabase() {
    const std::string path = BenchPath(Storage::Memory, "worst-passing.mdb");
    std::filesystem::copy_file(MIRVEX_DATABASE_PATH, path,
                               std::filesystem::copy_options::overwrite_existing);
    RunSql(path, ReadText(MIRVEX_SOURCE_DIR "/tests/data/worst-passing.sql"));
    const std::vector<DatabaseFinding> findings = CheckDatabase(Database(path));
    if (!findings.empty())
        throw std::runtime_error("the check refuses it: " + findings.front().Line());
    return path;
}

}  // namespace mirvex::bench
