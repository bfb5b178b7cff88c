// The UTF-8 primitives the program's text handling shares: texts are UTF-8
// inside the program, and both the document writer and the profile files turn
// them into other encodings and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

inline constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

// One UTF-8 sequence at text[i], advancing i past it; nullopt (and one byte
// consumed) for a sequence that is not valid UTF-8: overlong forms, surrogates
// and values above U+10FFFF included.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, std::uint32_t codePoint);

}  // namespace mirvex
