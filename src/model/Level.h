// Everything one level of the dungeon is: its map (geometry, rooms, cells,
// stairs, doors, traps and the drawing the document shows), its room key and
// the contributed descriptions that close it. The generator makes one level at
// a time and hands it on; nothing keeps a whole dungeon.
#pragma once

#include <cstdint>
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

struct Level {
    std::int32_t Number = 0;
    MapGeometry Geometry;
    std::vector<LevelRoom> Rooms;  // room n is Rooms[n - 1]
    LevelCells Cells;
    LevelStairs Stairs;
    std::vector<LevelDoor> Doors;  // in the order they were drawn
    std::vector<LevelTrap> Traps;  // in label order
    MapDrawing Drawing;
    bool PlayersGrid = false;  // the empty grid page for the players follows the map
    std::vector<RoomEntry> RoomKey;
    std::vector<Contribution> Contributions;
};

}  // namespace mirvex
