// Text handling shared by the two settings files: turning a file's bytes into
// the program's UTF-8 lines and back without changing the bytes of lines nobody
// touched, comparing names without regard to letter case, trimming blanks and
// counting characters for the store's read limit.
//
// Profiles come from two worlds: files written on Windows in the ANSI code page
// (Windows-1252), and files written here or by modern editors in UTF-8, possibly
// with a byte-order mark, or as UTF-16 by a "Unicode" save. A file is read as
// UTF-8 when its bytes are valid UTF-8 and as Windows-1252 otherwise; when it is
// written back it keeps the encoding it was read in.
#pragma once

#include "base/TextLength.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

enum class FileEncoding {
    Ascii,         // only 7-bit bytes (or a new file): either reading gives the same text
    Utf8,          // valid UTF-8 with at least one multi-byte character
    Utf8WithMark,  // UTF-8 behind the byte-order mark EF BB BF
    Windows1252,   // bytes that are not valid UTF-8
    Utf16LittleEndian,
    Utf16BigEndian,
};

struct DecodedLines {
    std::vector<std::string> lines;  // UTF-8, without their line endings
    FileEncoding encoding = FileEncoding::Ascii;
};

// Splits at CR LF, LF or a lone CR; a final line ending does not add an empty line.
DecodedLines DecodeLines(std::string_view bytes);

// Joins the lines, each followed by the given line ending, in the given encoding.
// ASCII and Windows-1252 files are written in Windows-1252, which Windows reads
// as its own; a text with a character that code page lacks turns the whole file
// into UTF-8 rather than losing that character, and so does a text whose
// code-page bytes would read as UTF-8 (and so as other characters).
std::string EncodeLines(const std::vector<std::string>& lines, FileEncoding encoding,
                        std::string_view lineEnding);

// Letter case folded for ASCII letters only, as the names in settings files are
// the program's own (section and entry names, key names).
bool SameName(std::string_view a, std::string_view b);

// Blanks here are spaces and tabs (and the rarer vertical tab and form feed).
std::string_view TrimBlanks(std::string_view text);

bool HasLineBreak(std::string_view text);

}  // namespace mirvex
