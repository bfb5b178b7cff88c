// A map as an SVG picture, the same drawing as the PNG in vector form: it
// prints sharp at any size. Its user units are the pixels of the frame.
#pragma once

#include "export/MapFrame.h"
#include "export/MapPainter.h"
#include "export/PngMap.h"

namespace mirvex {

void WriteMapSvg(const MapPainter& painter, const MapFrame& frame, const ByteSink& sink);

}  // namespace mirvex
