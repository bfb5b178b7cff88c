// Text from the person or the reference database in a Markdown file: every
// character that CommonMark (or a pipe table) would read as markup is
// backslash-escaped, so a name with a star, a bracket, a "<tag>" or an "&amp;"
// shows as written and can open no link, emphasis, HTML or table cell. Bytes
// that are not UTF-8 and control characters become U+FFFD, as in the document.
#pragma once

#include <string>
#include <string_view>

namespace mirvex {

// A paragraph's (or a heading's, or a link's) text: each line break inside it
// a hard line break; line breaks at its end left out, and the spaces a line
// begins with (four would make it code).
void AppendMarkdownText(std::string& out, std::string_view text);

// A table cell's text: its line breaks written as <br>, and "|" escaped.
void AppendMarkdownCell(std::string& out, std::string_view text);

}  // namespace mirvex
