// The two map geometries. Both give a map 360 map units square (60 cells of 6
// units or 90 cells of 4); at 28 twips a unit that is 7 inches. Grid point
// (r, c) lies at vertical MapOffset + CellSize * r, horizontal MapOffset +
// CellSize * c: the top-left corner of cell (r, c). Rows grow down, columns right.
// The document draws a map unit as DrawScale twips.
#pragma once

#include <cstdint>

namespace mirvex {

// A point of the map in map units: X runs across the map (left to right), Y
// down it (top to bottom).
struct MapPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const MapPoint&) const = default;
};

struct MapGeometry {
    std::int16_t CellSize = 6;
    std::int16_t MapOffset = 0;
    std::int16_t GridSize = 60;
    std::int16_t MapFontSize = 16;  // half-points of room numbers and trap letters

    static constexpr std::int32_t DrawScale = 28;

    // More than 30 rooms take the finer grid; the whole value decides, so 30.5
    // is the large set while its room count is bounded by 30.
    static MapGeometry ForMaxRooms(double maxRooms) {
        if (maxRooms > 30) return MapGeometry{4, -8, 90, 10};
        return MapGeometry{6, 0, 60, 16};
    }

    std::int32_t PointX(std::int32_t row) const { return MapOffset + CellSize * row; }
    std::int32_t PointY(std::int32_t column) const { return MapOffset + CellSize * column; }
    // Grid point (row, column): the top-left corner of that cell.
    MapPoint Corner(std::int32_t row, std::int32_t column) const { return {PointY(column), PointX(row)}; }
};

}  // namespace mirvex
