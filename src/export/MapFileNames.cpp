#include "export/MapFileNames.h"

#include <algorithm>

#include "generator/OptionReading.h"

namespace mirvex {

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
