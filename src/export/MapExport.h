// A run's map files inside the map module: the answers (folder, formats, pixels
// per cell), checked and the folder made ready before anything is generated,
// and the listeners to add beside the document's. Programs reach it through
// MapModule:
//
//     MapModule module;
//     const std::unique_ptr<MapFiles> maps = module.Writers().Files({folder, {MapFormat::Png}, 100});
//     DungeonListeners listeners;
//     maps->AddTo(listeners);
//     generator.Generate(options, listeners);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/MapListeners.h"
#include "export/MapModule.h"
#include "export/MapOptions.h"
#include "model/DungeonListener.h"

namespace mirvex {

class MapExport : public MapFiles {
  public:
    // Raises a MirvexError naming what is wrong: pixels per cell out of range,
    // no format, or a folder that cannot be made or written (it is made when
    // missing, and tried with a file that is removed again).
    explicit MapExport(const MapExportOptions& options);
    ~MapExport() override;
    MapExport(const MapExport&) = delete;
    MapExport& operator=(const MapExport&) = delete;

    // The listeners live as long as this object.
    void AddTo(DungeonListeners& listeners) override;

  private:
    class OlderLevels;
    std::unique_ptr<OlderLevels> mOlderLevels;
    std::vector<std::unique_ptr<MapFileListener>> mListeners;
    std::vector<std::filesystem::path> mMadeFolders;  // the innermost first
};

}  // namespace mirvex
