#include "layout/RoomPlacement.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/Error.h"
#include "layout/HallDrawing.h"

namespace mirvex {

namespace {

// The stairs start in rows 1 to N - 2 and columns 2 to N - 3 (they run three
// cells on to the right). The span of those starts that lie inside the room.
struct StairsStarts {
    std::int32_t firstRow, lastRow, firstColumn, lastColumn;
    bool Any() const { return firstRow <= lastRow && firstColumn <= lastColumn; }
};

StairsStarts StairsStartsIn(std::int32_t gridSize, std::int32_t row, std::int32_t column,
                            std::int32_t height, std::int32_t width) {
    return {std::max(row, 1), std::min(row + height - 1, gridSize - 2), std::max(column, 2),
            std::min(column + width - 1, gridSize - 3)};
}

}  // namespace

bool PlaceRoom(LevelState& state, std::int32_t row, std::int32_t column, std::int32_t height,
               std::int32_t width, std::int16_t number) {
    LevelGrid& grid = state.Grid;
    if (height < 1 || width < 1 || !grid.Contains(row, column) ||
        !grid.Contains(row + height - 1, column + width - 1)) {
        return false;
    }
    for (std::int32_t r = row; r < row + height; ++r) {
        for (std::int32_t c = column; c < column + width; ++c) {
            if (grid(r, c).Occupied()) return false;
        }
    }
    // A room 1 wholly inside the grid's last three columns would leave the
    // stairs no cell to start from, and their search would never end.
    if (number == 1 && !StairsStartsIn(grid.Size(), row, column, height, width).Any()) return false;

    const MapGeometry& geometry = state.Geometry;
    state.Drawing.Box(MapPart::Room, geometry.Corner(row, column),
                      geometry.Corner(row + height, column + width), " " + std::to_string(number),
                      geometry.MapFontSize, false);
    for (std::int32_t r = row; r < row + height; ++r) {
        for (std::int32_t c = column; c < column + width; ++c) {
            MapCell& cell = grid(r, c);
            cell.State = -1;
            cell.Kind = kCellRoom;
            cell.RoomNumber = number;
        }
    }
    return true;
}

void PlaceStairs(LevelState& state) {
    const std::int32_t size = state.Grid.Size();
    std::int32_t draws = 0;
    // Draws a start row or column, Int(r * N - 2) + 1, again and again until it
    // is at least `lowest`; nothing once the draw budget is spent.
    const auto drawAtLeast = [&](std::int32_t lowest) -> std::optional<std::int32_t> {
        while (draws < kStairsDrawLimit) {
            ++draws;
            const std::int32_t value = state.DrawWhole(size, -2) + 1;
            if (value >= lowest) return value;
        }
        return std::nullopt;
    };
    std::int32_t row = 0;
    std::int32_t column = 0;
    for (;;) {
        const std::optional<std::int32_t> drawnRow = drawAtLeast(1);
        const std::optional<std::int32_t> drawnColumn = drawnRow ? drawAtLeast(2) : std::nullopt;
        if (!drawnRow || !drawnColumn) {
            const MapRoom& room = state.Room(1);
            const StairsStarts starts =
                StairsStartsIn(size, room.Row, room.Col, room.Height, room.Width);
            if (!starts.Any()) {
                throw MirvexError("Room 1 has no cell where the stairs can start.",
                                  ErrorNumber::General, "PlaceStairs");
            }
            row = starts.firstRow;
            column = starts.firstColumn;
            break;
        }
        row = *drawnRow;
        column = *drawnColumn;
        // Only room 1 is on the grid: its cells are the only room cells.
        if (state.Grid(row, column).Kind != kCellRoom) continue;
        if (column + 3 > size) continue;
        break;
    }
    state.Stairs = LevelStairs{row, column, 4};
    DrawHall(state, row, column, 3, false, true);
}

void PlaceRooms(LevelState& state, std::int32_t roomLimit) {
    if (roomLimit < 5 || roomLimit > 32767) {
        throw MirvexError(
            "A level needs a room limit from 5 to 32767, not " + std::to_string(roomLimit) + ".",
            ErrorNumber::InvalidArgument, "PlaceRooms");
    }
    const std::int32_t size = state.Grid.Size();
    state.RoomCount = static_cast<std::int16_t>(state.DrawWhole(roomLimit - 5) + 5);
    state.LevelRooms.assign(static_cast<std::size_t>(state.RoomCount), MapRoom{});

    for (std::int32_t number = 1; number <= state.RoomCount; ++number) {
        std::int32_t row = 0, column = 0, height = 0, width = 0;
        for (std::int32_t rejected = 0;; ++rejected) {
            if (rejected == kRejectedPlacesLimit) {
                // The grid has no place left for what is drawn: the level keeps
                // the rooms it has, and everything after reads only those.
                state.RoomCount = static_cast<std::int16_t>(number - 1);
                state.LevelRooms.resize(static_cast<std::size_t>(number - 1));
                return;
            }
            row = state.DrawWhole(size, 1);
            column = state.DrawWhole(size, 1);
            height = state.DrawWhole(9, 4);
            width = state.DrawWhole(9, 3);
            if (PlaceRoom(state, row, column, height, width, static_cast<std::int16_t>(number)))
                break;
        }
        MapRoom& room = state.Room(number);
        room.Row = static_cast<std::int16_t>(row);
        room.Col = static_cast<std::int16_t>(column);
        room.Height = static_cast<std::int16_t>(height);
        room.Width = static_cast<std::int16_t>(width);
        if (number == 1) PlaceStairs(state);
        state.Traps.PlaceTrap(row, column, height, width, "Room");
    }
}

}  // namespace mirvex
