// "Appendix 2: Traps": for every distinct trap of the dungeon, in order of first
// placement, its name, context and description.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Dungeon.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

// documentTraps holds 1-based positions in trapDefs.
std::vector<TrapDescription> TrapAppendixEntries(const std::vector<std::int32_t>& documentTraps,
                                                 const std::vector<TrapDef>& trapDefs);

}  // namespace mirvex
