// The test that keeps a room's item list and a hoard's entries from repeating
// themselves: a text counts as used when it occurs anywhere in what has been
// written so far, even inside a longer text. Nothing written holds nothing, not
// even the empty text.
#pragma once

#include <string>

namespace mirvex {

inline bool AlreadyUsed(const std::string& written, const std::string& text) {
    return !written.empty() && written.find(text) != std::string::npos;
}

}  // namespace mirvex
