#include "layout/StairsDown.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

#include "layout/MapWalls.h"
#include "layout/Reachability.h"

namespace mirvex {

namespace {

constexpr std::int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr std::int32_t kUnreached = std::numeric_limits<std::int32_t>::max();

// Steps from room 1's floor to every cell a walker reaches.
std::vector<std::int32_t> WalkingDistances(const LevelState& state) {
    const LevelGrid& grid = state.Grid;
    const CellWalls walls(FindWalls(state.Drawing), state.Geometry);
    std::vector<std::int32_t> distance(static_cast<std::size_t>(grid.Size() * grid.Size()), kUnreached);
    std::deque<std::pair<std::int32_t, std::int32_t>> open;
    const MapRoom& first = state.Room(1);
    for (std::int32_t row = first.Row; row < first.Row + first.Height; ++row) {
        for (std::int32_t column = first.Col; column < first.Col + first.Width; ++column) {
            distance[CellIndex(grid, row, column)] = 0;
            open.emplace_back(row, column);
        }
    }
    while (!open.empty()) {
        const auto [row, column] = open.front();
        open.pop_front();
        const std::int32_t here = distance[CellIndex(grid, row, column)];
        for (const auto& step : kSteps) {
            const std::int32_t nextRow = row + step[0];
            const std::int32_t nextColumn = column + step[1];
            if (!grid.Contains(nextRow, nextColumn) || !grid(nextRow, nextColumn).Occupied()) continue;
            std::int32_t& next = distance[CellIndex(grid, nextRow, nextColumn)];
            if (next != kUnreached || walls.Between(row, column, nextRow, nextColumn)) continue;
            next = here + 1;
            open.emplace_back(nextRow, nextColumn);
        }
    }
    return distance;
}

// The room whose nearest cell is farthest to walk to; a room nothing reaches
// counts only when none is reached, by how far its centre lies from room 1's.
std::int32_t FarthestRoom(const LevelState& state) {
    const std::vector<std::int32_t> distance = WalkingDistances(state);
    const MapRoom& first = state.Room(1);
    std::int32_t best = 0;
    std::int64_t bestScore = -1;
    for (std::int32_t number = 2; number <= state.RoomCount; ++number) {
        const MapRoom& room = state.Room(number);
        std::int32_t nearest = kUnreached;
        for (std::int32_t row = room.Row; row < room.Row + room.Height; ++row) {
            for (std::int32_t column = room.Col; column < room.Col + room.Width; ++column) {
                nearest = std::min(nearest, distance[CellIndex(state.Grid, row, column)]);
            }
        }
        const std::int64_t apart = std::abs(2 * room.Row + room.Height - 2 * first.Row - first.Height) +
                                   std::abs(2 * room.Col + room.Width - 2 * first.Col - first.Width);
        // Any reached room outranks every room that is not.
        const std::int64_t score = nearest == kUnreached ? apart : (std::int64_t{1} << 32) + nearest;
        if (score > bestScore) {
            best = number;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

void PlaceStairsDown(LevelState& state) {
    state.StairsDown.reset();
    if (state.RoomCount < 2) return;
    const std::int32_t number = FarthestRoom(state);
    const MapRoom& room = state.Room(number);
    // Rooms are at least 4 rows high and 3 columns wide: the second row from the
    // bottom stays clear of the room number in the top-left corner.
    const std::int32_t length = std::min<std::int32_t>(3, room.Width - 1);
    const LevelStairs stairs{room.Row + room.Height - 2, room.Col + room.Width - length, length, number};
    state.StairsDown = stairs;

    const MapGeometry& geometry = state.Geometry;
    const std::int32_t cell = geometry.CellSize;
    const MapPoint topLeft = geometry.Corner(stairs.Row, stairs.Column);
    const std::int32_t left = topLeft.X;
    const std::int32_t right = geometry.Corner(stairs.Row, stairs.Column + length).X;
    const std::int32_t middle = topLeft.Y + cell / 2;
    const std::int32_t half = cell / 2;
    constexpr std::int32_t narrowest = 1;  // half the height of the far end
    MapDrawing& drawing = state.Drawing;
    drawing.Line(MapPart::StairsDown, {left, middle - half}, {right, middle - narrowest}, kMapBlack);
    drawing.Line(MapPart::StairsDown, {left, middle + half}, {right, middle + narrowest}, kMapBlack);
    // Rungs every 3 map units, as on the stairs up, each as high as the rails
    // are apart there.
    for (std::int32_t across = left; across <= right; across += 3) {
        const std::int32_t rise = half - (half - narrowest) * (across - left) / (right - left);
        drawing.Line(MapPart::StairsDown, {across, middle - rise}, {across, middle + rise}, kMapBlack);
    }
}

}  // namespace mirvex
