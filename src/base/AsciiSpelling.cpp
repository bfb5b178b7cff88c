/*
 * Spells UTF-8 text in ASCII by copying ASCII bytes as they are and looking each other character
 * up in a table sorted by code point.
 */
#include "base/AsciiSpelling.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/Utf8.h"

namespace mirvex {

namespace {

// One table row: a code point and its ASCII text, which may be empty.
struct Spelling {
    std::uint32_t CodePoint;
    const char* Ascii;
};

// Sorted by code point, as the table's writer goes through them.
constexpr Spelling kSpellings[] = {
#include "AsciiTable.inc"
};

}  // namespace

std::string SpellInAscii(std::string_view utf8) {
    std::string ascii;
    ascii.reserve(utf8.size());
    // i moves ahead only in the ASCII branch; for other bytes the loop relies on NextCodePoint
    // moving i past the bytes it reads.
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ascii += utf8[i++];
            continue;
        }
        const std::optional<std::uint32_t> codePoint = NextCodePoint(utf8, i);
        // The binary search needs kSpellings sorted by CodePoint. An invalid sequence (no code
        // point) or a code point missing from the table gives "?".
        const auto found = codePoint ? std::lower_bound(std::begin(kSpellings), std::end(kSpellings),
                                                        *codePoint,
                                                        [](const Spelling& spelling, std::uint32_t wanted) {
                                                            return spelling.CodePoint < wanted;
                                                        })
                                     : std::end(kSpellings);
        ascii += found != std::end(kSpellings) && found->CodePoint == *codePoint ? found->Ascii : "?";
    }
    return ascii;
}

}  // namespace mirvex
