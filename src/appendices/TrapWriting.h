// The two places traps are written as text: each level's two-column trap list
// under its map, and the trap appendix at the end of the document.
#pragma once

#include <vector>

#include "appendices/TrapPlacer.h"
#include "refdata/ReferenceData.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

// Rows of "a. Name (Where)" padded to 40 characters, three tabs, and the entry
// half a list further down. Written with the attributes as the caller set them.
void WriteTrapList(cRTFFile& doc, const cTextAttributes& attributes,
                   const std::vector<PlacedTrap>& levelTraps, const std::vector<TrapDef>& trapDefs);

// "Appendix 2: Traps" and, for every distinct trap of the document in order of
// first placement, its name, context and description.
void WriteTrapAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<std::int32_t>& documentTraps,
                       const std::vector<TrapDef>& trapDefs);

}  // namespace mirvex
