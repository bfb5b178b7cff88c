// The file names of a dungeon's level files in the browser, as the map files
// are named beside the desktop's document: "the-sunken-crypt-level-01", and
// for a dungeon without a name "dungeon-<seed>-level-01".
#pragma once

#include <cstdint>
#include <string>

#include "generator/GenerationOptions.h"

namespace mirvex {

std::string DungeonFileSlug(const GenerationOptions& options);
std::string LevelSlug(const std::string& dungeonSlug, std::int32_t level);

}  // namespace mirvex
