// One level of the dungeon that some answers and their seed make, for a picture
// of it before any document is written. A level's draws follow those of every
// level before it, so those levels are made too; the levels after it, the
// appendices and every output are left out.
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

// Makes the dungeon up to the level asked for (kept within the dungeon's
// levels) with the generator and returns that level. The generator should be
// one made for previews: its run-long state changes as a document's would.
// Nothing when cancelled() turns true between levels; bad answers raise the
// MirvexError that Generate raises.
std::optional<PreviewedLevel> PreviewLevel(Generator& generator, const GenerationOptions& options,
                                           std::int32_t level,
                                           const std::function<bool()>& cancelled);

}  // namespace mirvex
