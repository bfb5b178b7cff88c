// One entry of a level's room key, in plain text: the room's type, its
// description and features, the items in it, the monsters of its encounter and
// its hoard. A step of the room key that fails ends the run, so an entry a
// listener is handed is always whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/LevelMap.h"

namespace mirvex {

// One monster of an encounter: the ten columns of its row.
struct EncounterRow {
    std::string Monster;
    std::string XP;
    std::string Treasure;  // the coins and gems it carries, possibly empty
    bool InLair = false;   // its lair treasure: the row's treasure says "In Lair" below
    std::string AC;
    std::string Attacks;
    std::string Move;
    std::string Damage;
    std::string THAC0;
    std::string HitDice;  // "4+1", or "Special", "Varies", "Same as Level"
    std::int32_t HitPoints = 0;
};

// One piece of a hoard entry that is not coins. Deep levels hold hoards of
// tens of thousands of pieces, so a piece is kept small.
struct HoardPiece {
    bool Magical = false;
    double Bonus = 0;  // magical pieces: written "(+1)", "(-2)", "(0)"
    double Value = 0;  // gold pieces; 0 for no value written
};

// One entry drawn for a hoard: an amount of coins, or some pieces of one kind.
struct HoardEntryLine {
    std::string Description;
    bool Coins = false;
    double Count = 0;  // coins: how many
    std::vector<HoardPiece> Pieces;  // the pieces, one each, when not coins
};

struct Hoard {
    std::vector<HoardEntryLine> Entries;  // may list nothing: every entry counted to nothing
    std::string Container;                // "None" when nothing holds it

    bool Empty() const {
        for (const HoardEntryLine& entry : Entries) {
            if (entry.Coins || !entry.Pieces.empty()) return false;
        }
        return true;
    }
};

// ---- the ready-to-run key ---------------------------------------------------

// The line under a ready-to-run entry's heading: what the map shows of the room.
struct RoomFacts {
    std::int32_t FeetPerSquare = 10;
    std::int32_t WidthFeet = 0;   // west to east
    std::int32_t LengthFeet = 0;  // north to south
    std::vector<RoomExit> Exits;  // north, east, south and west walls in turn
    // The level the stairs lead to, 0 for out of the dungeon; nullopt for none.
    std::optional<std::int32_t> StairsUpTo;
    std::optional<std::int32_t> StairsDownTo;
    std::vector<char> Traps;  // the letters of the traps in the room
    bool Water = false;       // it holds water a creature can swim in
};

// One line of treasure: coins of one kind, or identical items together.
struct TreasureLine {
    std::string Name;  // singular: "potion of climbing", "longsword +1"
    std::string Plural;
    std::int32_t Count = 1;
    bool Coins = false;
    double ValueEach = 0;  // gold pieces; 0 for none (a curse, a letter)
    bool Magic = false;
    std::int32_t Bonus = 0;  // magic with a bonus: -2 to +3, never 0
    bool Cursed = false;
    std::string Effect;  // what the magic or the curse does, one sentence
};

struct KeyTreasure {
    std::vector<TreasureLine> Lines;
    std::string Container;  // completes "It lies in ..."; empty when it lies loose
    std::string Hidden;     // where it is hidden ("under a loose flagstone"); empty in plain sight
    bool Lockable = false;  // its container shuts with a lock whose key can be elsewhere
    bool Locked = false;    // its key is elsewhere (the level's hooks say where)

    double Value() const {
        double value = 0;
        for (const TreasureLine& line : Lines) value += line.ValueEach * line.Count;
        return value;
    }
};

// What a ready-to-run entry adds to the classic one: the map's facts, what the
// monsters are doing, how to run the room, and treasure to hand out.
struct RoomGuide {
    RoomFacts Facts;
    std::string Occupants;  // "4 Goblins, playing at knucklebones ..."; empty for none
    std::vector<std::string> Traps;  // a sentence per trap in the room
    std::string Special;             // a strange feature and how it plays
    std::vector<std::string> Notes;  // what ties the room to others (the level's hooks)
    std::optional<KeyTreasure> Treasure;
};

struct RoomEntry {
    std::int32_t Number = 0;
    std::string Type;
    std::string Bookmark;  // the name a word processor can jump to, "x<level>_<room>"
    std::optional<std::string> Description;
    std::vector<std::string> Features;
    // The room's items, once its contents were made (possibly none).
    std::optional<std::vector<std::string>> Items;
    // Present once the encounter began; a room without monsters has none.
    std::optional<std::vector<EncounterRow>> Encounter;
    // The hoard, when the room with monsters got one.
    std::optional<Hoard> Treasure;
    // Present in a ready-to-run key, which leaves Treasure empty.
    std::optional<RoomGuide> Guide;

    bool HasMonsters() const { return Encounter.has_value() && !Encounter->empty(); }
};

// "Room # 3 - Storage": the heading as a reader shows it.
inline std::string RoomHeading(const RoomEntry& entry) {
    return "Room # " + std::to_string(entry.Number) + " - " + entry.Type;
}

}  // namespace mirvex
