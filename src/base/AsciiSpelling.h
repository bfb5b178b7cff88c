// Text spelt in ASCII, as file names are made: each letter outside ASCII by
// the spelling GLib's transliteration gives it in the "C" locale ("Æ" gives
// "AE", "ö" "o", "ß" "ss", "™" "(TM)", a combining accent nothing), from a
// table written from GLib when the program is built, so that every build of
// the core, the browser's included, spells a name the same way.
#pragma once

#include <string>
#include <string_view>

namespace mirvex {

// ASCII stays as it is; a character without a spelling, and a byte that is
// not part of valid UTF-8, becomes "?".
std::string SpellInAscii(std::string_view utf8);

}  // namespace mirvex
