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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/GenerationOptions.h"
#include "refdata/Database.h"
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

}  // namespace mirvex::bench
