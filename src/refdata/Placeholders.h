// The placeholders of a room description template or a word-list item, read as
// the room key expands them: each "<" opens a placeholder that the next ">"
// closes, and the text between names a word list or is exactly "monster". A
// text whose brackets do not pair up this way cannot be expanded; the database
// check reports it before a room key meets it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

struct PlaceholderScan {
    std::vector<std::string> Tokens;  // in the order they appear
    std::string Problem;              // empty when the brackets pair up
};

PlaceholderScan ScanPlaceholders(std::string_view text);

// The token that stands for one of the chosen monsters; letter case matters.
inline constexpr std::string_view kMonsterToken = "monster";

}  // namespace mirvex
