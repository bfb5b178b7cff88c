#include "layout/HallDrawing.h"

#include <string>

#include "base/Error.h"
#include "base/Rounding.h"

namespace mirvex {

void DrawHall(LevelState& state, std::int32_t row, std::int32_t column, std::int16_t length,
              bool vertical, bool stairs) {
    const MapGeometry& geometry = state.Geometry;
    const std::int32_t lastRow = vertical ? row + length : row;
    const std::int32_t lastColumn = vertical ? column : column + length;
    if (length >= 0 &&
        !(state.Grid.Contains(row, column) && state.Grid.Contains(lastRow, lastColumn))) {
        throw MirvexError("A hall from cell (" + std::to_string(row) + ", " +
                              std::to_string(column) + ") of length " + std::to_string(length) +
                              " would leave the " + std::to_string(geometry.GridSize) +
                              "-cell grid.",
                          ErrorNumber::SubscriptOutOfRange, "DrawHall");
    }
    for (std::int32_t k = 0; k <= length; ++k) {
        MapCell& cell = vertical ? state.Grid(row + k, column) : state.Grid(row, column + k);
        cell.State = -1;
        cell.Kind = kCellHall;
    }

    state.Doc.DrawLine(geometry.PointX(row), geometry.PointY(column), geometry.PointX(lastRow),
                       geometry.PointY(lastColumn), cRTFFile::kBlack);
    if (stairs) {
        // Rungs every 3 map units, from wall to wall, over the whole length.
        const std::int32_t cell = geometry.CellSize;
        const std::int32_t top = geometry.PointX(row);
        for (std::int32_t k = cell * column; k <= cell * (column + length); k += 3) {
            state.Doc.DrawLine(top, geometry.MapOffset + k, top + cell, geometry.MapOffset + k,
                               cRTFFile::kBlack);
        }
    }
    if (vertical) {
        state.Doc.DrawLine(geometry.PointX(row), geometry.PointY(column + 1),
                           geometry.PointX(lastRow), geometry.PointY(column + 1), cRTFFile::kBlack);
        state.Traps.PlaceTrap(row, column, length, 1, "Hall");
    } else {
        state.Doc.DrawLine(geometry.PointX(row + 1), geometry.PointY(column),
                           geometry.PointX(row + 1), geometry.PointY(lastColumn), cRTFFile::kBlack);
        state.Traps.PlaceTrap(row, column, 1, length, "Hall");
    }
}

void DrawDoor(LevelState& state, std::int32_t row, std::int32_t column, bool vertical,
              DoorKind kind) {
    const MapGeometry& geometry = state.Geometry;
    const std::int32_t fromX = geometry.PointX(row);
    const std::int32_t fromY = geometry.PointY(column);
    const std::int32_t toX = geometry.PointX(vertical ? row + 1 : row);
    const std::int32_t toY = geometry.PointY(vertical ? column : column + 1);
    switch (kind) {
        case DoorKind::Door: {
            // A square half a cell wide, centred across the segment: shifted a
            // quarter cell along it and a quarter cell back across it.
            const double cell = geometry.CellSize;
            const double quarter = cell * 0.25;
            const std::int32_t top =
                ToInt32(vertical ? cell * row + quarter : cell * row - quarter);
            const std::int32_t left =
                ToInt32(vertical ? cell * column - quarter : cell * column + quarter);
            const std::int32_t side = ToInt32(cell * 0.5);
            const std::int32_t offset = geometry.MapOffset;
            state.Doc.DrawRec(offset + top, offset + left, offset + top + side,
                              offset + left + side, "", 0, false);
            state.Doc.DrawLine(fromX, fromY, toX, toY, cRTFFile::kBlack);
            state.Traps.PlaceTrap(row, column, 1, 1, "Door");
            break;
        }
        case DoorKind::Opening:
            state.Doc.DrawLine(fromX, fromY, toX, toY, cRTFFile::kLightGrey);
            break;
        case DoorKind::WallPiece:
            state.Doc.DrawLine(fromX, fromY, toX, toY, cRTFFile::kBlack);
            state.Traps.PlaceTrap(row, column, 1, 1, "Door");
            break;
    }
}

}  // namespace mirvex
