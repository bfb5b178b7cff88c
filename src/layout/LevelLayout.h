// One document's level layout, as the generator and the room key see it: made
// once per document with the document's map geometry, then for every level
// ResetGrid, PlaceRooms and ConnectRooms, after which the level's rooms and
// cells can be read. The rooms stay readable until the next level's room
// placement; the cells until the next ResetGrid.
#pragma once

#include <cstdint>

#include "layout/LevelState.h"

namespace mirvex {

class LevelLayout {
  public:
    LevelLayout(cRTFFile& doc, RandomSource& random, TrapPlacement& traps,
                const MapGeometry& geometry);

    // Draws the empty grid and frees every cell: the start of a level's map, and
    // the whole of the players' blank grid.
    void ResetGrid();
    // roomLimit is the whole part of the maximum-rooms answer, at least 5.
    void PlaceRooms(std::int32_t roomLimit);
    void ConnectRooms();

    const MapGeometry& Geometry() const { return mState.Geometry; }
    std::int16_t RoomCount() const { return mState.RoomCount; }
    // Room n, 1 to RoomCount.
    const MapRoom& Room(std::int32_t number) const { return mState.Room(number); }
    const MapCell& Cell(std::int32_t row, std::int32_t column) const {
        return mState.Grid(row, column);
    }

  private:
    LevelState mState;
};

}  // namespace mirvex
