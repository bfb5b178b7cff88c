#include "rtf/RtfEscape.h"

namespace mirvex {

std::string EscapeRtf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

}  // namespace mirvex
