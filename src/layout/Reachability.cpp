/*
 * Turns the drawing's walls into closed cell edges and searches outward from a room over occupied
 * cells, to tell which rooms room 1 reaches. CellWalls marks each wall run on the north or west
 * edges of the cells it runs along. ReachedCells does a breadth-first search from every cell of a
 * room. ReachableRooms builds the walls from FindWalls and reads one cell of each room.
 */
#include "layout/Reachability.h"

#include <deque>

namespace mirvex {

namespace {

// Row and column offsets of the four side neighbours.
constexpr std::int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

CellWalls::CellWalls(const MapWalls& walls, const MapGeometry& geometry)
    : mSize(geometry.GridSize),
      mWest(static_cast<std::size_t>(mSize + 2) * static_cast<std::size_t>(mSize + 2)),
      mNorth(mWest.size()) {
    const std::int32_t cell = geometry.CellSize;
    // A map position offset + n * cell lies on grid line n, the line at the north or west edge of
    // row or column n.
    const std::int32_t offset = geometry.MapOffset;
    // A grid line's number from a map position; walls lie on grid lines.
    const auto line = [&](std::int32_t position) { return (position - offset) / cell; };
    const auto inside = [&](std::int32_t value) { return value >= 0 && value <= mSize + 1; };
    for (const MapSegment& wall : walls.Walls) {
        if (wall.From.Y == wall.To.Y) {
            const std::int32_t row = line(wall.From.Y);
            for (std::int32_t column = line(wall.From.X); column < line(wall.To.X); ++column) {
                if (inside(row) && inside(column)) mNorth[IndexOf(row, column)] = true;
            }
        } else {
            const std::int32_t column = line(wall.From.X);
            for (std::int32_t row = line(wall.From.Y); row < line(wall.To.Y); ++row) {
                if (inside(row) && inside(column)) mWest[IndexOf(row, column)] = true;
            }
        }
    }
}

bool CellWalls::Between(std::int32_t row, std::int32_t column, std::int32_t otherRow,
                        std::int32_t otherColumn) const {
    // For two cells in one row, the edge between them is the west edge of the right one, so (3,4)
    // and (3,5) read West(3,5). For two cells in one column, it is the north edge of the lower
    // one.
    if (row == otherRow) return West(row, std::max(column, otherColumn));
    return North(std::max(row, otherRow), column);
}

void CellWalls::SetBetween(std::int32_t row, std::int32_t column, std::int32_t otherRow,
                           std::int32_t otherColumn, bool closed) {
    if (row == otherRow) {
        mWest[IndexOf(row, std::max(column, otherColumn))] = closed;
    } else {
        mNorth[IndexOf(std::max(row, otherRow), column)] = closed;
    }
}

CellMarks ReachedCells(const LevelGrid& grid, const CellWalls& walls, const MapRoom& from) {
    // One mark per cell, all 0 until reached.
    CellMarks reached(static_cast<std::size_t>(grid.Size()) * static_cast<std::size_t>(grid.Size()),
                      0);
    std::deque<std::pair<std::int32_t, std::int32_t>> open;
    // Every cell of the room is queued from the start, so the search begins from its whole floor.
    for (std::int32_t row = from.Row; row < from.Row + from.Height; ++row) {
        for (std::int32_t column = from.Col; column < from.Col + from.Width; ++column) {
            reached[CellIndex(grid, row, column)] = 1;
            open.emplace_back(row, column);
        }
    }
    while (!open.empty()) {
        const auto [row, column] = open.front();
        open.pop_front();
        for (const auto& step : kSteps) {
            const std::int32_t nextRow = row + step[0];
            const std::int32_t nextColumn = column + step[1];
            // Unoccupied cells are rock and are never entered.
            if (!grid.Contains(nextRow, nextColumn) || !grid(nextRow, nextColumn).Occupied())
                continue;
            std::uint8_t& mark = reached[CellIndex(grid, nextRow, nextColumn)];
            if (mark != 0 || walls.Between(row, column, nextRow, nextColumn)) continue;
            // Each cell is marked as it is queued, so no cell is queued twice.
            mark = 1;
            open.emplace_back(nextRow, nextColumn);
        }
    }
    return reached;
}

std::vector<bool> ReachableRooms(const LevelGrid& grid, const std::vector<MapRoom>& rooms,
                                 const MapDrawing& drawing, const MapGeometry& geometry) {
    std::vector<bool> reachable(rooms.size(), false);
    if (rooms.empty()) return reachable;
    const CellMarks reached =
        ReachedCells(grid, CellWalls(FindWalls(drawing), geometry), rooms.front());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const MapRoom& room = rooms[i];
        // A room's floor has no walls inside: one cell reached is the room reached.
        reachable[i] = reached[CellIndex(grid, room.Row, room.Col)] != 0;
    }
    return reachable;
}

}  // namespace mirvex
