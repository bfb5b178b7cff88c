// What a level's map holds, in grid cells counted from 1 as the map counts
// them (row 1 at the top, column 1 at the left): the rooms, every cell, the
// stairs, the doors and the traps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirvex {

enum class CellKind : std::uint8_t { Nothing, Room, Hall, Stairs };

struct LevelCell {
    CellKind Kind = CellKind::Nothing;
    // The room whose box covers the cell, 0 for none; a hall or the stairs may
    // run over a room's cell, which keeps the room's number.
    std::int32_t Room = 0;
};

// GridSize x GridSize cells.
class LevelCells {
  public:
    LevelCells() = default;
    explicit LevelCells(std::int32_t gridSize)
        : mSize(gridSize), mCells(static_cast<std::size_t>(gridSize) * static_cast<std::size_t>(gridSize)) {}

    std::int32_t Size() const { return mSize; }
    // Row and column from 1 to Size; the caller keeps inside the grid.
    LevelCell& operator()(std::int32_t row, std::int32_t column) { return mCells[IndexOf(row, column)]; }
    const LevelCell& operator()(std::int32_t row, std::int32_t column) const {
        return mCells[IndexOf(row, column)];
    }

  private:
    std::size_t IndexOf(std::int32_t row, std::int32_t column) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(mSize) +
               static_cast<std::size_t>(column - 1);
    }

    std::int32_t mSize = 0;
    std::vector<LevelCell> mCells;
};

// Stairs along a row, from (Row, Column) to the right: the stairs up, four
// cells with rungs across them, start in room 1; the stairs down (a level of a
// ready-to-run dungeon above its last) lie inside another room, drawn with
// rails that narrow, so the two cannot be mistaken for each other.
struct LevelStairs {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::int32_t Length = 4;  // cells
    std::int32_t Room = 1;    // the room they start in
};

// The values are those the layout's code has always used for the three kinds.
enum class DoorKind : std::int32_t {
    WallPiece = 0,  // black segment
    Door = 2,       // small outlined square straddling a black segment
    Opening = 5,    // the segment redrawn light grey, hiding the wall under it
};

// A door sits on one edge of a cell: the west edge (a segment down the map) or
// the north edge (a segment across it).
enum class DoorSide : std::uint8_t { West, North };

struct LevelDoor {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    DoorSide Side = DoorSide::West;
    DoorKind Kind = DoorKind::Door;
};

enum class WallSide : std::uint8_t { North, East, South, West };

// A way out of a room as the map draws it: a door or an opening in one of its
// walls, and where it leads.
struct RoomExit {
    WallSide Side = WallSide::North;
    DoorKind Kind = DoorKind::Door;  // a door or an opening
    // The room's cell the exit lies beside.
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    // Whether a hall lies beyond (else another room shares the wall).
    bool Hall = false;
    // The rooms the exit leads to, in number order: the room beyond the wall,
    // or every room the hall beyond reaches (none for a dead end).
    std::vector<std::int32_t> LeadsTo;
    char Trap = 0;  // the letter of a trap set on this door, 0 for none

    // The one room it leads to, when there is exactly one.
    std::optional<std::int32_t> To() const {
        if (LeadsTo.size() == 1) return LeadsTo.front();
        return std::nullopt;
    }
};

struct LevelRoom {
    std::int32_t Number = 0;
    std::int32_t Row = 0;  // top-left cell
    std::int32_t Column = 0;
    std::int32_t Height = 0;  // in cells
    std::int32_t Width = 0;
    // The rooms its halls join, in the order the halls were built; 0 stands for
    // a hall that ends at another hall rather than at a room.
    std::vector<std::int32_t> Joins;
    // Whether a walker from the stairs' room (room 1) gets here through doors,
    // openings, halls and rooms.
    bool Reachable = false;
    // Its doors and openings, north, east, south and west walls in turn; only
    // a ready-to-run level lists them.
    std::vector<RoomExit> Exits;
};

struct LevelTrap {
    char Label = 'a';   // a-z, A-Z, 0-9 in order of placement
    std::string Where;  // "Room", "Hall" or "Door": the kind of place it was put in
    // The cell the trap's letter box is centred on.
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::int32_t TrapNumber = 0;  // 1-based position in the reference traps
    std::string Name;
};

}  // namespace mirvex
