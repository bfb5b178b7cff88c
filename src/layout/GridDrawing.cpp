/*
 * Draws the empty grid's lines and resets a level's state back to that empty grid.
 */
#include "layout/GridDrawing.h"

namespace mirvex {

void DrawGridLines(MapDrawing& drawing, const MapGeometry& geometry) {
    const std::int32_t first = geometry.PointX(1);
    const std::int32_t last = geometry.PointX(geometry.GridSize + 1);
    // Each line runs from grid point 1 to grid point N + 1, so a GridSize of 10 draws 11 lines
    // each way, 22 in all.
    for (std::int32_t i = 1; i <= geometry.GridSize + 1; ++i) {
        const std::int32_t across = geometry.PointX(i);
        drawing.Line(MapPart::GridLine, {first, across}, {last, across}, kMapLightGrey);
    }
    for (std::int32_t j = 1; j <= geometry.GridSize + 1; ++j) {
        const std::int32_t down = geometry.PointY(j);
        drawing.Line(MapPart::GridLine, {down, first}, {down, last}, kMapLightGrey);
    }
}

void ResetGrid(LevelState& state) {
    // The drawing is emptied first, so the grid lines are the first shapes of the new level's map.
    state.Drawing.Clear();
    DrawGridLines(state.Drawing, state.Geometry);
    state.Grid.Clear();
    state.Doors.clear();
    // The stairs go back to a default LevelStairs and the stairs down to none.
    state.Stairs = LevelStairs{};
    state.StairsDown.reset();
}

}  // namespace mirvex
