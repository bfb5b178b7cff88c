// The part of a level's map a picture shows, and at what size. Positions are in
// map units (x across, y down, as the level's drawing has them); a frame maps
// them onto the pixels of a picture whose top-left corner is the frame's.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/MapGeometry.h"

namespace mirvex {

struct MapBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    bool Intersects(const MapBox& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
    // The smallest box holding both.
    MapBox Union(const MapBox& other) const {
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    MapBox Grown(double margin) const {
        return {Left - margin, Top - margin, Right + margin, Bottom + margin};
    }
    MapBox Intersection(const MapBox& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
};

// The grid of the geometry: from grid point (1, 1) to (N + 1, N + 1).
inline MapBox GridBox(const MapGeometry& geometry) {
    const double first = geometry.PointX(1);
    const double last = geometry.PointX(geometry.GridSize + 1);
    return {first, first, last, last};
}

// The box widened outwards to the nearest grid lines (the lattice of the grid
// continued beyond it), so a picture of it holds whole cells.
inline MapBox WholeCells(const MapBox& box, const MapGeometry& geometry) {
    const double cell = geometry.CellSize;
    const double origin = geometry.MapOffset;
    const auto down = [&](double value) {
        return origin + cell * std::floor((value - origin) / cell);
    };
    const auto up = [&](double value) {
        return origin + cell * std::ceil((value - origin) / cell);
    };
    return {down(box.Left), down(box.Top), up(box.Right), up(box.Bottom)};
}

struct MapFrame {
    MapBox Area;
    double PixelsPerUnit = 1;

    std::int32_t PixelWidth() const {
        return static_cast<std::int32_t>(std::lround(Area.Width() * PixelsPerUnit));
    }
    std::int32_t PixelHeight() const {
        return static_cast<std::int32_t>(std::lround(Area.Height() * PixelsPerUnit));
    }
    // Where a map position falls in the picture, in pixels from its top-left corner.
    double X(double mapX) const { return (mapX - Area.Left) * PixelsPerUnit; }
    double Y(double mapY) const { return (mapY - Area.Top) * PixelsPerUnit; }
};

// A picture of whole cells at the given number of pixels a cell.
inline MapFrame FrameAtPixelsPerGrid(const MapBox& area, const MapGeometry& geometry,
                                     std::int32_t pixelsPerGrid) {
    return {area, static_cast<double>(pixelsPerGrid) / geometry.CellSize};
}

// A picture printed at its size in the document (a map unit is DrawScale
// twips) with the given dots per inch.
inline MapFrame FrameAtPrintResolution(const MapBox& area, double dotsPerInch) {
    return {area, dotsPerInch * MapGeometry::DrawScale / 1440.0};
}

}  // namespace mirvex
