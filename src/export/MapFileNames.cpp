#include "export/MapFileNames.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "export/FileSlug.h"

namespace mirvex {

namespace {

struct GFreeString {
    void operator()(gchar* text) const { g_free(text); }
};
using GString = std::unique_ptr<gchar, GFreeString>;

// The slug's words, or nothing.
std::string SlugWords(std::string_view dungeonName) {
    // Bytes that are not UTF-8 become U+FFFD first, which has no ASCII form.
    const GString valid(
        g_utf8_make_valid(dungeonName.data(), static_cast<gssize>(dungeonName.size())));
    // "C": the same transliteration whatever the user's language settings.
    const GString ascii(g_str_to_ascii(valid.get(), "C"));

    return AsciiSlugWords(ascii.get());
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
    return FilesSlugOf(SlugWords(dungeonName), seed);
}

std::string MapFileName(const std::string& slug, std::int32_t level, std::string_view extension,
                        bool players) {
    return LevelFileStem(slug, level, players) + "." + std::string(extension);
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
