/*
 * Works out, for each room, which doors and openings on its outline lead somewhere and where.
 * HallParts first splits the hall cells into groups joined without crossing a wall, each
 * collecting the numbers of the rooms it borders across an open edge. DescribeExits then indexes
 * the level's doors by edge, walks each room's four sides, and turns each marked, unwalled edge
 * into an exit naming the neighbouring room or every room its hall group touches. Both share one
 * CellWalls read from the drawing.
 */
#include "layout/RoomExits.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "layout/MapWalls.h"
#include "layout/Reachability.h"

namespace mirvex {

namespace {

// Offsets to the four edge-sharing neighbours: rows first, then columns.
constexpr std::int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The hall cells of a level in parts a walker cannot leave without entering a
// room, each with the rooms it opens into.
class HallParts {
  public:
    // Scans rows, then columns, and floods from each hall cell not yet given a part, so parts are
    // numbered 0, 1, 2 in the order their first cell is met; mPart holds -1 until a cell is
    // flooded.
    HallParts(const LevelGrid& grid, const CellWalls& walls) : mPart(static_cast<std::size_t>(grid.Size() * grid.Size()), -1) {
        for (std::int32_t row = 1; row <= grid.Size(); ++row) {
            for (std::int32_t column = 1; column <= grid.Size(); ++column) {
                if (IsHall(grid(row, column)) && mPart[CellIndex(grid, row, column)] < 0) {
                    Flood(grid, walls, row, column);
                }
            }
        }
    }

    // The part of a hall cell; -1 for any other cell.
    std::int32_t PartOf(const LevelGrid& grid, std::int32_t row, std::int32_t column) const {
        return mPart[CellIndex(grid, row, column)];
    }
    // Expects a part number from PartOf on a hall cell, never -1.
    const std::set<std::int32_t>& Rooms(std::int32_t part) const { return mRooms[static_cast<std::size_t>(part)]; }

  private:
    static bool IsHall(const MapCell& cell) { return cell.Occupied() && cell.Kind == kCellHall; }

    void Flood(const LevelGrid& grid, const CellWalls& walls, std::int32_t row, std::int32_t column) {
        // The new part's number is the count of parts so far; its room set is appended at once, so
        // the index and the number match.
        const auto part = static_cast<std::int32_t>(mRooms.size());
        std::set<std::int32_t>& rooms = mRooms.emplace_back();
        std::deque<std::pair<std::int32_t, std::int32_t>> open{{row, column}};
        mPart[CellIndex(grid, row, column)] = part;
        while (!open.empty()) {
            const auto [at, across] = open.front();
            open.pop_front();
            for (const auto& step : kSteps) {
                const std::int32_t nextRow = at + step[0];
                const std::int32_t nextColumn = across + step[1];
                // A wall between the two cells stops both the spread and the room lookup, so a
                // room behind a wall is not counted.
                if (!grid.Contains(nextRow, nextColumn) || walls.Between(at, across, nextRow, nextColumn)) continue;
                const MapCell& next = grid(nextRow, nextColumn);
                if (!next.Occupied()) continue;
                if (!IsHall(next)) {
                    // A non-hall neighbour ends the walk there and adds a room only when it has a
                    // room number.
                    if (next.RoomNumber != 0) rooms.insert(next.RoomNumber);
                    continue;
                }
                std::int32_t& mark = mPart[CellIndex(grid, nextRow, nextColumn)];
                // Cells are marked when queued, not when taken, so each is queued once.
                if (mark >= 0) continue;
                mark = part;
                open.emplace_back(nextRow, nextColumn);
            }
        }
    }

    std::vector<std::int32_t> mPart;
    std::vector<std::set<std::int32_t>> mRooms;
};

}  // namespace

void DescribeExits(const LevelState& state, std::vector<LevelRoom>& rooms) {
    const LevelGrid& grid = state.Grid;
    const CellWalls walls(FindWalls(state.Drawing), state.Geometry);
    const HallParts halls(grid, walls);
    // What each cell edge carries: a door wins over an opening drawn on the same edge.
    std::map<std::tuple<std::int32_t, std::int32_t, DoorSide>, DoorKind> edges;
    for (const LevelDoor& door : state.Doors) {
        if (door.Kind == DoorKind::WallPiece) continue;
        // try_emplace keeps the first kind seen on an edge; the next line lifts it to Door if any
        // entry on that edge is a Door, whatever the order.
        DoorKind& kind = edges.try_emplace({door.Row, door.Column, door.Side}, door.Kind).first->second;
        if (door.Kind == DoorKind::Door) kind = DoorKind::Door;
    }

    for (LevelRoom& room : rooms) {
        room.Exits.clear();
        // inside cell, outside cell, the edge between them as the doors name it
        const auto consider = [&](WallSide side, std::int32_t row, std::int32_t column, std::int32_t outRow,
                                  std::int32_t outColumn, std::int32_t edgeRow, std::int32_t edgeColumn,
                                  DoorSide edgeSide) {
            const auto found = edges.find({edgeRow, edgeColumn, edgeSide});
            // An edge with no door or opening, or one leading off the grid, gives no exit.
            if (found == edges.end() || !grid.Contains(outRow, outColumn)) return;
            const MapCell& outside = grid(outRow, outColumn);
            if (!outside.Occupied() || walls.Between(row, column, outRow, outColumn)) return;
            RoomExit exit{side, found->second, row, column, false, {}, 0};
            if (outside.Kind == kCellHall) {
                exit.Hall = true;
                // Every room the hall's part touches except this one: a part bordering rooms 2, 5
                // and 7, seen from room 5, gives 2 and 7. If the hall reaches only this room, the
                // list is empty but the exit is still kept.
                for (const std::int32_t reached : halls.Rooms(halls.PartOf(grid, outRow, outColumn))) {
                    if (reached != room.Number) exit.LeadsTo.push_back(reached);
                }
            } else if (outside.RoomNumber != 0 && outside.RoomNumber != room.Number) {
                exit.LeadsTo.push_back(outside.RoomNumber);
            } else {
                // Drops an edge into this room's own cells, or into an occupied cell that is
                // neither a hall nor part of a room.
                return;
            }
            room.Exits.push_back(std::move(exit));
        };
        // Doors name an edge as the north or west side of a cell, so east and south edges are
        // looked up on the outside cell: for a room at row 5, column 3, 2 high and 4 wide, the
        // east edge of (5, 6) is (5, 7, West).
        const std::int32_t top = room.Row;
        const std::int32_t left = room.Column;
        const std::int32_t bottom = room.Row + room.Height - 1;
        const std::int32_t right = room.Column + room.Width - 1;
        // Exits are added north, east, south, then west, each side in column or row order.
        for (std::int32_t column = left; column <= right; ++column) {
            consider(WallSide::North, top, column, top - 1, column, top, column, DoorSide::North);
        }
        for (std::int32_t row = top; row <= bottom; ++row) {
            consider(WallSide::East, row, right, row, right + 1, row, right + 1, DoorSide::West);
        }
        for (std::int32_t column = left; column <= right; ++column) {
            consider(WallSide::South, bottom, column, bottom + 1, column, bottom + 1, column, DoorSide::North);
        }
        for (std::int32_t row = top; row <= bottom; ++row) {
            consider(WallSide::West, row, left, row, left - 1, row, left, DoorSide::West);
        }
    }
}

}  // namespace mirvex
