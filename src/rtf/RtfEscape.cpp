#include "rtf/RtfEscape.h"

#include <algorithm>

namespace mirvex {

namespace {

// A control character other than a line break: readers take a raw one for
// markup or drop it (a NUL can end a reader's text), so it goes in as the
// hex escape of its byte, or as \tab for a tab.
bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\r' && c != '\n') || c == 0x7F;
}

}  // namespace

std::string EscapeRtf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Most texts have nothing to escape: copy the runs between those characters whole.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '{' || c == '}') {
            out.append(text, start, i - start);
            out.push_back('\\');
            start = i;
        } else if (IsControl(c)) {
            constexpr char kHex[] = "0123456789abcdef";
            out.append(text, start, i - start);
            if (c == '\t') {
                out += "\\tab ";
            } else {
                out += "\\'";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
            }
            start = i + 1;
        }
    }
    out.append(text, start);
    return out;
}

std::string EscapeRtfLines(std::string_view text) {
    const std::size_t end = text.find_last_not_of("\r\n");
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    if (text.find_first_of("\r\n") == std::string_view::npos) return EscapeRtf(text);
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t stop = std::min(text.find_first_of("\r\n", start), text.size());
        out += EscapeRtf(text.substr(start, stop - start));
        if (stop == text.size()) break;
        out += "\\line ";
        start = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

}  // namespace mirvex
