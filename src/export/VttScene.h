// A level's Universal VTT scene with its picture: the players' map drawn by
// Cairo over the scene's frame, as a PNG in base64.
#pragma once

#include <cstdint>

#include "export/ByteSink.h"
#include "model/Level.h"

namespace mirvex {

void WriteVttScene(const Level& level, std::int32_t pixelsPerGrid, const ByteSink& sink);

}  // namespace mirvex
