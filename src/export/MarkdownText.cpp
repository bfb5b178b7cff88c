#include "export/MarkdownText.h"

#include <cstdint>
#include <optional>

#include "base/Utf8.h"

namespace mirvex {

namespace {

// Characters that begin or end inline markup anywhere in a line: escapes,
// code, emphasis, links and images, raw HTML and autolinks, entities, table
// cells and strikethrough.
bool MarkupCharacter(char c) {
    switch (c) {
        case '\\': case '`': case '*': case '_': case '[': case ']': case '<': case '>':
        case '&': case '|': case '~':
            return true;
        default:
            return false;
    }
}

// Whether a "#" at `at` could be read as a heading's closing sequence: only
// "#" and spaces follow it to the end of the line.
bool ClosingHashes(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of("# ", at);
    return next == std::string_view::npos || text[next] == '\r' || text[next] == '\n';
}

// Whether the line from `at` would begin a list item, a heading underline or
// a block quote: "-", "+" or "=" first, or digits and then "." or ")".
std::size_t BlockMarkerAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return std::string_view::npos;
    if (text[at] == '-' || text[at] == '+' || text[at] == '=') return at;
    std::size_t digits = at;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits > at && digits < text.size() && (text[digits] == '.' || text[digits] == ')')) return digits;
    return std::string_view::npos;
}

void Append(std::string& out, std::string_view text, bool cell) {
    const std::size_t end = text.find_last_not_of("\r\n");
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    bool lineStart = true;
    std::size_t marker = std::string_view::npos;
    std::size_t lineBegin = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            out += cell ? "<br>" : "\\\n";
            lineStart = true;
            continue;
        }
        if (lineStart) {
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            lineStart = false;
            lineBegin = i;
            marker = cell ? std::string_view::npos : BlockMarkerAt(text, i);
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t start = i;
            const std::optional<std::uint32_t> codePoint = NextCodePoint(text, i);
            const bool usable = codePoint && !(*codePoint >= 0x80 && *codePoint <= 0x9F);
            if (usable) {
                out.append(text, start, i - start);
            } else {
                AppendUtf8(out, kReplacementCharacter);
            }
            continue;
        }
        // A "#" opens a heading at a line's start and may close one at its end.
        if (MarkupCharacter(c) || i == marker || (c == '#' && (i == lineBegin || ClosingHashes(text, i)))) out += '\\';
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            out += c == '\t' ? " " : "\xEF\xBF\xBD";
        } else {
            out += c;
        }
        ++i;
    }
}

}  // namespace

void AppendMarkdownText(std::string& out, std::string_view text) { Append(out, text, false); }

void AppendMarkdownCell(std::string& out, std::string_view text) { Append(out, text, true); }

}  // namespace mirvex
