// What the program reads from the reference database: the caches filled once at
// start-up, and the rows of the statements run while a document is generated.
// The caches are read-only after loading; the generator keeps its own counters.
// ReferenceData::Load runs the start-up reads; GenerationQueries.h has the rest.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Dungeon.h"
#include "refdata/KeyedCollection.h"
#include "refdata/ReadyToRunData.h"

namespace mirvex {

// ---- start-up caches -------------------------------------------------------

struct RoomType {
    std::string Description;
    std::int32_t MaxPerLevel = 0;
    std::int32_t MaxPerDungeon = 0;
    std::int32_t ID = 0;
    std::vector<std::int32_t> ItemIDs;  // items linked through RoomToItems, in query order
};

struct FeatureDef {
    std::string FeatureName;
    std::string TagLine;
    std::int32_t Chance = 0;
};

struct TrapDef {
    std::string Name;         // CR LF pairs replaced by a space
    std::string Context;      // empty when Null
    std::string Location;     // upper case: ROOM, HALL, DOOR or ANY
    std::string Description;  // CR LF pairs replaced by a space
};

struct QuillbookEntry {
    std::string Author;
    std::string Description;
};

class Database;

struct ReferenceData {
    // The start-up reads in their fixed order: terrains, climates, room types,
    // items, word lists and templates, contributed descriptions, features, traps.
    // betweenReads runs before the first read and before each of the third to
    // the last, so a window can let its pending events run (a splash repaints).
    // Any unusable content is refused with a message naming what is wrong.
    static ReferenceData Load(const Database& database,
                              const std::function<void()>& betweenReads = {});

    // The single reads, each replacing what it fills. LoadItems completes the
    // room types, so it follows LoadRoomTypes.
    void LoadTerrains(const Database& database);
    void LoadClimates(const Database& database);
    void LoadRoomTypes(const Database& database);
    void LoadItems(const Database& database);
    void LoadWordLists(const Database& database);
    void LoadQuillbook(const Database& database);
    void LoadFeatures(const Database& database);
    void LoadTraps(const Database& database);
    // The ready-to-run key's tables: read when the database has them all, else
    // left out with the reason, which only a ready-to-run run reports.
    void LoadReadyToRun(const Database& database);

    std::int32_t GenericItemCount() const {
        return static_cast<std::int32_t>(GenericItemIDs.size());
    }

    std::vector<std::string> Terrains;  // in query order, as the wizard's list holds them
    std::vector<std::string> Climates;
    std::vector<RoomType> RoomTypes;         // room type k is RoomTypes[k - 1]
    KeyedCollection<std::string> ItemNames;  // keyed by the item's ID in decimal
    std::vector<std::int32_t> GenericItemIDs;
    std::vector<std::string> DescTemplates;
    KeyedCollection<KeyedCollection<std::string>> WordLists;  // items keyed "1", "2", ...
    std::vector<FeatureDef> FeatureDefs;
    KeyedCollection<std::vector<std::string>> FeatureValueLists;  // keyed by FeatureName
    std::vector<TrapDef> TrapDefs;                                // trap k is TrapDefs[k - 1]
    std::vector<QuillbookEntry> QuillbookEntries;
    std::optional<ReadyToRunData> ReadyToRun;
    std::string ReadyToRunProblem;  // why ReadyToRun is absent: a sentence to show
};

// ---- generation-time rows --------------------------------------------------
// Columns the program only shows are kept as text: numbers in decimal as
// FormatNumber writes them, texts unchanged; nullopt for Null.

struct EncounterMonster {  // one row of the encounter statement
    std::string Creature;
    std::string AC;
    std::int16_t HDSides = 0;
    std::int16_t HD = 0;
    std::optional<std::int32_t> HdPlus;
    std::string Attacks;  // column "Att #"
    std::optional<std::string> Damage;
    std::optional<std::string> Size;
    std::optional<std::string> Move;
    std::optional<std::string> XP;
    std::int32_t ID = 0;
    std::optional<std::string> THAC0;
};

// One row of the monster appendix statement: the model's statistics block.
using AppendixMonster = MonsterBlock;

// One treasure type row of a monster; kinds in the order copper, silver, gold,
// platinum, gems.
struct TreasureRow {
    static constexpr int kKinds = 5;
    std::array<double, kKinds> Min{};
    std::array<double, kKinds> PCT{};
    std::array<double, kKinds> Max{};
};

struct HoardEntry {
    std::string Description;
    double NumLow = 0;
    double NumHigh = 0;
    bool Coins = false;  // Null counts as no
    std::string Magical;
    double ValueLow = 0;
    double ValueHigh = 0;
};

}  // namespace mirvex
