/*
 * Writes a level's VTT scene with the players' map: the scene writer asks for the picture by
 * frame, and the PNG is base64-encoded into its text as it is written.
 */
#include "export/VttScene.h"

#include "export/Base64.h"
#include "export/MapPainter.h"
#include "export/PngMap.h"
#include "export/VttSceneJson.h"

namespace mirvex {

void WriteVttScene(const Level& level, std::int32_t pixelsPerGrid, const ByteSink& sink) {
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::Players);
    WriteVttSceneJson(level, pixelsPerGrid, sink, [&](const MapFrame& frame, const ByteSink& text) {
        Base64Encoder base64(text);
        WriteMapPng(painter, frame, [&](std::string_view bytes) { base64.Write(bytes); });
        base64.Close();
    });
}

}  // namespace mirvex
