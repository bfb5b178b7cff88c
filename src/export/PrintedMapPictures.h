// The document's maps as pictures drawn at print resolution: 300 dots per inch
// of the size the map has on the page, grey PNG. The picture covers the map's
// whole cells and one map unit more on every side, so the outer grid lines
// keep their full width.
#pragma once

#include "generator/MapPictures.h"

namespace mirvex {

class PrintedMapPictures : public MapPictureMaker {
  public:
    static constexpr double kDotsPerInch = 300;

    MapPicture Draw(const MapDrawing& drawing, const MapGeometry& geometry) const override;
};

}  // namespace mirvex
