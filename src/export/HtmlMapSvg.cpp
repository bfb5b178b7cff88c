/*
 * Writes one level's map layout into a growing string as an inline SVG element whose viewBox is
 * the layout's whole map, named by a title element that the group points at through
 * aria-labelledby. Each layout item becomes either a line or a box outline, and a box's text lines
 * follow it, wrapped in a link when the options' callback returns one for that shape. Every number
 * goes through AppendSvgNumber and every outside text through AppendHtmlText, so the output needs
 * no locale and no text can open a tag.
 */
#include "export/HtmlMapSvg.h"

#include "export/BoxText.h"
#include "export/HtmlText.h"

namespace mirvex {

namespace {

// Appends ` name="value"` with the value in SVG form, so Attribute(out, "x1", 2.5) adds `
// x1="2.5"`.
void Attribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendSvgNumber(out, value);
    out += '"';
}

}  // namespace

// Each item's Shape is dereferenced without a check, so every item of the layout must point at a
// shape.
void AppendMapSvg(std::string& out, const MapLayout& layout, const MapSvgOptions& options) {
    const MapBox& area = layout.WholeMap;
    out += "<svg class=\"map-drawing\" viewBox=\"";
    AppendSvgNumber(out, area.Left);
    out += ' ';
    AppendSvgNumber(out, area.Top);
    out += ' ';
    AppendSvgNumber(out, area.Width());
    out += ' ';
    AppendSvgNumber(out, area.Height());
    // A group, not an image: it holds links a reader can reach.
    out += "\" role=\"group\" aria-labelledby=\"";
    // The same TitleId is written as aria-labelledby and as the title's id; the label only
    // resolves while the two stay equal.
    AppendHtmlText(out, options.TitleId);
    out += "\"><title id=\"";
    AppendHtmlText(out, options.TitleId);
    out += "\">";
    AppendHtmlText(out, options.Title);
    out += "</title>\n<g stroke-width=\"";
    AppendSvgNumber(out, kMapLineWidth);
    out += "\">\n";
    // Items are written in the layout's order, so a later item paints over an earlier one where
    // they overlap.
    for (const MapItem& item : layout.Items) {
        const MapShape& shape = *item.Shape;
        if (shape.Kind == MapShapeKind::Line) {
            // Light grey is the grid's colour and an opening's, which hides the
            // wall under it; everything else is ink.
            out += shape.Color == kMapLightGrey ? "<line class=\"g\"" : "<line class=\"k\"";
            Attribute(out, "x1", shape.From.X);
            Attribute(out, "y1", shape.From.Y);
            Attribute(out, "x2", shape.To.X);
            Attribute(out, "y2", shape.To.Y);
            out += "/>\n";
            continue;
        }
        // A blank box draws no outline, but its text below is still written.
        if (!shape.Blank) {
            const MapBox box = ShapeBox(shape);
            out += "<rect class=\"k\"";
            Attribute(out, "x", box.Left);
            Attribute(out, "y", box.Top);
            Attribute(out, "width", box.Width());
            Attribute(out, "height", box.Height());
            out += "/>\n";
        }
        // A box without text lines gets no link, even if the callback would give it one.
        if (item.Text.Lines.empty()) continue;
        // An empty Link function means no links at all; otherwise the callback is asked once per
        // box that has text.
        const std::optional<MapSvgLink> link = options.Link ? options.Link(shape) : std::nullopt;
        if (link) {
            out += "<a href=\"";
            AppendHtmlText(out, link->Href);
            out += "\" id=\"";
            AppendHtmlText(out, link->Id);
            out += "\" aria-label=\"";
            AppendHtmlText(out, link->Label);
            out += "\">";
        }
        for (const BoxTextLine& line : item.Text.Lines) {
            // A line's leading spaces (a room number has one) are its advance,
            // not text: SVG would fold them away.
            const std::size_t start = line.Text.find_first_not_of(' ');
            // A line of only spaces writes no text element.
            if (start == std::string::npos) continue;
            out += "<text";
            // The x is moved right by the width of the stripped spaces at the box's font size: for
            // " 3", start is 1 and x becomes line.X plus the width of one space.
            Attribute(out, "x", line.X + MapTextWidth(std::string_view(line.Text).substr(0, start), item.Text.FontSize));
            Attribute(out, "y", line.Baseline);
            Attribute(out, "font-size", item.Text.FontSize);
            out += '>';
            AppendHtmlText(out, std::string_view(line.Text).substr(start));
            out += "</text>";
        }
        // The link closes after all of the box's text lines, so each box's whole text is one link
        // and each item ends its own output line.
        out += link ? "</a>\n" : "\n";
    }
    out += "</g></svg>\n";
}

}  // namespace mirvex
