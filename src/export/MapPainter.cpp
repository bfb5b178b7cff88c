#include "export/MapPainter.h"

#include <algorithm>

#include "export/CairoHandles.h"

namespace mirvex {

namespace {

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

MapBox Normalised(const MapShape& shape) {
    return {static_cast<double>(std::min(shape.From.X, shape.To.X)),
            static_cast<double>(std::min(shape.From.Y, shape.To.Y)),
            static_cast<double>(std::max(shape.From.X, shape.To.X)),
            static_cast<double>(std::max(shape.From.Y, shape.To.Y))};
}

void SetColour(cairo_t* context, std::int32_t packed, MapSurface surface) {
    const double red = (packed & 0xFF) / 255.0;
    const double green = ((packed >> 8) & 0xFF) / 255.0;
    const double blue = ((packed >> 16) & 0xFF) / 255.0;
    if (surface == MapSurface::Colour) {
        cairo_set_source_rgb(context, red, green, blue);
    } else {
        cairo_set_source_rgba(context, 0, 0, 0, 0.299 * red + 0.587 * green + 0.114 * blue);
    }
}

}  // namespace

MapPainter::MapPainter(const MapDrawing& drawing, const MapGeometry& geometry, MapVariant variant)
    : mGeometry(geometry) {
    // Text is measured once here, in map units, on a scratch surface; painting
    // at any scale then places the same lines.
    const CairoSurface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const CairoContext measure = MakeContext(scratch.get(), "measure the map's text");

    // The extent of a shape is its geometry and its text: the half line width
    // that strokes reach beyond it does not make a picture a cell larger.
    MapBox extent = GridBox(mGeometry);
    for (const MapShape& shape : drawing.Shapes()) {
        const bool shown = Shows(variant, shape.Part);
        if (!shown && !(variant == MapVariant::Players && shape.Part == MapPart::TrapLetter))
            continue;
        Item item;
        item.Shape = &shape;
        const bool outlined = shape.Kind == MapShapeKind::Line || !shape.Blank;
        MapBox shapeExtent = Normalised(shape);
        item.Ink = outlined ? shapeExtent.Grown(kMapLineWidth / 2) : shapeExtent;
        if (shape.Kind == MapShapeKind::Box && !shape.Text.empty()) {
            item.Text = LayOutBoxText(measure.get(), shape);
            shapeExtent = outlined ? shapeExtent.Union(item.Text.Ink) : item.Text.Ink;
            item.Ink = outlined ? item.Ink.Union(item.Text.Ink) : item.Text.Ink;
        }
        extent = extent.Union(shapeExtent);
        if (shown) mItems.push_back(std::move(item));
    }
    ThrowOnCairoError(cairo_status(measure.get()), "measure the map's text");
    mWholeMap = WholeCells(extent, mGeometry);
}

void MapPainter::Paint(cairo_t* context, const MapFrame& frame, MapSurface surface) const {
    cairo_save(context);
    // Brightness is a level to set, not paint to lay over: a grey opening must
    // lighten the black wall under it, as opaque paint does on the page.
    cairo_set_operator(context,
                       surface == MapSurface::Colour ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    SetColour(context, 0xFFFFFF, surface);
    cairo_paint(context);

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(context, &x1, &y1, &x2, &y2);
    const double scale = frame.PixelsPerUnit;
    const MapBox visible{frame.Area.Left + x1 / scale, frame.Area.Top + y1 / scale,
                         frame.Area.Left + x2 / scale, frame.Area.Top + y2 / scale};

    cairo_set_line_width(context, kMapLineWidth * scale);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_MITER);
    double fontSize = 0;
    for (const Item& item : mItems) {
        if (!item.Ink.Intersects(visible)) continue;
        const MapShape& shape = *item.Shape;
        if (shape.Kind == MapShapeKind::Line) {
            SetColour(context, shape.Color, surface);
            cairo_move_to(context, frame.X(shape.From.X), frame.Y(shape.From.Y));
            cairo_line_to(context, frame.X(shape.To.X), frame.Y(shape.To.Y));
            cairo_stroke(context);
            continue;
        }
        SetColour(context, kMapBlack, surface);
        if (!shape.Blank) {
            const MapBox box = Normalised(shape);
            cairo_rectangle(context, frame.X(box.Left), frame.Y(box.Top), box.Width() * scale,
                            box.Height() * scale);
            cairo_stroke(context);
        }
        for (const BoxTextLine& line : item.Text.Lines) {
            if (fontSize != item.Text.FontSize) {
                fontSize = item.Text.FontSize;
                SelectMapFont(context, fontSize * scale);
            }
            cairo_move_to(context, frame.X(line.X), frame.Y(line.Baseline));
            cairo_show_text(context, line.Text.c_str());
        }
    }
    cairo_restore(context);
    ThrowOnCairoError(cairo_status(context), "draw the map");
}

}  // namespace mirvex
