/*
 * Collects the output targets of a run and puts them in place together. Claim checks a path and
 * returns an index. Open makes that claim's AtomicFile. Remove records an existing file to delete.
 * Nothing on disk moves until Commit, which moves removals aside, places every opened file, and
 * only after all of that succeeds finishes the files and deletes the aside copies. A failure in
 * between undoes the steps already taken, in reverse, before raising. Temporary names are held in
 * the process's TemporaryTable from creation until release.
 */
#include "base/OutputFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "base/Error.h"
#include "base/TemporaryTable.h"

namespace mirvex {

OutputFiles::OutputFiles() : mTable(TemporaryTable::OfProcess()) {}

OutputFiles::~OutputFiles() = default;

std::size_t OutputFiles::Claim(const std::string& path) {
    OutputTarget target = InspectTarget(path);
    // A device takes whatever is written through to it (/dev/null, a
    // terminal), as with the shell's ">"; only a file, which one output would
    // replace with another, or a pipe, whose reader would get both mixed, is
    // named twice by mistake.
    const bool device = target.Kind == TargetKind::Stream && S_ISCHR(target.Existing.st_mode);
    // A character-device target skips the whole check. Any other target that SameTarget matches
    // raises, worded by whether the same name or two names for one file were given.
    for (const Claimed& other : mClaims) {
        if (device || !SameTarget(other.Target, target)) continue;
        const std::string names = other.Target.Named == path
                                      ? "Two outputs of the run name \"" + path + "\""
                                      : "\"" + other.Target.Named + "\" and \"" + path +
                                            "\" name the same file";
        throw MirvexError(names + "; give each output a file of its own.", ErrorNumber::BadInput);
    }
    // A leftover of a killed run that wrote here goes before this run adds its
    // own temporaries (and needs the room).
    if (target.Kind != TargetKind::Stream) RemoveLeftovers(target.Folder, NameOfPath(target.Path));
    mClaims.push_back(Claimed{std::move(target), nullptr});
    // The index is the handle Open takes; it holds until Commit clears the claims.
    return mClaims.size() - 1;
}

AtomicFile& OutputFiles::Open(std::size_t claim) {
    // At() refuses an index no Claim returned. A claim already opened raises rather than replacing
    // its file.
    Claimed& claimed = mClaims.at(claim);
    if (claimed.File) {
        throw MirvexError("The file \"" + claimed.Target.Named + "\" was begun twice.",
                          ErrorNumber::General, "OutputFiles");
    }
    claimed.File = std::make_unique<AtomicFile>(claimed.Target, mTable);
    return *claimed.File;
}

void OutputFiles::Remove(const std::string& path) {
    struct stat info {};
    // A path that does not exist is nothing to remove, and a folder is never removed.
    if (::lstat(path.c_str(), &info) != 0) return;
    if (S_ISDIR(info.st_mode)) return;
    const std::string folder = FolderOfPath(path);
    // Only the folder's write and search rights are checked now; the rename itself happens in
    // Commit.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw MirvexError("Cannot remove the older file \"" + path + "\": " + std::strerror(errno) + ".",
                          ErrorNumber::PathNotFound);
    }
    mRemovals.push_back(Removed{path, {}, -1, false});
}

void OutputFiles::RestoreRemoved() noexcept {
    for (Removed& removed : mRemovals) {
        if (!removed.Moved) continue;
        ::rename(removed.Aside.c_str(), removed.Path.c_str());
        mTable.Release(removed.Slot);
        removed.Moved = false;
    }
}

void OutputFiles::Commit() {
    for (Claimed& claimed : mClaims) {
        if (claimed.File && claimed.File->IsOpen()) claimed.File->Close();
    }
    // A file this run writes is never one it removes.
    std::set<std::string> written;
    for (const Claimed& claimed : mClaims) {
        written.insert(claimed.Target.Path);
        written.insert(claimed.Target.Named);
    }

    std::set<std::string> folders;
    {
        const CommitWindow window(mTable);
        std::size_t placed = 0;
        std::string failedPath;
        int error = 0;
        for (Removed& removed : mRemovals) {
            if (written.count(removed.Path) != 0) continue;
            // The aside name enters the table before the rename and leaves it again if the rename
            // fails. A file already gone (ENOENT) is skipped, and any other error stops the loop.
            removed.Aside = NextTemporaryPath(FolderOfPath(removed.Path), NameOfPath(removed.Path));
            removed.Slot = mTable.Add(removed.Aside.c_str());
            if (::rename(removed.Path.c_str(), removed.Aside.c_str()) != 0) {
                error = errno;
                mTable.Release(removed.Slot);
                if (error == ENOENT) {  // gone already: nothing to do
                    error = 0;
                    continue;
                }
                failedPath = removed.Path;
                break;
            }
            removed.Moved = true;
            folders.insert(FolderOfPath(removed.Path));
        }
        // The increment runs before the error test, so a file whose Place failed is counted too
        // and is restored with the earlier ones. With claims A, B, C and B failing, placed is 2,
        // so B then A are restored and C is untouched.
        for (; error == 0 && placed < mClaims.size(); ++placed) {
            Claimed& claimed = mClaims[placed];
            if (!claimed.File) continue;
            error = Place(*claimed.File);
            if (error != 0) failedPath = claimed.Target.Named;
        }
        if (error != 0) {
            for (std::size_t i = placed; i-- > 0;) {
                if (mClaims[i].File) mClaims[i].File->Restore();
            }
            RestoreRemoved();
            // Clearing the claims destroys their AtomicFiles.
            mClaims.clear();
            throw MirvexError("Cannot replace \"" + failedPath + "\": " + std::strerror(error) +
                                  ". No file was changed: the earlier files are as they were.",
                              ErrorNumber::PathNotFound);
        }
        // Finish runs only after every file is in place, and the folders of written files join
        // those of the removals.
        for (Claimed& claimed : mClaims) {
            if (!claimed.File) continue;
            claimed.File->Finish();
            if (claimed.Target.Kind != TargetKind::Stream) folders.insert(claimed.Target.Folder);
        }
        // With every file in place, the old files kept aside are deleted and their names released
        // from the table.
        for (Removed& removed : mRemovals) {
            if (!removed.Moved) continue;
            ::unlink(removed.Aside.c_str());
            mTable.Release(removed.Slot);
            removed.Moved = false;
        }
    }
    // Folders are synced after the window ends, once each, since the set holds each folder once.
    for (const std::string& folder : folders) SyncFolder(folder);
    mClaims.clear();
    mRemovals.clear();
}

}  // namespace mirvex
