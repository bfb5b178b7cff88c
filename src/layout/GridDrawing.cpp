#include "layout/GridDrawing.h"

namespace mirvex {

void DrawGridLines(LevelState& state) {
    const MapGeometry& geometry = state.Geometry;
    const std::int32_t first = geometry.PointX(1);
    const std::int32_t last = geometry.PointX(geometry.GridSize + 1);
    for (std::int32_t i = 1; i <= geometry.GridSize + 1; ++i) {
        const std::int32_t across = geometry.PointX(i);
        state.Doc.DrawLine(across, first, across, last, cRTFFile::kLightGrey);
    }
    for (std::int32_t j = 1; j <= geometry.GridSize + 1; ++j) {
        const std::int32_t down = geometry.PointY(j);
        state.Doc.DrawLine(first, down, last, down, cRTFFile::kLightGrey);
    }
}

void ResetGrid(LevelState& state) {
    DrawGridLines(state);
    state.Grid.Clear();
}

}  // namespace mirvex
