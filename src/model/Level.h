// Everything one level of the dungeon is: its map (geometry, rooms, cells,
// stairs, doors, traps and the drawing the document shows), its room key and
// the contributed descriptions that close it. The generator makes one level at
// a time and hands it on; nothing keeps a whole dungeon.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/LevelMap.h"
#include "model/MapDrawing.h"
#include "model/MapGeometry.h"
#include "model/RoomEntry.h"

namespace mirvex {

struct Contribution {
    std::string Author;
    std::string Text;
};

// ---- the overview of a ready-to-run level ---------------------------------------

// One kind of monster living on the level.
struct LevelResident {
    std::string Monster;
    std::string Plural;
    std::int32_t Count = 0;
    std::vector<std::int32_t> Rooms;  // where they live, in number order
};

// One line of the wandering monster table: faces From to To of the die.
struct WanderingRoll {
    std::int32_t From = 1;
    std::int32_t To = 1;
    std::string Number;  // how many come: "1d4", "1"
    std::string Monster;
    std::string Plural;
    std::vector<std::int32_t> Rooms;  // where they come from
};

struct LevelSummary {
    std::vector<LevelResident> Residents;
    std::int32_t WanderingDie = 6;  // a d6 or a d8
    std::vector<WanderingRoll> Wandering;
    // The stairs up are in room 1; they lead to the level above, 0 for out of
    // the dungeon. The stairs down lead to the level below; none on the last.
    std::int32_t StairsUpTo = 0;
    std::optional<std::int32_t> StairsDownRoom;
    std::int32_t StairsDownTo = 0;
    std::int32_t Traps = 0;  // on the whole level: rooms, halls and doors
    std::string BestTreasure;  // empty when the level holds none
    std::int32_t BestTreasureRoom = 0;
    double BestTreasureValue = 0;
    double XP = 0;  // of every monster living on the level
    std::vector<std::string> Hooks;
};

struct Level {
    std::int32_t Number = 0;
    MapGeometry Geometry;
    std::vector<LevelRoom> Rooms;  // room n is Rooms[n - 1]
    LevelCells Cells;
    LevelStairs Stairs;  // the stairs up
    std::optional<LevelStairs> StairsDown;
    std::vector<LevelDoor> Doors;  // in the order they were drawn
    std::vector<LevelTrap> Traps;  // in label order
    MapDrawing Drawing;
    bool PlayersGrid = false;  // the empty grid page for the players follows the map
    std::vector<RoomEntry> RoomKey;
    // Present when the room key is ready to run: the overview that opens it.
    std::optional<LevelSummary> Summary;
    std::int32_t FeetPerSquare = 10;  // the map's scale
    std::vector<Contribution> Contributions;
};

}  // namespace mirvex
