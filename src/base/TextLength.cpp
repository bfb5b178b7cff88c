/*
 * Counts and cuts UTF-8 text by characters, taking every byte that is not a continuation byte
 * (10xxxxxx) as the start of one; nothing is validated, so a stray continuation byte joins the
 * character before it.
 */
#include "base/TextLength.h"

namespace mirvex {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

std::string_view DropFirstCharacter(std::string_view utf8) {
    if (utf8.empty()) return utf8;
    std::size_t i = 1;
    while (i < utf8.size() && IsContinuation(utf8[i])) ++i;
    return utf8.substr(i);
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t i = 0;
    std::size_t seen = 0;
    while (i < utf8.size()) {
        if (!IsContinuation(utf8[i])) {
            // Stops at the lead byte of character count + 1, so "héllo" with 2 gives the three
            // bytes of "hé".
            if (seen == count) break;
            ++seen;
        }
        ++i;
    }
    return utf8.substr(0, i);
}

}  // namespace mirvex
