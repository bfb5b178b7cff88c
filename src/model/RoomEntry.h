// One entry of a level's room key, in plain text: the room's type, its
// description and features, the items in it, the monsters of its encounter and
// its hoard. A step of the room key that fails ends the run, so an entry a
// listener is handed is always whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    bool HasMonsters() const { return Encounter.has_value() && !Encounter->empty(); }
};

// "Room # 3 - Storage": the heading as a reader shows it.
inline std::string RoomHeading(const RoomEntry& entry) {
    return "Room # " + std::to_string(entry.Number) + " - " + entry.Type;
}

}  // namespace mirvex
