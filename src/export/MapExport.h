// What a front end needs to have a run's maps written: the answers (folder,
// formats, pixels per cell), checked and the folder made ready before anything
// is generated, and the listeners to add beside the document's. For example:
//
//     MapExport maps({folder, {MapFormat::Png, MapFormat::Vtt}, 100});
//     DungeonListeners listeners;
//     maps.AddTo(listeners);
//     generator.Generate(options, listeners);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/MapListeners.h"
#include "model/DungeonListener.h"

namespace mirvex {

inline constexpr std::int32_t kPixelsPerGridLowest = 20;
inline constexpr std::int32_t kPixelsPerGridHighest = 400;
inline constexpr std::int32_t kPixelsPerGridDefault = 100;

struct MapExportOptions {
    std::string Folder;
    std::vector<MapFormat> Formats{MapFormat::Svg, MapFormat::Png, MapFormat::Vtt};
    std::int32_t PixelsPerGrid = kPixelsPerGridDefault;
};

// "svg", "png" and "vtt", comma-separated, in any letter case and order;
// raises a MirvexError naming a word that is none of them.
std::vector<MapFormat> ParseMapFormats(std::string_view list);

class MapExport {
  public:
    // Raises a MirvexError naming what is wrong: pixels per cell out of range,
    // no format, or a folder that cannot be made or written (it is made when
    // missing, and tried with a file that is removed again).
    explicit MapExport(const MapExportOptions& options);

    // The listeners live as long as this object.
    void AddTo(DungeonListeners& listeners);

  private:
    std::vector<std::unique_ptr<MapFileListener>> mListeners;
};

}  // namespace mirvex
