#include "rtf/RtfEscape.h"

namespace mirvex {

std::string EscapeRtf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Most texts have nothing to escape: copy the runs between the three characters whole.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '{' || c == '}') {
            out.append(text, start, i - start);
            out.push_back('\\');
            start = i;
        }
    }
    out.append(text, start);
    return out;
}

}  // namespace mirvex
