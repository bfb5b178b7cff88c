/*
 * Holds one LevelState and runs each layout step by handing that state to the free function of the
 * same name. DescribeMap copies the state as it stands into the model's Level: the level's rooms
 * with their joined rooms and whether each can be reached, each cell's kind and room number, both
 * stairs and the doors. The caller chooses the order of the steps.
 */
#include "layout/LevelLayout.h"

#include <charconv>

#include "layout/GridDrawing.h"
#include "layout/Reachability.h"
#include "layout/RoomConnection.h"
#include "layout/RoomJoining.h"
#include "layout/RoomExits.h"
#include "layout/RoomPlacement.h"
#include "layout/StairsDown.h"

namespace mirvex {

namespace {

// The room numbers of a Links text ("05 12 00 "), in order.
std::vector<std::int32_t> JoinedRooms(const std::string& links) {
    std::vector<std::int32_t> rooms;
    const char* at = links.data();
    const char* end = at + links.size();
    // Spaces are skipped; the first text from_chars cannot read as a number ends the list and
    // keeps the numbers read so far, so "05 12 00 " gives 5, 12 and 0.
    while (at < end) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        std::int32_t number = 0;
        const auto read = std::from_chars(at, end, number);
        if (read.ec != std::errc()) break;
        rooms.push_back(number);
        at = read.ptr;
    }
    return rooms;
}

// Any Kind other than room or hall, kCellNothing included, becomes Nothing.
CellKind KindOf(const MapCell& cell) {
    switch (cell.Kind) {
        case kCellRoom:
            return CellKind::Room;
        case kCellHall:
            return CellKind::Hall;
        default:
            return CellKind::Nothing;
    }
}

}  // namespace

LevelLayout::LevelLayout(MapDrawing& drawing, RandomSource& random, TrapPlacement& traps,
                         const MapGeometry& geometry)
    : mState(drawing, random, traps, geometry) {}

void LevelLayout::ResetGrid() {
    mirvex::ResetGrid(mState);
}

void LevelLayout::PlaceRooms(std::int32_t roomLimit) {
    mirvex::PlaceRooms(mState, roomLimit);
}

void LevelLayout::ConnectRooms() {
    mirvex::ConnectRooms(mState);
}

void LevelLayout::JoinEveryRoom() {
    mirvex::JoinEveryRoom(mState);
}

void LevelLayout::PlaceStairsDown() {
    mirvex::PlaceStairsDown(mState);
}

void LevelLayout::DescribeExits(Level& level) const {
    mirvex::DescribeExits(mState, level.Rooms);
}

void LevelLayout::DescribeMap(Level& level) const {
    level.Geometry = mState.Geometry;
    level.Rooms.clear();
    // Only the first RoomCount entries of LevelRooms belong to this level; any entries past them
    // are left out.
    const std::vector<MapRoom> rooms(mState.LevelRooms.begin(),
                                     mState.LevelRooms.begin() + mState.RoomCount);
    const std::vector<bool> reachable =
        ReachableRooms(mState.Grid, rooms, mState.Drawing, mState.Geometry);
    // Room numbers start at 1, so room n's reachability is read from reachable[n - 1].
    for (std::int32_t number = 1; number <= mState.RoomCount; ++number) {
        const MapRoom& room = mState.Room(number);
        level.Rooms.push_back(LevelRoom{number, room.Row, room.Col, room.Height, room.Width,
                                        JoinedRooms(room.Links),
                                        reachable[static_cast<std::size_t>(number - 1)]});
    }
    const LevelGrid& grid = mState.Grid;
    // A fresh LevelCells of the grid's size, so no cell of a previous description stays.
    level.Cells = LevelCells(grid.Size());
    for (std::int32_t row = 1; row <= grid.Size(); ++row) {
        for (std::int32_t column = 1; column <= grid.Size(); ++column) {
            const MapCell& cell = grid(row, column);
            level.Cells(row, column) = LevelCell{KindOf(cell), cell.RoomNumber};
        }
    }
    // The stairs' cells are hall cells to the layout; the model names them.
    const LevelStairs& stairs = mState.Stairs;
    // The stairs run Length cells along their row from Column; a Row below 1 marks nothing, and a
    // cell outside the grid is skipped.
    for (std::int32_t k = 0; k < stairs.Length && stairs.Row >= 1; ++k) {
        if (grid.Contains(stairs.Row, stairs.Column + k)) {
            level.Cells(stairs.Row, stairs.Column + k).Kind = CellKind::Stairs;
        }
    }
    level.Stairs = stairs;
    level.StairsDown = mState.StairsDown;
    if (mState.StairsDown) {
        const LevelStairs& down = *mState.StairsDown;
        // The stairs down run Length cells along their row from Column, as the stairs do, and
        // their cells are renamed the same way.
        for (std::int32_t k = 0; k < down.Length; ++k) level.Cells(down.Row, down.Column + k).Kind = CellKind::Stairs;
    }
    // The doors are copied in the order DrawDoor recorded them.
    level.Doors = mState.Doors;
}

}  // namespace mirvex
