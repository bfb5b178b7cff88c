#include "export/MapExport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/Error.h"

namespace mirvex {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Makes the folder when it is missing and tries a file in it: a folder that
// cannot take the maps is refused before a run begins, not after it.
void PrepareFolder(const std::string& folder) {
    if (folder.empty())
        throw MirvexError("No folder was named for the maps.", ErrorNumber::PathNotFound);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw MirvexError("Cannot make the map folder \"" + folder + "\": " +
                              (error ? error.message() : "a file of that name is in the way") + ".",
                          ErrorNumber::PathNotFound);
    }
    try {
        AtomicFile probe((std::filesystem::path(folder) / "maps").string());
    } catch (const MirvexError&) {
        throw MirvexError(
            "Cannot write in the map folder \"" + folder + "\": choose a folder you may write to.",
            ErrorNumber::PathNotFound);
    }
}

}  // namespace

std::vector<MapFormat> ParseMapFormats(std::string_view list) {
    std::vector<MapFormat> formats;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string word = Lower(Trimmed(list.substr(0, comma)));
        MapFormat format;
        if (word == "svg") {
            format = MapFormat::Svg;
        } else if (word == "png") {
            format = MapFormat::Png;
        } else if (word == "vtt") {
            format = MapFormat::Vtt;
        } else {
            throw MirvexError("The map format \"" + word + "\" is not one of svg, png and vtt.",
                              ErrorNumber::BadInput);
        }
        if (std::find(formats.begin(), formats.end(), format) == formats.end())
            formats.push_back(format);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return formats;
}

MapExport::MapExport(const MapExportOptions& options) {
    if (options.PixelsPerGrid < kPixelsPerGridLowest ||
        options.PixelsPerGrid > kPixelsPerGridHighest) {
        throw MirvexError("Pixels per grid square must be from " +
                              std::to_string(kPixelsPerGridLowest) + " to " +
                              std::to_string(kPixelsPerGridHighest) + ", not " +
                              std::to_string(options.PixelsPerGrid) + ".",
                          ErrorNumber::BadInput);
    }
    if (options.Formats.empty())
        throw MirvexError("No map format was chosen.", ErrorNumber::BadInput);
    PrepareFolder(options.Folder);
    for (const MapFormat format : options.Formats) {
        mListeners.push_back(
            std::make_unique<MapFileListener>(options.Folder, format, options.PixelsPerGrid));
    }
}

void MapExport::AddTo(DungeonListeners& listeners) {
    for (const auto& listener : mListeners) listeners.Add(*listener);
}

}  // namespace mirvex
