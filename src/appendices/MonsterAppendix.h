// "Appendix 1: Monsters": a statistics block for every chosen monster, whether
// or not an encounter used it, in alphabetical order of the creature's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "refdata/GenerationQueries.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

void WriteMonsterAppendix(cRTFFile& doc, cTextAttributes& attr, GenerationQueries& queries,
                          const std::vector<std::string>& chosenMonsters);

// One 8-point plain line of a block; the text is RTF already.
void WriteMonsterLine(cRTFFile& doc, cTextAttributes& attr, std::string_view text);

}  // namespace mirvex
