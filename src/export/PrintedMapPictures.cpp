#include "export/PrintedMapPictures.h"

#include <cmath>

#include "export/MapPainter.h"
#include "export/PngMap.h"

namespace mirvex {

MapPicture PrintedMapPictures::Draw(const MapDrawing& drawing, const MapGeometry& geometry) const {
    const MapPainter painter(drawing, geometry, MapVariant::GameMaster);
    // Whole cells lie on whole map units; one more unit on every side keeps
    // the box in whole units too, as the document places shapes.
    const MapBox area = painter.WholeMap().Grown(1);
    const MapFrame frame = FrameAtPrintResolution(area, kDotsPerInch);
    MapPicture picture;
    picture.TopLeft = {static_cast<std::int32_t>(std::lround(area.Left)),
                       static_cast<std::int32_t>(std::lround(area.Top))};
    picture.BottomRight = {static_cast<std::int32_t>(std::lround(area.Right)),
                           static_cast<std::int32_t>(std::lround(area.Bottom))};
    picture.PixelWidth = frame.PixelWidth();
    picture.PixelHeight = frame.PixelHeight();
    WriteMapPng(painter, frame, [&](std::string_view bytes) { picture.Png.append(bytes); });
    return picture;
}

}  // namespace mirvex
