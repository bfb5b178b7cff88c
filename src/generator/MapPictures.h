// The document's maps as pictures (the "picture" map style): a level's map, or
// the players' empty grid, as one PNG picture over the box its shapes would
// cover. The pictures are drawn by export/, which the generator does not know;
// the document only places what it is given.
#pragma once

#include <cstdint>
#include <string>

#include "model/MapDrawing.h"
#include "model/MapGeometry.h"

namespace mirvex {

struct MapPicture {
    // Where the picture lies, in map units, as the shapes' boxes are given.
    MapPoint TopLeft;
    MapPoint BottomRight;
    std::int32_t PixelWidth = 0;
    std::int32_t PixelHeight = 0;
    std::string Png;
};

class MapPictureMaker {
  public:
    virtual ~MapPictureMaker() = default;
    // The picture of everything the drawing holds.
    virtual MapPicture Draw(const MapDrawing& drawing, const MapGeometry& geometry) const = 0;
};

}  // namespace mirvex
