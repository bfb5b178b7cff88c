// The credited section of contributed room descriptions that ends every level:
// one to three descriptions picked at random, each under its author's name.
#pragma once

#include <vector>

#include "base/RandomSource.h"
#include "model/Level.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

// Where game masters learn more about the contributing project.
inline constexpr const char* kQuillbookWebAddress = "https://quillbook.velmora.example/";

// Picks the level's contributions; raises a MirvexError, leaving the section
// incomplete, when there is nothing to pick from.
void WriteQuillbook(RandomSource& random, const std::vector<QuillbookEntry>& entries, Level& level);

}  // namespace mirvex
