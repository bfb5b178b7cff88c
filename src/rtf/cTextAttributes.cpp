/*
 * Stores a paragraph's font size, doubled by a checked multiply into half-points, together with
 * its three style flags.
 */
#include "rtf/cTextAttributes.h"

#include "base/Rounding.h"

namespace mirvex {

void cTextAttributes::SetFontSize(std::int32_t points) { mHalfPoints = CheckedMultiply(points, 2); }

void cTextAttributes::Set(std::int32_t points, bool center, bool bold, bool italics) {
    SetFontSize(points);
    Center = center;
    Bold = bold;
    Italics = italics;
}

}  // namespace mirvex
