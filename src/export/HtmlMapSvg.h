// A level's map as SVG inside an HTML page: the same lines, boxes, numbers and
// letters at the same places as the map's SVG file (both draw the level's map
// layout), but in map units (its viewBox is the whole map), coloured by the
// page's style sheet, and with its numbers and letters as text that can be
// links: a room's number to its entry in the room key, a trap's letter to the
// trap list. Written without a picture library, so a web page's core writes
// it as the desktop's does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "export/MapLayout.h"

namespace mirvex {

struct MapSvgLink {
    std::string Href;   // where it leads: "#room-1-3"
    std::string Id;     // the link's own identifier, for links back to it
    std::string Label;  // its accessible name: "Room # 3 - Storage"
};

struct MapSvgOptions {
    std::string Title;  // the picture's accessible name: "Map of level 1"
    std::string TitleId;
    // The link of a box's text, or none.
    std::function<std::optional<MapSvgLink>(const MapShape& box)> Link;
};

void AppendMapSvg(std::string& out, const MapLayout& layout, const MapSvgOptions& options);

}  // namespace mirvex
