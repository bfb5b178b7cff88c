// Where a walker gets to on a level: from the stairs' room, cell by cell
// through rooms, halls and the stairs, across any edge that no wall closes
// (a door or an opening leaves a gap), never into the rock of unused cells.
// The walls are those a tabletop gets from the drawing, so what is reachable
// here is reachable there.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/LevelGrid.h"
#include "layout/MapRoom.h"
#include "layout/MapWalls.h"
#include "model/MapGeometry.h"

namespace mirvex {

// The walls of a level as closed cell edges.
class CellWalls {
  public:
    CellWalls(const MapWalls& walls, const MapGeometry& geometry);

    // Whether a wall closes the west (or north) edge of cell (row, column);
    // rows and columns from 1 to GridSize + 1.
    bool West(std::int32_t row, std::int32_t column) const { return mWest[IndexOf(row, column)]; }
    bool North(std::int32_t row, std::int32_t column) const { return mNorth[IndexOf(row, column)]; }
    // Whether a wall closes the edge between two cells side by side.
    bool Between(std::int32_t row, std::int32_t column, std::int32_t otherRow,
                 std::int32_t otherColumn) const;
    // Closes or opens that edge, as a wall or a door drawn there does.
    void SetBetween(std::int32_t row, std::int32_t column, std::int32_t otherRow,
                    std::int32_t otherColumn, bool closed);

  private:
    std::size_t IndexOf(std::int32_t row, std::int32_t column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(mSize + 2) +
               static_cast<std::size_t>(column);
    }

    std::int32_t mSize;
    std::vector<bool> mWest;
    std::vector<bool> mNorth;
};

// Cells by row and column from 1, as a flat list: cell (r, c) is entry
// (r - 1) * GridSize + c - 1.
using CellMarks = std::vector<std::uint8_t>;

inline std::size_t CellIndex(const LevelGrid& grid, std::int32_t row, std::int32_t column) {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(grid.Size()) +
           static_cast<std::size_t>(column - 1);
}

// Every occupied cell a walker reaches from the room's cells (1 where reached).
CellMarks ReachedCells(const LevelGrid& grid, const CellWalls& walls, const MapRoom& from);

// Room n reachable from the stairs' room (room 1), n from 1 to the rooms'
// count: entry n - 1.
std::vector<bool> ReachableRooms(const LevelGrid& grid, const std::vector<MapRoom>& rooms,
                                 const MapDrawing& drawing, const MapGeometry& geometry);

}  // namespace mirvex
