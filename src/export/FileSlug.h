// The one rule that turns a dungeon's name into the first part of its file
// names, shared by the map files beside the desktop's document, mirvex-cli's
// and the web page's downloads, so that a name gives the same files wherever
// the dungeon is made: "the-sunken-crypt-level-01.png".
//
// The name is spelt in ASCII (base/AsciiSpelling: "Ærøskøbing" gives
// "aeroeskoebing", "Straße" gives "strasse"), apostrophes are dropped
// ("Morgan's" gives "morgans"), letters are lower-cased, and every run of
// anything else (spaces, punctuation, slashes, dots, characters with no ASCII
// spelling) becomes one "-", never at either end. So a name can neither leave
// the folder nor make a hidden file. Names are cut to 60 characters at a "-"
// where one is near.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

// The slug's words of a name; "" when nothing is left.
std::string SlugWords(std::string_view name);

// The words, or "dungeon" for a name that left none.
std::string DungeonSlug(std::string_view dungeonName);

// The first part of every file name of a dungeon: its words, or for a name
// that left none "dungeon-<seed>" when the run was seeded ("dungeon"
// otherwise), so that two dungeons without a name do not take each other's
// places in a folder or on a tabletop.
std::string DungeonFilesSlug(std::string_view dungeonName, std::optional<std::uint64_t> seed);

// "<slug>-level-<level, at least two digits>[-players]"
std::string LevelFileStem(const std::string& slug, std::int32_t level, bool players = false);

}  // namespace mirvex
