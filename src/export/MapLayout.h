// What a picture of a level's drawing shows, and where its ink lies, worked
// out before any picture library is asked to paint: the shapes a variant of
// the map draws, each box's text laid out, the whole map in whole cells and
// the part that holds anything. The desktop's Cairo pictures and the web
// page's canvas pictures both start from it, so both cover the same cells.
#pragma once

#include <cstdint>
#include <vector>

#include "export/BoxText.h"
#include "export/MapFrame.h"
#include "generator/MapPictures.h"
#include "model/MapDrawing.h"
#include "model/MapGeometry.h"

namespace mirvex {

// 0.75 point in map units: the width of a line shape that sets none.
inline constexpr double kMapLineWidth = 15.0 / MapGeometry::DrawScale;

// The game master's map (everything), the players' map (no trap letters; room
// numbers kept) and the empty grid of the players' grid page.
enum class MapVariant : std::uint8_t { GameMaster, Players, EmptyGrid };

struct MapItem {
    const MapShape* Shape = nullptr;
    MapBox Ink;    // what the shape covers, its text and half its line included
    BoxText Text;  // boxes with text
};

struct MapLayout {
    std::vector<MapItem> Items;  // in the drawing's order
    // The grid, and whatever is drawn beyond it (a trap letter near the edge),
    // in whole cells.
    MapBox WholeMap;
    // What the variant draws besides the grid lines, in whole cells with one
    // cell around it, within the whole map; the whole map when nothing is drawn.
    MapBox Content;
};

// The drawing must outlive the layout.
MapLayout LayOutMap(const MapDrawing& drawing, const MapGeometry& geometry, MapVariant variant);

// A shape's corners as a box, whichever way round they are given.
MapBox ShapeBox(const MapShape& shape);

// The document's picture of a map (the "picture" map style): the whole map
// and one map unit more on every side, so the outer grid lines keep their full
// width and the box stays in whole units, as the document places shapes; at
// 300 dots per inch of its printed size.
inline constexpr double kPrintedDotsPerInch = 300;
MapFrame PrintedMapFrame(const MapBox& wholeMap);
// Where that picture lies in the document and its size in pixels; no bytes yet.
MapPicture PrintedMapPlace(const MapFrame& frame);

}  // namespace mirvex
