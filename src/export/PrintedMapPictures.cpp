/*
 * Draws the game master's whole map as a grey PNG at print resolution, placing it by
 * PrintedMapPlace and appending the PNG's bytes to the picture as they are written.
 */
#include "export/PrintedMapPictures.h"

#include "export/MapLayout.h"
#include "export/MapPainter.h"
#include "export/PngMap.h"

namespace mirvex {

MapPicture PrintedMapPictures::Draw(const MapDrawing& drawing, const MapGeometry& geometry) const {
    const MapPainter painter(drawing, geometry, MapVariant::GameMaster);
    const MapFrame frame = PrintedMapFrame(painter.WholeMap());
    MapPicture picture = PrintedMapPlace(frame);
    WriteMapPng(painter, frame, [&](std::string_view bytes) { picture.Png.append(bytes); });
    return picture;
}

}  // namespace mirvex
