// The document's maps as pictures drawn by Cairo at print resolution, grey
// PNG, over the frame PrintedMapFrame gives.
#pragma once

#include "generator/MapPictures.h"

namespace mirvex {

class PrintedMapPictures : public MapPictureMaker {
  public:
    MapPicture Draw(const MapDrawing& drawing, const MapGeometry& geometry) const override;
};

}  // namespace mirvex
