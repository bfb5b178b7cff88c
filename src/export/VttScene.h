// A level as a Universal VTT scene (.dd2vtt, format 0.3), the file map makers
// export and virtual tabletops import with walls and doors: the players' map
// as a PNG, cropped to the cells that hold anything (with one cell around),
// its grid resolution, the level's walls as straight runs and a closed door
// for every door square. Positions are in grid cells from the picture's
// top-left corner.
#pragma once

#include <cstdint>

#include "export/PngMap.h"
#include "model/Level.h"

namespace mirvex {

void WriteVttScene(const Level& level, std::int32_t pixelsPerGrid, const ByteSink& sink);

}  // namespace mirvex
