// The two drawing primitives of halls: a straight hall one cell wide (marked on
// the grid, drawn as two walls, with rungs when it is the stairs) and what sits
// on one cell edge of a wall (a door, an opening, or a wall piece closing a
// bend). Both offer their place to trap placement; openings are not offered.
// They decide nothing about where halls go: their callers do.
#pragma once

#include <cstdint>

#include "layout/LevelState.h"
#include "model/LevelMap.h"

namespace mirvex {

// A hall from cell (row, column): Length cells further along the row (or down
// the column when vertical), so Length + 1 cells are marked as hall cells and
// the walls run Length cells. A Length of -1 marks nothing and draws each wall
// one cell back from its start. Raises a MirvexError, before marking or drawing
// anything, when a cell to mark lies outside the grid.
void DrawHall(LevelState& state, std::int32_t row, std::int32_t column, std::int16_t length,
              bool vertical, bool stairs);

// What sits on the left edge of cell (row, column) when vertical, on its top
// edge otherwise, recorded among the level's doors. Touches no cell.
void DrawDoor(LevelState& state, std::int32_t row, std::int32_t column, bool vertical,
              DoorKind kind);

}  // namespace mirvex
