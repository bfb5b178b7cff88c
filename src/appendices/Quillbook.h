// The credited section of contributed room descriptions that ends every level:
// one to three descriptions picked at random, each under its author's name.
#pragma once

#include <vector>

#include "base/RandomSource.h"
#include "refdata/ReferenceData.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

// Where game masters learn more about the contributing project.
inline constexpr const char* kQuillbookWebAddress = "https://quillbook.velmora.example/";

void WriteQuillbook(cRTFFile& doc, cTextAttributes& attr, RandomSource& random,
                    const std::vector<QuillbookEntry>& entries);

}  // namespace mirvex
