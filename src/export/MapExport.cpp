#include "export/MapExport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "export/MapFileNames.h"

namespace mirvex {

namespace {

// Makes the folder when it is missing, one level at a time, and tries a file
// in it: a folder that cannot take the maps is refused before a run begins,
// not after it, with the system's reason. Returns the folders made here, the
// innermost first; when making them fails half way, those made are removed.
std::vector<std::filesystem::path> PrepareFolder(const std::string& folder) {
    if (folder.empty())
        throw MirvexError("No folder was named for the maps.", ErrorNumber::PathNotFound);
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path path = std::filesystem::absolute(folder);
         !path.empty() && !std::filesystem::exists(std::filesystem::symlink_status(path, error)) &&
         path != path.parent_path();
         path = path.parent_path()) {
        missing.push_back(path);
    }
    std::vector<std::filesystem::path> made;
    const auto refuse = [&](const std::string& message) {
        for (const std::filesystem::path& path : made) std::filesystem::remove(path, error);
        throw MirvexError(message, ErrorNumber::PathNotFound);
    };
    for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
        if (::mkdir(path->c_str(), 0777) == 0) {
            made.insert(made.begin(), *path);
        } else if (errno != EEXIST) {  // another run may have made it meanwhile
            refuse("Cannot make the map folder \"" + folder + "\": " + std::strerror(errno) + ".");
        }
    }
    if (!std::filesystem::is_directory(folder, error)) {
        refuse("Cannot make the map folder \"" + folder + "\": a file of that name is in the way.");
    }
    // A file made and removed again tells what the folder's permissions and
    // its file system (read-only, full of names) would say to the maps.
    const std::string probe = NextTemporaryPath(folder, "maps");
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int reason = errno;
    if (descriptor >= 0) {
        ::close(descriptor);
        ::unlink(probe.c_str());
    }
    if (descriptor < 0) {
        refuse("Cannot write in the map folder \"" + folder + "\": " + std::strerror(reason) +
               ". Choose a folder you may write to.");
    }
    return made;
}

}  // namespace

// Older level files of the run's dungeon in the folder go with the run's set,
// so the folder holds this dungeon's levels as this run made them: none of an
// older, deeper dungeon of the same name is left as if it belonged to it.
class MapExport::OlderLevels : public DungeonListener {
  public:
    explicit OlderLevels(std::filesystem::path folder) : mFolder(std::move(folder)) {}
    void UseFiles(OutputFiles& files) override { mFiles.Share(files); }
    void BeginDungeon(const DungeonHeader& header) override {
        const std::string slug = DungeonFilesSlug(header.Answers.Dungeon, header.Answers.Seed);
        // What a killed run of this dungeon left, whichever levels it had.
        RemoveLeftovers(mFolder.string(), [&slug](std::string_view name, bool cut) {
            return !cut && IsLevelFileOf(slug, name);
        });
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder, error)) {
            if (IsLevelFileOf(slug, entry.path().filename().string())) {
                mFiles->Remove(entry.path().string());
            }
        }
    }
    void Commit() override { mFiles.CommitIfOwn(); }

  private:
    std::filesystem::path mFolder;
    FilesInUse mFiles;
};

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
    mOlderLevels = std::make_unique<OlderLevels>(options.Folder);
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
    mOlderLevels.reset();
    std::error_code ignored;
    for (const std::filesystem::path& folder : mMadeFolders)
        std::filesystem::remove(folder, ignored);
}

void MapExport::AddTo(DungeonListeners& listeners) {
    listeners.Add(*mOlderLevels);
    for (const auto& listener : mListeners) listeners.Add(*listener);
}

}  // namespace mirvex
