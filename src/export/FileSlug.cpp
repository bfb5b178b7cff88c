/*
 * Turns a dungeon's name into lower-case ASCII words joined by single dashes, falls back to fixed
 * names when nothing is left, and builds each level's file stem from the result.
 */
#include "export/FileSlug.h"

#include <cstdio>

#include "base/AsciiSpelling.h"

namespace mirvex {

namespace {

constexpr std::size_t kLongestSlug = 60;
// A cut looks back this far for a "-" before it cuts inside a word.
constexpr std::size_t kWordCutReach = 20;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string SlugWords(std::string_view name) {
    std::string slug;
    bool separate = false;
    for (const char c : SpellInAscii(name)) {
        if (c == '\'') continue;
        if (!IsAsciiLetterOrDigit(c)) {
            // A dash is only owed once a letter or digit is already in the slug, and it is added
            // only in front of the next one, so the slug never starts or ends with a dash.
            separate = !slug.empty();
            continue;
        }
        if (separate) slug += '-';
        separate = false;
        slug += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (slug.size() > kLongestSlug) {
        // rfind looks for the last dash at or before index 60, and it is used only when it lies at
        // index 40 or later: a dash at 45 gives 45 characters, one at 30 gives a hard cut at 60.
        const std::size_t dash = slug.rfind('-', kLongestSlug);
        const bool nearWordEnd = dash != std::string::npos && dash + kWordCutReach >= kLongestSlug;
        slug.resize(nearWordEnd ? dash : kLongestSlug);
    }
    return slug;
}

std::string DungeonSlug(std::string_view dungeonName) {
    const std::string words = SlugWords(dungeonName);
    return words.empty() ? "dungeon" : words;
}

std::string DungeonFilesSlug(std::string_view dungeonName, std::optional<std::uint64_t> seed) {
    std::string words = SlugWords(dungeonName);
    if (!words.empty()) return words;
    return seed ? "dungeon-" + std::to_string(*seed) : "dungeon";
}

std::string LevelFileStem(const std::string& slug, std::int32_t level, bool players) {
    char number[16];
    // The level number is padded to two digits (3 gives "03", 12 gives "12"), so file names sort
    // in level order.
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(level));
    return slug + "-level-" + number + (players ? "-players" : "");
}

}  // namespace mirvex
