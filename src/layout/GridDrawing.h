// The empty map: light-grey lines along every cell edge of the grid, and the
// reset that starts a level's map from that empty map.
#pragma once

#include "layout/LevelState.h"
#include "model/MapDrawing.h"
#include "model/MapGeometry.h"

namespace mirvex {

// N + 1 lines across the map, top to bottom, then N + 1 lines down, left to
// right, from grid point (1, 1) to grid point (N + 1, N + 1). The players'
// blank grid is this and nothing else.
void DrawGridLines(MapDrawing& drawing, const MapGeometry& geometry);

// Empties the level's drawing and draws the empty grid, then frees every cell
// and forgets the doors and stairs. The rooms of the previous level stay
// readable until the next room placement replaces them.
void ResetGrid(LevelState& state);

}  // namespace mirvex
