// The empty map: light-grey lines along every cell edge of the grid, and the
// reset that starts a level (or the players' blank copy) from that empty map.
#pragma once

#include "layout/LevelState.h"

namespace mirvex {

// N + 1 lines across the page, top to bottom, then N + 1 lines down, left to
// right, from grid point (1, 1) to grid point (N + 1, N + 1).
void DrawGridLines(LevelState& state);

// Draws the empty grid, then frees every cell. The rooms of the previous level
// stay readable until the next room placement replaces them.
void ResetGrid(LevelState& state);

}  // namespace mirvex
