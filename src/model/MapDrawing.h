// A level's map as the document draws it: every line and box in drawing order,
// in map units. The document itself only knows lines and boxes; each shape here
// also says which part of the map it draws, because the picture and scene
// writers must tell a wall from a grid line or a door's square from a trap's box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/MapGeometry.h"

namespace mirvex {

// Colours as the document writes them: red + 256 green + 65536 blue.
inline constexpr std::int32_t kMapBlack = 0;
inline constexpr std::int32_t kMapLightGrey = 230 + 256 * 230 + 65536 * 230;

enum class MapShapeKind : std::uint8_t { Line, Box };

enum class MapPart : std::uint8_t {
    GridLine,    // light-grey line of the grid
    Room,        // a room's outlined box holding its number
    HallWall,    // one wall of a hall or of the stairs
    StairsRung,  // a rung across the stairs
    DoorSquare,  // the small outlined square of a door
    DoorLine,    // the black segment a door's square straddles
    Opening,     // a light-grey segment drawn over a wall, hiding it
    WallPiece,   // a black segment closing a bent hall's corner
    TrapLetter,  // a box without outline holding a trap's letter
    StairsDown,  // the narrowing rails and rungs of the stairs down, inside a room
};
// The number of parts above, for tables indexed by part.
inline constexpr std::size_t kMapPartCount = static_cast<std::size_t>(MapPart::StairsDown) + 1;

struct MapShape {
    MapShapeKind Kind = MapShapeKind::Line;
    MapPart Part = MapPart::GridLine;
    // A line runs from From to To as it was drawn (it may run backwards); a box
    // spans from its top-left corner From to its bottom-right corner To.
    MapPoint From;
    MapPoint To;
    std::int32_t Color = kMapBlack;  // lines
    std::string Text;                // boxes: what is written inside, top left
    std::int32_t FontSize = 0;       // boxes: half-points; 0 for the document's default
    bool Blank = false;              // boxes: drawn without an outline

    bool operator==(const MapShape&) const = default;
};

class MapDrawing {
  public:
    void Line(MapPart part, MapPoint from, MapPoint to, std::int32_t color) {
        mShapes.push_back(MapShape{MapShapeKind::Line, part, from, to, color, {}, 0, false});
    }
    void Box(MapPart part, MapPoint topLeft, MapPoint bottomRight, std::string text,
             std::int32_t fontSize, bool blank) {
        mShapes.push_back(MapShape{MapShapeKind::Box, part, topLeft, bottomRight, kMapBlack,
                                   std::move(text), fontSize, blank});
    }
    void Clear() { mShapes.clear(); }

    const std::vector<MapShape>& Shapes() const { return mShapes; }

  private:
    std::vector<MapShape> mShapes;
};

}  // namespace mirvex
