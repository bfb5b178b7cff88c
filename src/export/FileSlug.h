// The parts of a dungeon's file names that need no transliteration, shared by
// the map files beside the desktop's document (export/MapFileNames, which first
// spells the name in ASCII) and the browser's downloads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

// The slug's words of a name: apostrophes dropped, ASCII letters lower-cased,
// every run of anything else (a byte outside ASCII included) one "-", never at
// either end, cut to 60 characters at a "-" where one is near. "" when nothing
// is left.
std::string AsciiSlugWords(std::string_view name);

// The words, or for a name that left none "dungeon-<seed>" when the run was
// seeded ("dungeon" otherwise).
std::string FilesSlugOf(std::string words, std::optional<std::uint64_t> seed);

// "<slug>-level-<level, at least two digits>[-players]"
std::string LevelFileStem(const std::string& slug, std::int32_t level, bool players = false);

}  // namespace mirvex
