// One document's level layout, as the generator and the room key see it: made
// once per document with the document's map geometry, then for every level
// ResetGrid, PlaceRooms and ConnectRooms, after which the level's rooms, cells
// and doors can be read, or described into the level's model. The map is drawn
// into the drawing given at construction as the level is laid out.
#pragma once

#include <cstdint>

#include "layout/LevelState.h"
#include "model/Level.h"

namespace mirvex {

class LevelLayout {
  public:
    LevelLayout(MapDrawing& drawing, RandomSource& random, TrapPlacement& traps,
                const MapGeometry& geometry);

    // Starts a level: an empty drawing with the grid on it, every cell free.
    void ResetGrid();
    // roomLimit is the whole part of the maximum-rooms answer, at least 5.
    void PlaceRooms(std::int32_t roomLimit);
    void ConnectRooms();
    // One more hall for each part of the level the stairs' room does not reach.
    void JoinEveryRoom();
    // The stairs down, in the room farthest to walk to from room 1.
    void PlaceStairsDown();

    const MapGeometry& Geometry() const { return mState.Geometry; }
    std::int16_t RoomCount() const { return mState.RoomCount; }
    // Room n, 1 to RoomCount.
    const MapRoom& Room(std::int32_t number) const { return mState.Room(number); }
    const MapCell& Cell(std::int32_t row, std::int32_t column) const {
        return mState.Grid(row, column);
    }

    // Fills the level's rooms (with which of them the stairs' room reaches),
    // cells, stairs and doors from the layout just made.
    void DescribeMap(Level& level) const;
    // Fills the exits of the level's rooms (DescribeMap first).
    void DescribeExits(Level& level) const;

  private:
    LevelState mState;
};

}  // namespace mirvex
