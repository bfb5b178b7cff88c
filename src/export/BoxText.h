// A box's text set as a word processor sets the text of a text box: one
// left-aligned paragraph from the top-left corner inside the box's default
// inner margins (0.1 inch left and right, 0.05 inch top and bottom), wrapped
// to the width between the margins. A word that does not fit a line on its own
// is broken between characters, at least one character a line, so a room
// number in a narrow box stands one digit under the other, as it does on the
// document's page. Nothing is clipped: a text taller than its box runs on below
// it rather than losing a digit.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "export/MapFrame.h"
#include "model/MapDrawing.h"

namespace mirvex {

// The face the document names (Times New Roman) is matched by Liberation Serif,
// which has the same widths; the pictures use it by name so they look the same
// on every machine that has it.
inline constexpr const char* kMapFontFace = "Liberation Serif";

// Selects the map's face at the given size (in the context's units), with
// hinting off, so that a text measures the same at every scale.
void SelectMapFont(cairo_t* context, double size);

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

// Lays out the text of a box shape; `measure` is any context, used only to
// measure the face.
BoxText LayOutBoxText(cairo_t* measure, const MapShape& box);

}  // namespace mirvex
