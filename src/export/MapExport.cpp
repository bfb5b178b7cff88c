#include "export/MapExport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/Error.h"

namespace mirvex {

namespace {

// Makes the folder when it is missing and tries a file in it: a folder that
// cannot take the maps is refused before a run begins, not after it. Returns the
// folders made here, the innermost first.
std::vector<std::filesystem::path> PrepareFolder(const std::string& folder) {
    if (folder.empty())
        throw MirvexError("No folder was named for the maps.", ErrorNumber::PathNotFound);
    std::vector<std::filesystem::path> made;
    for (std::filesystem::path missing = std::filesystem::absolute(folder);
         !missing.empty() && !std::filesystem::exists(missing) && missing != missing.parent_path();
         missing = missing.parent_path()) {
        made.push_back(missing);
    }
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
    return made;
}

}  // namespace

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
    if (options.Variants.empty())
        throw MirvexError("No map variant was chosen.", ErrorNumber::BadInput);
    mMadeFolders = PrepareFolder(options.Folder);
    for (const MapFormat format : options.Formats) {
        if (format == MapFormat::Vtt) {
            mListeners.push_back(std::make_unique<MapFileListener>(
                options.Folder, format, MapFileVariant::Players, options.PixelsPerGrid));
            continue;
        }
        for (const MapFileVariant variant : options.Variants) {
            mListeners.push_back(std::make_unique<MapFileListener>(options.Folder, format, variant,
                                                                   options.PixelsPerGrid));
        }
    }
}

MapExport::~MapExport() {
    // A run that failed leaves no files, and then no folder it made for them
    // either; a folder that holds anything (the maps of a run that
    // succeeded) stays.
    mListeners.clear();
    std::error_code ignored;
    for (const std::filesystem::path& folder : mMadeFolders)
        std::filesystem::remove(folder, ignored);
}

void MapExport::AddTo(DungeonListeners& listeners) {
    for (const auto& listener : mListeners) listeners.Add(*listener);
}

}  // namespace mirvex
