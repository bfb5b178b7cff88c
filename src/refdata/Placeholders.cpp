/*
 * Pairs each "<" with the next ">" from left to right and keeps the text between them as a token.
 * The first bracket that fails to pair stops the scan with Problem set, and Tokens keeps only the
 * placeholders read before it.
 */
#include "refdata/Placeholders.h"

namespace mirvex {

PlaceholderScan ScanPlaceholders(std::string_view text) {
    PlaceholderScan scan;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = text.find('<', from);
        const std::size_t close = text.find('>', from);
        if (open == std::string_view::npos && close == std::string_view::npos) return scan;
        // With no "<" left, open is npos, the largest size_t, so any remaining ">" compares as
        // first: "a>b" lands here.
        if (close < open) {
            scan.Problem = "a \">\" has no \"<\" before it";
            return scan;
        }
        if (close == std::string_view::npos) {
            scan.Problem = "a \"<\" has no \">\" after it";
            return scan;
        }
        const std::string_view token = text.substr(open + 1, close - open - 1);
        // The expansion would take "<a" of "<<a>" for a list's name.
        if (token.find('<') != std::string_view::npos) {
            scan.Problem = "a \"<\" opens inside another placeholder";
            return scan;
        }
        if (token.empty()) {
            scan.Problem = "the empty placeholder \"<>\" names no word list";
            return scan;
        }
        scan.Tokens.emplace_back(token);
        from = close + 1;
    }
}

}  // namespace mirvex
