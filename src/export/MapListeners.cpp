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
                                 MapFileVariant variant, std::int32_t pixelsPerGrid)
    : mFolder(std::move(folder)),
      mFormat(format),
      mVariant(variant),
      mPixelsPerGrid(pixelsPerGrid) {}

void MapFileListener::BeginDungeon(const DungeonHeader& header) {
    mSlug = DungeonFilesSlug(header.Answers.Dungeon, header.Answers.Seed);
    if (mFiles.Own()) mFiles.Renew();
    mClaims.clear();
    for (std::int32_t level = 1; level <= header.LevelCount; ++level) {
        mClaims.push_back(
            mFiles->Claim((mFolder / MapFileName(mSlug, level, Extension(mFormat), PlayersFile())).string()));
    }
}

void MapFileListener::AddLevel(const Level& level) {
    AtomicFile& file = mFiles->Open(mClaims.at(static_cast<std::size_t>(level.Number - 1)));
    Write(level, [&](std::string_view bytes) { file.Write(bytes); });
    file.Close();
}

void MapFileListener::Commit() { mFiles.CommitIfOwn(); }

void MapFileListener::Write(const Level& level, const ByteSink& sink) const {
    if (mFormat == MapFormat::Vtt) {
        WriteVttScene(level, mPixelsPerGrid, sink);
        return;
    }
    const MapPainter painter(
        level.Drawing, level.Geometry,
        mVariant == MapFileVariant::Players ? MapVariant::Players : MapVariant::GameMaster);
    const MapFrame frame = FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, mPixelsPerGrid);
    if (mFormat == MapFormat::Png) {
        WriteMapPng(painter, frame, sink);
    } else {
        WriteMapSvg(painter, frame, sink);
    }
}

}  // namespace mirvex
