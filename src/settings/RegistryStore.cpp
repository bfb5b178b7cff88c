/*
 * Finds the per-user settings folder and reads or rewrites its single store file. The folder comes
 * from XDG_CONFIG_HOME, else HOME, else the user database. Reads go straight to the file.
 * UpdateRegistryStore creates the folder, locks it with FolderLock, rereads the file and applies
 * the caller's change, then writes through AtomicFile only when the change reports one.
 */
#include "settings/RegistryStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/InputFile.h"

namespace mirvex {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFileName = "settings.txt";
// The store holds a few remembered paths; a larger file is not ours.
constexpr std::size_t kLargestStore = std::size_t{1} << 20;
constexpr const char* kProgramFolder = "Mirvex";

bool IsAbsoluteFolder(const char* text) {
    return text != nullptr && text[0] == '/';
}

fs::path HomeFromUserDatabase() {
    // The buffer holds the strings that entry points into, and pw_dir is copied into the returned
    // path while the buffer still lives.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing entry returns 0 with found left null, so both are checked. A relative home is
    // refused, just like a relative HOME.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && IsAbsoluteFolder(found->pw_dir)) {
        return found->pw_dir;
    }
    return {};
}

// Holds an exclusive lock on the store's folder while a change is read, made and
// written. The lock is on the folder, not the file, because the file is replaced
// by each write. A file system without locks still works, only unguarded.
class FolderLock {
  public:
    explicit FolderLock(const fs::path& folder)
        : mDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (mDescriptor >= 0) {
            // A wait cut short by a signal is retried; any other failure leaves the folder
            // unlocked.
            while (::flock(mDescriptor, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock() {
        if (mDescriptor >= 0) ::close(mDescriptor);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int mDescriptor;
};

}  // namespace

fs::path RegistryFolderFrom(const char* xdgConfigHome, const char* home) {
    // An empty or relative value is skipped: XDG_CONFIG_HOME="cfg" with HOME="/home/u" gives
    // /home/u/.config/Mirvex.
    if (IsAbsoluteFolder(xdgConfigHome)) return fs::path(xdgConfigHome) / kProgramFolder;
    if (IsAbsoluteFolder(home)) return fs::path(home) / ".config" / kProgramFolder;
    const fs::path fromDatabase = HomeFromUserDatabase();
    if (fromDatabase.empty()) return {};
    return fromDatabase / ".config" / kProgramFolder;
}

fs::path DefaultRegistryFolder() {
    return RegistryFolderFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

fs::path RegistryFile(const fs::path& folder) {
    return folder / kStoreFileName;
}

RegistryDocument ReadRegistryStore(const fs::path& folder) {
    if (folder.empty()) return {};
    const std::optional<std::string> text =
        ReadInputFile(RegistryFile(folder).string(), {"settings file", kLargestStore, false});
    // When ReadInputFile gives no text, the store reads as an empty document.
    return text ? RegistryDocument::FromText(*text) : RegistryDocument();
}

void UpdateRegistryStore(const fs::path& folder,
                         const std::function<bool(RegistryDocument&)>& change) {
    if (folder.empty()) {
        throw MirvexError(
            "There is no folder for the settings: set HOME or XDG_CONFIG_HOME to an absolute path.",
            ErrorNumber::PathNotFound);
    }
    std::error_code error;
    // The folder must exist before FolderLock can open it.
    fs::create_directories(folder, error);
    if (error) {
        throw MirvexError("Cannot create the settings folder \"" + folder.string() +
                              "\": " + error.message() + ".",
                          ErrorNumber::PathNotFound);
    }
    // The read happens under the lock so that change sees any write another copy has committed.
    // The lock lasts past Commit, and its destructor frees it even when change or the write
    // throws.
    const FolderLock lock(folder);
    RegistryDocument document = ReadRegistryStore(folder);
    if (!change(document)) return;
    AtomicFile file(RegistryFile(folder).string());
    file.Write(document.ToText());
    file.Commit();
}

}  // namespace mirvex
