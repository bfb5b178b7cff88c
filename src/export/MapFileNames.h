// The names of the map files: the dungeon's slug (export/FileSlug), then the
// level, as in "the-sunken-crypt-level-01.png". The players' map (no trap
// letters) is a file of its own beside the game master's:
// "the-sunken-crypt-level-01-players.png".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "export/FileSlug.h"

namespace mirvex {

// "<slug>-level-<level, at least two digits>[-players].<extension>"
std::string MapFileName(const std::string& slug, std::int32_t level, std::string_view extension,
                        bool players = false);

// Whether a file name is one the map files of the dungeon of `slug` may have,
// whatever the level (1 to 100, spelt as MapFileName spells it), format (png,
// svg, dd2vtt) or variant ("-players", which scenes do not carry):
// "the-crypt-level-07-players.png" is one of "the-crypt"'s, "dungeon-level-01.png"
// is not one of "dungeon-4017"'s (an unnamed dungeon's of another seed), and
// "the-crypt-level-01-level-01.png" (of "the-crypt-level-01") is not.
bool IsLevelFileOf(std::string_view slug, std::string_view fileName);

}  // namespace mirvex
