// The names of the map files: the dungeon's name made safe for a file name,
// then the level, as in "the-sunken-crypt-level-01.png".
//
// The name is turned into ASCII (GLib's transliteration: "Ærøskøbing" gives
// "aeroeskoebing", "Straße" gives "strasse"), apostrophes are dropped ("Morgan's"
// gives "morgans"), letters are lower-cased, and every run of anything else
// (spaces, punctuation, slashes, dots, characters with no ASCII form) becomes
// one "-", never at either end. So a name can neither leave the folder nor
// make a hidden file. Names are cut to 60 characters at a "-" where one is
// near; a name with nothing left gives "dungeon", and the files of such a
// dungeon carry its seed ("dungeon-4017-level-01.png"), so that two dungeons
// without a name do not take each other's places in a folder or on a tabletop.
//
// The players' map (no trap letters) is a file of its own beside the game
// master's: "the-sunken-crypt-level-01-players.png".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

std::string DungeonSlug(std::string_view dungeonName);

// The first part of every file name of a dungeon: its slug, or for a name
// that leaves nothing, "dungeon-<seed>" when the run was seeded ("dungeon"
// otherwise).
std::string DungeonFilesSlug(std::string_view dungeonName, std::optional<std::uint64_t> seed);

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
