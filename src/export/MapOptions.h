// What a front end asks of a run's map files: the folder, the formats and the
// pixels per grid square, read from its answers before the map code (and the
// picture libraries it needs) is loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

// Svg and Png: the game master's map; Vtt: the players' map as a Universal VTT
// scene (.dd2vtt).
enum class MapFormat : std::uint8_t { Svg, Png, Vtt };

// Whose PNG and SVG maps: the game master's (everything, under the level's
// name) and the players' (no trap letters, the name ending in "-players").
// The scenes are always the players' map.
enum class MapFileVariant : std::uint8_t { GameMaster, Players };

inline constexpr std::int32_t kPixelsPerGridLowest = 20;
inline constexpr std::int32_t kPixelsPerGridHighest = 400;
inline constexpr std::int32_t kPixelsPerGridDefault = 100;

struct MapExportOptions {
    std::string Folder;
    std::vector<MapFormat> Formats{MapFormat::Svg, MapFormat::Png, MapFormat::Vtt};
    std::vector<MapFileVariant> Variants{MapFileVariant::GameMaster, MapFileVariant::Players};
    std::int32_t PixelsPerGrid = kPixelsPerGridDefault;
};

// "svg", "png" and "vtt", comma-separated, in any letter case and order;
// raises a MirvexError naming a word that is none of them.
std::vector<MapFormat> ParseMapFormats(std::string_view list);

// "gm" and "players", comma-separated, in any letter case and order; raises a
// MirvexError naming a word that is neither.
std::vector<MapFileVariant> ParseMapVariants(std::string_view list);

}  // namespace mirvex
