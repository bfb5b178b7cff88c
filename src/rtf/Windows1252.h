// Turns the program's UTF-8 text into the bytes of an RTF line: Windows-1252
// where a character has a form there, and \uN? (N the UTF-16 unit as a signed
// 16-bit number, one fallback "?" as the header's \uc1 declares) otherwise.
// Invalid UTF-8 bytes are written as U+FFFD so that nothing is silently lost.
#pragma once

#include <string>
#include <string_view>

namespace mirvex {

std::string EncodeRtfLine(std::string_view utf8);
// The same, appended to out. Text cut at an ASCII character encodes the same in
// pieces as whole, since no UTF-8 sequence holds an ASCII byte.
void AppendRtfText(std::string& out, std::string_view utf8);

// Decodes Windows-1252 bytes into UTF-8 (used where outside files are in that
// code page). Bytes without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control of the same value, as Windows does.
std::string Windows1252ToUtf8(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

}  // namespace mirvex
