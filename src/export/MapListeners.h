// The map files of a run, one listener per format and variant: each level's file is drawn
// and written beside its target as soon as the level arrives, and all of them
// are moved into place at Commit, so a run that fails leaves no map behind and
// the maps of an earlier run as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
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
    std::vector<std::unique_ptr<AtomicFile>> mFiles;
};

}  // namespace mirvex
