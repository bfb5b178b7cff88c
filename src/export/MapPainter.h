// Draws a level's map with Cairo from the level's drawing: the same lines and
// boxes, in the same order, as the document draws them, so that what a later
// shape covers (an opening over a wall) is covered here too. Lines are 0.75
// point wide, the width a word processor gives a drawn line, and scale with the
// picture: a picture is the page's map enlarged.
//
// Three variants: the game master's map (everything), the players' map (no trap
// letters; room numbers kept) and the empty grid of the players' grid page.
#pragma once

#include <cairo.h>

#include "export/MapFrame.h"
#include "export/MapLayout.h"
#include "model/MapDrawing.h"
#include "model/MapGeometry.h"

namespace mirvex {

// What a picture is painted on. Colour: an RGB surface (SVG). Brightness: an
// A8 surface whose alpha holds the grey level, 0 black to 255 white, a quarter
// of the memory of colour for a map that has no colour but greys.
enum class MapSurface : std::uint8_t { Colour, Brightness };

class MapPainter {
  public:
    // The drawing must outlive the painter.
    MapPainter(const MapDrawing& drawing, const MapGeometry& geometry, MapVariant variant);

    // The whole map and the part that holds anything (MapLayout).
    MapBox WholeMap() const { return mLayout.WholeMap; }
    MapBox Content() const { return mLayout.Content; }

    // Paints the frame onto the context, whose user space is the picture's
    // pixels, background first. Only shapes within the context's clip are
    // drawn, so a picture painted in strips pays for each shape once or twice.
    void Paint(cairo_t* context, const MapFrame& frame, MapSurface surface) const;

  private:
    MapLayout mLayout;
};

// Selects the map's face at the given size (in the context's units), with
// hinting off, so that a text measures the same at every scale.
void SelectMapFont(cairo_t* context, double size);

}  // namespace mirvex
