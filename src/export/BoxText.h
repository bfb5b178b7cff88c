// A box's text set as a word processor sets the text of a text box: one
// left-aligned paragraph from the top-left corner inside the box's default
// inner margins (0.1 inch left and right, 0.05 inch top and bottom), wrapped
// to the width between the margins. A word that does not fit a line on its own
// is broken between characters, at least one character a line, so a room
// number in a narrow box stands one digit under the other, as it does on the
// document's page. Nothing is clipped: a text taller than its box runs on below
// it rather than losing a digit.
//
// Text is measured with the face's own advance widths (see MapTextWidth), not
// by a font library, so a map lays out the same wherever it is drawn: by
// Cairo on the desktop, by a browser's canvas, or on a machine that lacks the
// face.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/MapFrame.h"
#include "model/MapDrawing.h"

namespace mirvex {

// The face the document names (Times New Roman) is matched by Liberation Serif,
// which has the same widths; the pictures use it by name so they look the same
// on every machine that has it.
inline constexpr const char* kMapFontFace = "Liberation Serif";

// The face's ascent, descent and line height (baseline to baseline) per unit
// of size, and the advance width of a text at a size: the measures Cairo takes
// from the face with hinting off. Map text is room numbers and trap letters;
// a character outside printable ASCII is measured as one em.
struct MapFontExtents {
    double Ascent = 0;
    double Descent = 0;
    double Height = 0;
};
MapFontExtents MapFontExtentsPerSize();
double MapTextWidth(std::string_view text, double size);

struct BoxTextLine {
    double X = 0;         // map units: the start of the line
    double Baseline = 0;  // map units
    std::string Text;
};

struct BoxText {
    double FontSize = 0;  // map units
    std::vector<BoxTextLine> Lines;
    MapBox Ink;  // what the lines cover, slightly generously
};

// Lays out the text of a box shape.
BoxText LayOutBoxText(const MapShape& box);

}  // namespace mirvex
