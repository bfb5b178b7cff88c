// A level as a Universal VTT scene (.dd2vtt, format 0.3), the file map makers
// export and virtual tabletops import with walls and doors: the grid
// resolution, the level's walls as polylines, a closed door for every door
// square, and the players' map as a picture. Positions are in grid cells from
// the picture's top-left corner.
//
// The picture covers the level's whole grid, so every level of a dungeon is a
// square of the same size and the levels stack as the floors of one scene. An
// importer loads a picture of at most 16,384 pixels a side (the largest a
// browser's canvas holds), so a scene asked for at more pixels a square than
// that allows is written at the most it allows.
//
// Everything here but the picture is computed without any picture library:
// the caller draws the picture, and hands over its base64 text.
#pragma once

#include <cstdint>
#include <functional>

#include "export/ByteSink.h"
#include "export/MapFrame.h"
#include "model/Level.h"
#include "model/MapGeometry.h"

namespace mirvex {

inline constexpr std::int32_t kVttLargestPicture = 16384;

struct VttSceneFrame {
    // The grid, from grid point (1, 1) to (N + 1, N + 1), at the scene's
    // resolution: a picture of Cells x PixelsPerGrid pixels a side.
    MapFrame Frame;
    std::int32_t Cells = 0;
    std::int32_t PixelsPerGrid = 0;
};

// The pixels a square of a scene: the asked-for number, or fewer when a picture
// of the grid would be larger than an importer loads.
std::int32_t VttPixelsPerGrid(const MapGeometry& geometry, std::int32_t asked);

VttSceneFrame VttFrame(const MapGeometry& geometry, std::int32_t askedPixelsPerGrid);

// Writes the picture of the frame (the players' map, a PNG) as base64 text
// (padded, no line breaks) to the sink it is given.
using VttPicture = std::function<void(const MapFrame& frame, const ByteSink& base64)>;

// Writes the scene to the sink; the picture is asked for last, and its text
// goes straight into the scene as it is made.
void WriteVttSceneJson(const Level& level, std::int32_t askedPixelsPerGrid, const ByteSink& sink,
                       const VttPicture& picture);

}  // namespace mirvex
