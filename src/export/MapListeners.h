// The map files of a run, one listener per format and variant: every level's
// target is checked when the dungeon begins, each level's file is drawn and
// written beside its target as soon as the level arrives, and all of them are
// moved into place with the run's other files, so a run that fails leaves no
// map behind and the maps of an earlier run as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/OutputFiles.h"
#include "export/MapOptions.h"
#include "export/PngMap.h"
#include "model/DungeonListener.h"

namespace mirvex {

class MapFileListener : public DungeonListener {
  public:
    // A scene (Vtt) is the players' map whatever the variant, under the
    // level's own name.
    MapFileListener(std::filesystem::path folder, MapFormat format, MapFileVariant variant,
                    std::int32_t pixelsPerGrid);

    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void Commit() override;
    void UseFiles(OutputFiles& files) override { mFiles.Share(files); }

  private:
    void Write(const Level& level, const ByteSink& sink) const;
    // Whether the file's name is the players' ("-players"): not a scene's.
    bool PlayersFile() const {
        return mFormat != MapFormat::Vtt && mVariant == MapFileVariant::Players;
    }

    std::filesystem::path mFolder;
    MapFormat mFormat;
    MapFileVariant mVariant;
    std::int32_t mPixelsPerGrid;
    std::string mSlug;
    FilesInUse mFiles;
    std::vector<std::size_t> mClaims;  // of each level, the first at 0
};

}  // namespace mirvex
