/*
 * Marks and draws straight halls and the door, opening or wall piece on one cell edge, writing
 * into the shared LevelState: its grid cells, its drawing, its list of doors, and its trap
 * placement, which is offered each hall and each door or wall piece.
 */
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
    // Only a non-negative length is checked, and only at its two end cells: a straight run between
    // two cells inside the grid stays inside it. A length of -1 marks no cell, so it needs no
    // check.
    if (length >= 0 &&
        !(state.Grid.Contains(row, column) && state.Grid.Contains(lastRow, lastColumn))) {
        throw MirvexError("A hall from cell (" + std::to_string(row) + ", " +
                              std::to_string(column) + ") of length " + std::to_string(length) +
                              " would leave the " + std::to_string(geometry.GridSize) +
                              "-cell grid.",
                          ErrorNumber::SubscriptOutOfRange, "DrawHall");
    }
    // k runs from 0 to length, so a length of 3 marks 4 cells; each becomes occupied and a hall
    // cell, and its RoomNumber is left as it was.
    for (std::int32_t k = 0; k <= length; ++k) {
        MapCell& cell = vertical ? state.Grid(row + k, column) : state.Grid(row, column + k);
        cell.State = -1;
        cell.Kind = kCellHall;
    }

    MapDrawing& drawing = state.Drawing;
    // The first wall runs from the start cell's corner to the end cell's corner; the second, drawn
    // below, is the same wall one column right when vertical or one row down otherwise.
    drawing.Line(MapPart::HallWall, geometry.Corner(row, column), geometry.Corner(lastRow, lastColumn),
                 kMapBlack);
    if (stairs) {
        // Rungs every 3 map units, from wall to wall, over the whole length.
        const std::int32_t cell = geometry.CellSize;
        const std::int32_t top = geometry.PointX(row);
        // Rung positions step by 3 from CellSize times column to CellSize times (column + length),
        // each rung spanning one cell down from the top. With CellSize 10, column 2 and length 1
        // they fall at 20, 23, 26 and 29, plus MapOffset.
        for (std::int32_t k = cell * column; k <= cell * (column + length); k += 3) {
            const std::int32_t across = geometry.MapOffset + k;
            drawing.Line(MapPart::StairsRung, {across, top}, {across, top + cell}, kMapBlack);
        }
    }
    if (vertical) {
        drawing.Line(MapPart::HallWall, geometry.Corner(row, column + 1),
                     geometry.Corner(lastRow, column + 1), kMapBlack);
        // The third and fourth arguments are length and 1 for a vertical hall and swap for a
        // horizontal one.
        state.Traps.PlaceTrap(row, column, length, 1, "Hall");
    } else {
        drawing.Line(MapPart::HallWall, geometry.Corner(row + 1, column),
                     geometry.Corner(row + 1, lastColumn), kMapBlack);
        state.Traps.PlaceTrap(row, column, 1, length, "Hall");
    }
}

void DrawDoor(LevelState& state, std::int32_t row, std::int32_t column, bool vertical,
              DoorKind kind) {
    const MapGeometry& geometry = state.Geometry;
    const MapPoint from = geometry.Corner(row, column);
    // The edge runs one row down from the cell's corner when vertical, its left edge, and one
    // column across otherwise, its top edge.
    const MapPoint to = geometry.Corner(vertical ? row + 1 : row, vertical ? column : column + 1);
    // Every kind is recorded, openings included, before anything is drawn.
    state.Doors.push_back(LevelDoor{row, column, vertical ? DoorSide::West : DoorSide::North, kind});
    switch (kind) {
        case DoorKind::Door: {
            // A square half a cell wide, centred across the segment: shifted a
            // quarter cell along it and a quarter cell back across it.
            const double cell = geometry.CellSize;
            const double quarter = cell * 0.25;
            // With CellSize 12, a vertical door at row 3, column 5 gets a quarter of 3, top 39,
            // left 57 and side 6, so the square spans x 57 to 63 around the edge at x 60 and y 39
            // to 45 around the edge's middle at 42.
            const std::int32_t top =
                ToInt32(vertical ? cell * row + quarter : cell * row - quarter);
            const std::int32_t left =
                ToInt32(vertical ? cell * column - quarter : cell * column + quarter);
            const std::int32_t side = ToInt32(cell * 0.5);
            const std::int32_t offset = geometry.MapOffset;
            state.Drawing.Box(MapPart::DoorSquare, {offset + left, offset + top},
                              {offset + left + side, offset + top + side}, "", 0, false);
            // The door line is drawn after the square, so it lies over it.
            state.Drawing.Line(MapPart::DoorLine, from, to, kMapBlack);
            state.Traps.PlaceTrap(row, column, 1, 1, "Door");
            break;
        }
        case DoorKind::Opening:
            // An opening is drawn light grey and is not offered to trap placement.
            state.Drawing.Line(MapPart::Opening, from, to, kMapLightGrey);
            break;
        case DoorKind::WallPiece:
            state.Drawing.Line(MapPart::WallPiece, from, to, kMapBlack);
            state.Traps.PlaceTrap(row, column, 1, 1, "Door");
            break;
    }
}

}  // namespace mirvex
