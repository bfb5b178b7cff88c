/*
 * Lays out a level's drawing for one map variant: LayOutMap keeps the shapes Shows allows,
 * measures each with its text, and gathers the whole map and the content box in whole cells. The
 * printed picture then takes its frame from the whole map and its place from that frame.
 */
#include "export/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mirvex {

namespace {

// A variant value outside the three cases reaches the last line and shows every part.
bool Shows(MapVariant variant, MapPart part) {
    switch (variant) {
        case MapVariant::GameMaster:
            return true;
        case MapVariant::Players:
            return part != MapPart::TrapLetter;
        case MapVariant::EmptyGrid:
            return part == MapPart::GridLine;
    }
    return true;
}

}  // namespace

// A shape from (5, 2) to (1, 7) gives Left 1, Top 2, Right 5, Bottom 7.
MapBox ShapeBox(const MapShape& shape) {
    return {static_cast<double>(std::min(shape.From.X, shape.To.X)),
            static_cast<double>(std::min(shape.From.Y, shape.To.Y)),
            static_cast<double>(std::max(shape.From.X, shape.To.X)),
            static_cast<double>(std::max(shape.From.Y, shape.To.Y))};
}

MapLayout LayOutMap(const MapDrawing& drawing, const MapGeometry& geometry, MapVariant variant) {
    MapLayout layout;
    // The extent of a shape is its geometry and its text: the half line width
    // that strokes reach beyond it does not make a picture a cell larger.
    MapBox extent = GridBox(geometry);
    std::optional<MapBox> content;
    for (const MapShape& shape : drawing.Shapes()) {
        if (!Shows(variant, shape.Part)) continue;
        MapItem item;
        item.Shape = &shape;
        // Lines are always stroked and boxes only when not blank; only stroked shapes take half a
        // line width into their ink.
        const bool outlined = shape.Kind == MapShapeKind::Line || !shape.Blank;
        MapBox shapeExtent = ShapeBox(shape);
        item.Ink = outlined ? shapeExtent.Grown(kMapLineWidth / 2) : shapeExtent;
        if (shape.Kind == MapShapeKind::Box && !shape.Text.empty()) {
            item.Text = LayOutBoxText(shape);
            // A blank box with text measures as its text alone.
            shapeExtent = outlined ? shapeExtent.Union(item.Text.Ink) : item.Text.Ink;
            item.Ink = outlined ? item.Ink.Union(item.Text.Ink) : item.Text.Ink;
        }
        extent = extent.Union(shapeExtent);
        if (shape.Part != MapPart::GridLine) {
            content = content ? content->Union(shapeExtent) : shapeExtent;
        }
        layout.Items.push_back(std::move(item));
    }
    layout.WholeMap = WholeCells(extent, geometry);
    // Along one axis, with cells of 10 from offset 0, content from 23 to 47 snaps to 20 and 50,
    // grows to 10 and 60, and is then clipped to the whole map.
    layout.Content =
        content
            ? WholeCells(*content, geometry).Grown(geometry.CellSize).Intersection(layout.WholeMap)
            : layout.WholeMap;
    return layout;
}

MapFrame PrintedMapFrame(const MapBox& wholeMap) {
    return FrameAtPrintResolution(wholeMap.Grown(1), kPrintedDotsPerInch);
}

MapPicture PrintedMapPlace(const MapFrame& frame) {
    MapPicture picture;
    picture.TopLeft = {static_cast<std::int32_t>(std::lround(frame.Area.Left)),
                       static_cast<std::int32_t>(std::lround(frame.Area.Top))};
    picture.BottomRight = {static_cast<std::int32_t>(std::lround(frame.Area.Right)),
                           static_cast<std::int32_t>(std::lround(frame.Area.Bottom))};
    picture.PixelWidth = frame.PixelWidth();
    picture.PixelHeight = frame.PixelHeight();
    return picture;
}

}  // namespace mirvex
