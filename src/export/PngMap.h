// A map as a PNG picture: 8-bit grey (the map has no colour), drawn in strips
// of rows that are compressed and written as soon as they are drawn. So only a
// strip of a few megabytes is ever in memory, however large the picture: a
// 90-cell level at 400 pixels a cell is 36,000 pixels square, 1.3 GB as one
// grey picture and 5 GB in colour.
#pragma once

#include <cstddef>

#include "export/ByteSink.h"
#include "export/MapFrame.h"
#include "export/MapPainter.h"

namespace mirvex {

// A strip of about this many bytes: large enough that a shape is painted a few
// times at most, small enough to be nothing beside the program's memory.
inline constexpr std::size_t kPngStripBytes = 4u << 20;

// Paints the frame and hands the PNG file to the sink. A failure of the sink
// (its exception) ends the picture and reaches the caller.
void WriteMapPng(const MapPainter& painter, const MapFrame& frame, const ByteSink& sink,
                 std::size_t stripBytes = kPngStripBytes);

}  // namespace mirvex
