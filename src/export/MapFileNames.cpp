#include "export/MapFileNames.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "export/FileSlug.h"
#include "generator/OptionReading.h"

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

bool IsLevelFileOf(std::string_view slug, std::string_view fileName) {
    const std::string_view marker = "-level-";
    if (!fileName.starts_with(slug) || !fileName.substr(slug.size()).starts_with(marker))
        return false;
    std::string_view rest = fileName.substr(slug.size() + marker.size());
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 4 && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    const std::string_view number = rest.substr(0, digits);
    const int level = digits == 0 ? 0 : std::stoi(std::string(number));
    // The level as the files spell it: "00", "001" or "101" are no level of ours.
    if (level < 1 || level > kLevelsHighest ||
        LevelFileStem("", level) != "-level-" + std::string(number)) {
        return false;
    }
    rest.remove_prefix(digits);
    // A scene is always the players' map and never carries "-players".
    for (const std::string_view ending :
         {".png", ".svg", ".dd2vtt", "-players.png", "-players.svg"}) {
        if (rest == ending) return true;
    }
    return false;
}

}  // namespace mirvex
