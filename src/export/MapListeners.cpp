#include "export/MapListeners.h"

#include "export/MapFileNames.h"
#include "export/MapPainter.h"
#include "export/SvgMap.h"
#include "export/VttScene.h"

namespace mirvex {

MapFileListener::MapFileListener(std::filesystem::path folder, std::string extension)
    : mFolder(std::move(folder)), mExtension(std::move(extension)) {}

void MapFileListener::BeginDungeon(const DungeonHeader& header) {
    mSlug = DungeonSlug(header.Answers.Dungeon);
    mFiles.clear();
}

void MapFileListener::AddLevel(const Level& level) {
    auto file = std::make_unique<AtomicFile>(
        (mFolder / MapFileName(mSlug, level.Number, mExtension)).string());
    Write(level, [&](std::string_view bytes) { file->Write(bytes); });
    file->Close();
    mFiles.push_back(std::move(file));
}

void MapFileListener::Commit() {
    for (const auto& file : mFiles) file->Commit();
    mFiles.clear();
}

PngMapListener::PngMapListener(std::filesystem::path folder, std::int32_t pixelsPerGrid)
    : MapFileListener(std::move(folder), "png"), mPixelsPerGrid(pixelsPerGrid) {}

void PngMapListener::Write(const Level& level, const ByteSink& sink) const {
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
    WriteMapPng(painter, FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, mPixelsPerGrid),
                sink);
}

SvgMapListener::SvgMapListener(std::filesystem::path folder, std::int32_t pixelsPerGrid)
    : MapFileListener(std::move(folder), "svg"), mPixelsPerGrid(pixelsPerGrid) {}

void SvgMapListener::Write(const Level& level, const ByteSink& sink) const {
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
    WriteMapSvg(painter, FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, mPixelsPerGrid),
                sink);
}

VttSceneListener::VttSceneListener(std::filesystem::path folder, std::int32_t pixelsPerGrid)
    : MapFileListener(std::move(folder), "dd2vtt"), mPixelsPerGrid(pixelsPerGrid) {}

void VttSceneListener::Write(const Level& level, const ByteSink& sink) const {
    WriteVttScene(level, mPixelsPerGrid, sink);
}

}  // namespace mirvex
