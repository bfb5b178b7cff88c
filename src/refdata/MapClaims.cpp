#include "refdata/MapClaims.h"

#include <array>
#include <cctype>

namespace mirvex {

namespace {

// Whole-word phrases, in small letters; a trailing "*" also matches any ending
// ("doorway*" matches "doorways"). Things that merely have doors (a cupboard
// door, a door painted on a wall) are not claims; "the door" always reads as
// the room's own.
constexpr std::array<std::string_view, 38> kClaims = {
    // the room's door or entrance
    "the door", "the doors", "doorway*", "door frame*", "doorframe*", "far door*", "entrance*",
    "threshold*", "lintel*", "door jamb*", "doorpost*",
    // a shape the rectangle on the map is not
    "circular", "oval", "octagonal", "hexagonal", "triangular", "l-shaped", "t-shaped",
    "cross-shaped", "wedge-shaped", "horseshoe-shaped", "lopsided", "irregular in shape",
    "irregularly shaped", "alcove*", "apse*", "round room*", "round chamber*", "curved wall*",
    "curving wall*", "long and narrow", "tall and narrow", "roughly square", "wider at",
    // what lies outside the room
    "the passage outside", "the corridor outside", "the hall outside", "the passage beyond"};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool WordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<std::string> MapClaim(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    for (std::string_view claim : kClaims) {
        const bool anyEnding = claim.back() == '*';
        if (anyEnding) claim.remove_suffix(1);
        for (std::size_t at = lower.find(claim); at != std::string::npos;
             at = lower.find(claim, at + 1)) {
            const std::size_t end = at + claim.size();
            const bool startsWord = at == 0 || !WordCharacter(lower[at - 1]);
            const bool endsWord = anyEnding || end == lower.size() || !WordCharacter(lower[end]);
            if (startsWord && endsWord) {
                std::size_t last = end;
                if (anyEnding) {
                    while (last < lower.size() && WordCharacter(lower[last])) ++last;
                }
                return std::string(text.substr(at, last - at));
            }
        }
    }
    return std::nullopt;
}

}  // namespace mirvex
