// Lengths in characters, not bytes: texts are UTF-8 inside the program, and
// padding and cutting must count what a reader sees.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirvex {

std::size_t CharacterCount(std::string_view utf8);
// The text without its first character (one whole UTF-8 sequence).
std::string_view DropFirstCharacter(std::string_view utf8);
// The first count characters, never cutting a character in half.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace mirvex
