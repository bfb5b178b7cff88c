#include "web/WebSlug.h"

#include <cstdio>
#include <string>

namespace mirvex {

namespace {

constexpr std::size_t kLongestSlug = 60;
constexpr std::size_t kWordCutReach = 20;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// The desktop's rule for ASCII names: apostrophes dropped, letters lower-cased,
// every run of anything else one "-", cut to 60 characters at a "-" where one
// is near. The browser has no transliteration table, so a letter outside
// ASCII separates words here where the desktop spells it out in ASCII.
std::string DungeonFileSlug(const GenerationOptions& options) {
    std::string slug;
    bool separate = false;
    for (const char c : options.Dungeon) {
        if (c == '\'') continue;
        if (!IsAsciiLetterOrDigit(c)) {
            separate = !slug.empty();
            continue;
        }
        if (separate) slug += '-';
        separate = false;
        slug += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (slug.size() > kLongestSlug) {
        const std::size_t dash = slug.rfind('-', kLongestSlug);
        const bool nearWordEnd = dash != std::string::npos && dash + kWordCutReach >= kLongestSlug;
        slug.resize(nearWordEnd ? dash : kLongestSlug);
    }
    // Dungeons without a name carry their seed, so two of them do not take
    // each other's places in a downloads folder.
    if (slug.empty()) return options.Seed ? "dungeon-" + std::to_string(*options.Seed) : "dungeon";
    return slug;
}

std::string LevelSlug(const std::string& dungeonSlug, std::int32_t level) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(level));
    return dungeonSlug + "-level-" + number;
}

}  // namespace mirvex
