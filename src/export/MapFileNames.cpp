#include "export/MapFileNames.h"

namespace mirvex {

std::string MapFileName(const std::string& slug, std::int32_t level, std::string_view extension,
                        bool players) {
    return LevelFileStem(slug, level, players) + "." + std::string(extension);
}

bool IsLevelFileOf(std::string_view slug, std::string_view fileName) {
    const std::string_view marker = "-level-";
    if (fileName.substr(0, slug.size()) != slug) return false;
    std::string_view rest = fileName.substr(slug.size());
    if (rest.substr(0, marker.size()) != marker) return false;
    rest.remove_prefix(marker.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits < 2) return false;
    rest.remove_prefix(digits);
    const std::string_view players = "-players";
    if (rest.substr(0, players.size()) == players) rest.remove_prefix(players.size());
    return rest == ".png" || rest == ".svg" || rest == ".dd2vtt";
}

}  // namespace mirvex
