// The levels of the dungeon that some answers and their seed make, for a
// picture of them before any document is written. A level's draws follow those
// of every level before it, so a level cannot be made alone: the preview makes
// the levels in order and keeps their maps. The appendices and every output are
// left out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "generator/GenerationOptions.h"
#include "generator/Generator.h"
#include "model/Level.h"

namespace mirvex {

struct PreviewedLevel {
    Level Map;                    // Number 0 when the dungeon has no level
    std::int32_t LevelCount = 0;  // the levels the answers ask for
};

// Makes every level of the dungeon, first to last, with the generator and hands
// each to `made` as soon as it is made, without its room key's texts (a picture
// needs the map alone, and a hundred levels of texts would be kept for
// nothing). The generator should be one made for previews: its run-long state
// changes as a document's would. Returns the dungeon's level count (0 when the
// answers make no level, and `made` is never called), or nothing when
// cancelled() turned true between levels; bad answers raise the MirvexError
// that Generate raises.
std::optional<std::int32_t> PreviewLevels(Generator& generator, const GenerationOptions& options,
                                          const std::function<void(Level&&)>& made,
                                          const std::function<bool()>& cancelled);

// One level (kept within the dungeon's levels), with the levels before it made
// and dropped; the levels after it are not made.
std::optional<PreviewedLevel> PreviewLevel(Generator& generator, const GenerationOptions& options,
                                           std::int32_t level,
                                           const std::function<bool()>& cancelled);

}  // namespace mirvex
