// Text from the person or the reference database in an HTML page: every
// character that could end a text or an attribute (& < > " ') written as a
// character reference, a byte that is not UTF-8 and a control character the
// HTML standard forbids written as U+FFFD, the replacement character, as the
// document and the JSON show them. Nothing outside can open a tag, an entity
// or a script.
#pragma once

#include <string>
#include <string_view>

namespace mirvex {

// For a text between tags and for an attribute's value in double quotes; a
// line break becomes a space.
void AppendHtmlText(std::string& out, std::string_view text);

// The same, each line break inside the text (CR LF, LF or CR) written as
// <br>; line breaks at its end are left out, as the document leaves them out.
void AppendHtmlLines(std::string& out, std::string_view text);

// A fragment identifier made from a name: "monster-giant-leech" from
// ("monster", "Giant Leech"). ASCII letters are lower-cased (the database
// matches names without regard to case, so names it takes for one get one
// identifier), digits kept, a space written "-" and every other byte "_" and
// its two hexadecimal digits, so different names never share an identifier
// and every identifier is safe in an attribute and a link.
std::string HtmlId(std::string_view prefix, std::string_view name);

// A number of map units as SVG writes it: at most three decimals, no
// trailing zeros, no exponent.
void AppendSvgNumber(std::string& out, double value);

}  // namespace mirvex
