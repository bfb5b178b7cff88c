// What a run makes besides its levels: the answers it was made from (the title
// texts among them) and the two appendices that close the dungeon.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/MapGeometry.h"

namespace mirvex {

// The answers as given (texts as typed) and the numbers read out of them.
struct DungeonAnswers {
    std::string DMName;
    std::string Dungeon;
    std::string Adventure;
    std::string Levels;
    std::string MaxRooms;
    bool AdventurersGrid = true;
    std::string MonFromLevel;
    std::string MonToLevel;
    std::string Terrain;
    std::string Climate;
    bool Subterranean = true;
    bool EveryRoomEncounter = false;
    bool JoinEveryRoom = false;
    std::optional<std::uint64_t> Seed;  // when the random source was seeded with one
    std::vector<std::string> Monsters;  // the chosen monsters, sorted, no repeats
    bool ReadyToRun = false;
};

struct DungeonHeader {
    DungeonAnswers Answers;
    std::int32_t LevelCount = 0;
    std::int32_t RoomLimit = 0;  // each level has from 5 rooms to one fewer than this
    MapGeometry Geometry;
};

// A monster's statistics block, every field as the database holds it (Null
// fields are absent).
struct MonsterBlock {
    std::string Creature;
    std::optional<std::string> AC;
    std::optional<std::string> HDSides;
    std::optional<std::string> HD;
    std::optional<double> HDValue;  // HD as a number: -1 special, -2 varies, -3 same as level
    std::optional<std::string> HdPlus;
    std::optional<double> HdPlusValue;
    std::optional<std::string> Attacks;
    std::optional<std::string> Damage;
    std::optional<std::string> Size;
    std::optional<std::string> Move;
    std::optional<std::string> XP;
    std::optional<std::string> Treasure;
    std::optional<std::string> Align;
    std::optional<std::string> Climate;
    std::optional<std::string> Terrain;
    std::optional<std::string> Description;
    std::optional<std::string> Remarks;
    std::optional<std::string> Notes;
};

struct TrapDescription {
    std::string Name;
    std::string Context;
    std::string Description;
};

struct Appendices {
    std::vector<MonsterBlock> Monsters;  // every chosen monster, alphabetical
    std::vector<TrapDescription> Traps;  // every trap placed, in order of first placement
};

}  // namespace mirvex
