// Text from the user or the reference database goes into paragraphs and cells
// that the writer copies unchanged; a stray brace or backslash there would end
// a group early or start a control word, and a raw control character (a NUL,
// an escape) is markup or nothing to a reader. The code that builds a
// paragraph from outside text escapes it with this: "\", "{" and "}" behind
// a backslash, a tab as \tab, every other control character but the line
// breaks as the hex escape of its byte (\'1b). The system's own control words
// (bookmarks) are added around the escaped text, never passed through it.
#pragma once

#include <string>
#include <string_view>

namespace mirvex {

std::string EscapeRtf(std::string_view text);

// Outside text for a paragraph or a table cell: escaped, and each line break in
// it (CR LF, LF or CR) written as \line, which readers show; a raw line break
// they would drop and run the lines together. Line breaks at the end are left
// out, as readers always left them out.
std::string EscapeRtfLines(std::string_view text);

}  // namespace mirvex
