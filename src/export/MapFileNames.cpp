#include "export/MapFileNames.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace mirvex {

namespace {

constexpr std::size_t kLongestSlug = 60;
// A cut looks back this far for a "-" before it cuts inside a word.
constexpr std::size_t kWordCutReach = 20;

struct GFreeString {
    void operator()(gchar* text) const { g_free(text); }
};
using GString = std::unique_ptr<gchar, GFreeString>;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The slug's words, or nothing.
std::string SlugWords(std::string_view dungeonName) {
    // Bytes that are not UTF-8 become U+FFFD first, which has no ASCII form.
    const GString valid(
        g_utf8_make_valid(dungeonName.data(), static_cast<gssize>(dungeonName.size())));
    // "C": the same transliteration whatever the user's language settings.
    const GString ascii(g_str_to_ascii(valid.get(), "C"));

    std::string slug;
    bool separate = false;
    for (const char* c = ascii.get(); *c != 0; ++c) {
        if (*c == '\'') continue;
        if (!IsAsciiLetterOrDigit(*c)) {
            separate = !slug.empty();
            continue;
        }
        if (separate) slug += '-';
        separate = false;
        slug += static_cast<char>(g_ascii_tolower(*c));
    }
    if (slug.size() > kLongestSlug) {
        const std::size_t dash = slug.rfind('-', kLongestSlug);
        const bool nearWordEnd = dash != std::string::npos && dash + kWordCutReach >= kLongestSlug;
        slug.resize(nearWordEnd ? dash : kLongestSlug);
    }
    return slug;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string DungeonSlug(std::string_view dungeonName) {
    const std::string slug = SlugWords(dungeonName);
    return slug.empty() ? "dungeon" : slug;
}

std::string DungeonFilesSlug(std::string_view dungeonName, std::optional<std::uint64_t> seed) {
    const std::string slug = SlugWords(dungeonName);
    if (!slug.empty()) return slug;
    return seed ? "dungeon-" + std::to_string(*seed) : "dungeon";
}

std::string MapFileName(const std::string& slug, std::int32_t level, std::string_view extension,
                        bool players) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(level));
    return slug + "-level-" + number + (players ? "-players" : "") + "." + std::string(extension);
}

bool IsLevelFileName(std::string_view fileName, std::string_view slug) {
    const std::string_view level = "-level-";
    if (fileName.substr(0, slug.size()) != slug) return false;
    fileName.remove_prefix(slug.size());
    if (fileName.substr(0, level.size()) != level) return false;
    fileName.remove_prefix(level.size());
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = fileName.substr(dot + 1);
    if (extension != "png" && extension != "svg" && extension != "dd2vtt") return false;
    std::string_view number = fileName.substr(0, dot);
    const std::string_view players = "-players";
    if (number.size() > players.size() && number.substr(number.size() - players.size()) == players)
        number.remove_suffix(players.size());
    return number.size() >= 2 && AllDigits(number);
}

}  // namespace mirvex
