/*
 * Paints a level's laid-out map onto a Cairo context whose user space is the picture's pixels. The
 * constructor lays out the drawing once. Each Paint call fills the background white, turns the
 * clip into a map-unit box, then strokes lines and box outlines and shows box text for the items
 * that meet that box, in layout order. Packed colours hold red in the low byte.
 */
#include "export/MapPainter.h"

#include "export/CairoHandles.h"

namespace mirvex {

namespace {

// On a brightness surface the grey level goes into alpha, weighted by luminance. For example,
// 0x808080 gives alpha 128/255 ≈ 0.50, and black gives 0.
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
    : mLayout(LayOutMap(drawing, geometry, variant)) {}

void SelectMapFont(cairo_t* context, double size) {
    cairo_select_font_face(context, kMapFontFace, CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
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
    // The clip is in pixels. Dividing by the scale and adding the area's top-left corner gives map
    // units: with a scale of 100, Area.Left 2 and a clip running from x 0 to 500, the visible box
    // runs from 2 to 7.
    cairo_clip_extents(context, &x1, &y1, &x2, &y2);
    const double scale = frame.PixelsPerUnit;
    const MapBox visible{frame.Area.Left + x1 / scale, frame.Area.Top + y1 / scale,
                         frame.Area.Left + x2 / scale, frame.Area.Top + y2 / scale};

    cairo_set_line_width(context, kMapLineWidth * scale);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_MITER);
    // A size of 0 makes the first text line select the font, and the font is selected again only
    // when the size changes.
    double fontSize = 0;
    for (const MapItem& item : mLayout.Items) {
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
        // A blank shape draws no outline, but its text is still shown.
        if (!shape.Blank) {
            const MapBox box = ShapeBox(shape);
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
    // The state is restored before the status is read, so any error from the drawing above is
    // raised with "draw the map".
    cairo_restore(context);
    ThrowOnCairoError(cairo_status(context), "draw the map");
}

}  // namespace mirvex
