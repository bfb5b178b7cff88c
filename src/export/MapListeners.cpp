/*
 * Writes one map file per level in one format: each level is drawn as it arrives into an atomic
 * file that is closed but held, and Commit moves every held file into place.
 */
#include "export/MapListeners.h"

#include "export/MapFileNames.h"
#include "export/MapPainter.h"
#include "export/SvgMap.h"
#include "export/VttScene.h"

namespace mirvex {

namespace {

const char* Extension(MapFormat format) {
    switch (format) {
        case MapFormat::Svg:
            return "svg";
        case MapFormat::Png:
            return "png";
        case MapFormat::Vtt:
            return "dd2vtt";
    }
    return "";
}

}  // namespace

MapFileListener::MapFileListener(std::filesystem::path folder, MapFormat format,
                                 std::int32_t pixelsPerGrid)
    : mFolder(std::move(folder)), mFormat(format), mPixelsPerGrid(pixelsPerGrid) {}

void MapFileListener::BeginDungeon(const DungeonHeader& header) {
    mSlug = DungeonFilesSlug(header.Answers.Dungeon, header.Answers.Seed);
    // Files held from an earlier dungeon are dropped before this one's levels arrive.
    mFiles.clear();
}

void MapFileListener::AddLevel(const Level& level) {
    auto file = std::make_unique<AtomicFile>(
        (mFolder / MapFileName(mSlug, level.Number, Extension(mFormat))).string());
    // The bytes go into the file as the writer produces them; the file is kept, not committed,
    // until Commit.
    Write(level, [&](std::string_view bytes) { file->Write(bytes); });
    file->Close();
    mFiles.push_back(std::move(file));
}

void MapFileListener::Commit() {
    for (const auto& file : mFiles) file->Commit();
    // Clearing makes a second Commit do nothing.
    mFiles.clear();
}

void MapFileListener::Write(const Level& level, const ByteSink& sink) const {
    if (mFormat == MapFormat::Vtt) {
        WriteVttScene(level, mPixelsPerGrid, sink);
        return;
    }
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
    // PNG and SVG share one game master's painter and a frame of the whole map at the chosen
    // pixels per cell.
    const MapFrame frame = FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, mPixelsPerGrid);
    if (mFormat == MapFormat::Png) {
        WriteMapPng(painter, frame, sink);
    } else {
        WriteMapSvg(painter, frame, sink);
    }
}

}  // namespace mirvex
