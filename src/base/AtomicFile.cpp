/*
 * Writes a file beside its target and moves it into place only when it is complete. The
 * constructor sorts the target into a stream, written straight through a duplicated or newly
 * opened descriptor, or a file, written to a temporary made with O_EXCL whose name is first
 * entered in the TemporaryTable. Write and Close fill that temporary and flush it to disk. Commit
 * then calls Place, which records in mPlaced how the old file was kept (exchanged, linked or moved
 * aside, or none there), and Finish, which drops the old copy. Restore uses the same record to
 * undo a Place, and the destructor restores a Place that was never finished before removing what
 * is left.
 */
#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Error.h"
#include "base/TemporaryTable.h"

namespace mirvex {

namespace {

// The system's text for an errno value, as used in every message below.
std::string Reason(int error) { return std::strerror(error); }

// Swaps two names in one step, where the system can; errno is EINVAL or
// ENOSYS where it cannot (another file system, another platform).
int ExchangePaths(const std::string& first, const std::string& second) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(RENAME_EXCHANGE)
    return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE);
#else
    (void)first;
    (void)second;
    // ENOSYS makes ExchangeUnsupported send Place on to its link-and-rename way.
    errno = ENOSYS;
    return -1;
#endif
}

// These errors mean only that the swap cannot be done here; Place treats any other errno as a real
// failure.
bool ExchangeUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// Gives the new file the old one's owner, group and mode, as far as the
// process may: the set-id bits only where the owner could be kept.
void TakeOverAttributes(int descriptor, const struct stat& old) {
#ifndef __EMSCRIPTEN__
    bool ownerKept = true;
    struct stat made {};
    if (::fstat(descriptor, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
            ownerKept = false;
            // When the owner cannot be set, the group alone is still tried, so a file owned by
            // another user can at least keep its group.
            if (made.st_gid != old.st_gid) (void)!::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
        }
    }
    (void)!::fchmod(descriptor, old.st_mode & (ownerKept ? 07777 : 0777));
#else
    (void)!::fchmod(descriptor, old.st_mode & 0777);
#endif
}

}  // namespace

// The atomic counter gives every call, from any thread, its own number within this run.
std::string NextTemporaryPath(const std::string& folder, const std::string& targetName) {
    static std::atomic<unsigned long> counter{0};
    return folder + "/" + TemporaryName(targetName, ThisRun(), ++counter);
}

// Failures are ignored, since the rename it makes durable has already happened.
void SyncFolder(const std::string& folder) noexcept {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    (void)::fsync(descriptor);
    ::close(descriptor);
}

// The target is inspected first, and the process-wide table holds the temporary's name.
AtomicFile::AtomicFile(std::string targetPath)
    : AtomicFile(InspectTarget(targetPath), TemporaryTable::OfProcess()) {
    // A file written alone tidies up after killed runs as a set does when
    // its files are claimed.
    if (!IsStream()) RemoveLeftovers(mTarget.Folder, NameOfPath(mTarget.Path));
}

AtomicFile::AtomicFile(OutputTarget target, TemporaryTable& table)
    : mTarget(std::move(target)), mTable(&table) {
    if (IsStream()) {
        OpenStream();
    } else {
        OpenTemporary();
    }
    // Full buffering in 64 KiB blocks, for streams as well as temporaries.
    std::setvbuf(mFile.get(), nullptr, _IOFBF, 1 << 16);
}

// The name is entered in the table before any file carries it, so a signal handler can still find
// it if the process is killed right after the open.
std::string AtomicFile::Remembered(std::string path, int& slot) noexcept {
    slot = mTable->Add(path.c_str());
    return path;
}

void AtomicFile::Forget(int& slot) noexcept {
    mTable->Release(slot);
    slot = -1;
}

// O_EXCL never opens an existing file, so a name already taken (EEXIST) just moves on to the next
// one; after 100 taken names, or on any other error, the constructor fails.
void AtomicFile::OpenTemporary() {
    const std::string name = NameOfPath(mTarget.Path);
    for (int attempt = 0; attempt < 100 && !mFile; ++attempt) {
        const std::string candidate = Remembered(NextTemporaryPath(mTarget.Folder, name), mTemporarySlot);
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            const int error = errno;
            Forget(mTemporarySlot);
            if (error == EEXIST) continue;
            throw MirvexError("Cannot write \"" + mTarget.Named + "\": " + Reason(error) + ".",
                              ErrorNumber::PathNotFound);
        }
        if (mTable->Ending()) {
            // A signal handler on another thread is ending the process and
            // may have looked at this file's slot before the file existed.
            ::unlink(candidate.c_str());
            // Waits for the ending handler to finish the process instead of going on with a file
            // it has just removed.
            for (;;) ::pause();
        }
        // Only a replaced file takes over the old one's owner and mode; a new file keeps the ones
        // open gave it.
        if (mTarget.Kind == TargetKind::File) TakeOverAttributes(descriptor, mTarget.Existing);
        mFile.reset(::fdopen(descriptor, "wb"));
        // Set before the fdopen check, so the Discard below also removes the file when fdopen
        // fails.
        mTemporaryPath = candidate;
        if (!mFile) {
            const int error = errno;
            ::close(descriptor);
            Discard();
            throw MirvexError("Cannot write \"" + mTarget.Named + "\": " + Reason(error) + ".",
                              ErrorNumber::PathNotFound);
        }
    }
    if (!mFile) {
        throw MirvexError("Cannot write \"" + mTarget.Named + "\": no temporary file could be made beside it.",
                          ErrorNumber::PathNotFound);
    }
}

// A handed descriptor is duplicated at 3 or above, so closing mFile leaves the caller's descriptor
// open; a path is opened without O_CREAT, and O_NOCTTY keeps a terminal from becoming the
// controlling one.
void AtomicFile::OpenStream() {
    const int descriptor =
        mTarget.Descriptor >= 0
            ? ::fcntl(mTarget.Descriptor, F_DUPFD_CLOEXEC, 3)
            : ::open(mTarget.Path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        throw MirvexError("Cannot write \"" + mTarget.Named + "\": " + Reason(errno) + ".",
                          ErrorNumber::PathNotFound);
    }
    mFile.reset(::fdopen(descriptor, "wb"));
    if (!mFile) {
        const int error = errno;
        ::close(descriptor);
        throw MirvexError("Cannot write \"" + mTarget.Named + "\": " + Reason(error) + ".",
                          ErrorNumber::PathNotFound);
    }
}

// A Place that was never finished is undone, bringing the old file back, before the temporary is
// removed.
AtomicFile::~AtomicFile() {
    if (mPlaced != Placed::No) {
        Restore();
    }
    Discard();
}

// Closes the stream, deletes the temporary and frees its slot; every failure path calls it, so a
// failed writer leaves no file behind.
void AtomicFile::Discard() noexcept {
    mFile.reset();
    mClosed = false;
    if (!mTemporaryPath.empty()) {
        ::unlink(mTemporaryPath.c_str());
        mTemporaryPath.clear();
    }
    Forget(mTemporarySlot);
}

void AtomicFile::Write(std::string_view bytes) {
    if (!mFile) {
        throw MirvexError("The file \"" + mTarget.Named + "\" is not open for writing.", ErrorNumber::FileNotOpen);
    }
    // After a short write the writer is discarded, so any further Write throws FileNotOpen.
    if (std::fwrite(bytes.data(), 1, bytes.size(), mFile.get()) != bytes.size()) {
        const int error = errno;
        Discard();
        throw MirvexError("Writing \"" + mTarget.Named + "\" failed: " + Reason(error) + ".",
                          ErrorNumber::PathNotFound);
    }
}

void AtomicFile::Close() {
    if (!mFile) {
        throw MirvexError("The file \"" + mTarget.Named + "\" is not open for writing.", ErrorNumber::FileNotOpen);
    }
    // Ownership is released first, so FileCloser does not close the stream a second time.
    std::FILE* file = mFile.release();
    bool flushed = std::fflush(file) == 0;
    // A pipe or a terminal has nothing to sync.
    if (flushed && !IsStream()) flushed = ::fsync(::fileno(file)) == 0;
    // errno is kept from the flush or the fsync, whichever failed first, and the fclose's errno is
    // used only when fclose was the sole failure.
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (flushed && !closed) error = errno;
    if (!flushed || !closed) {
        Discard();
        throw MirvexError("Writing \"" + mTarget.Named + "\" failed: " + Reason(error) + ".",
                          ErrorNumber::PathNotFound);
    }
    mClosed = true;
}

// Returns EBADF when Close has not succeeded; a second Place after success does nothing and
// returns 0.
int AtomicFile::Place() noexcept {
    if (IsStream() || mPlaced != Placed::No) return 0;
    if (!mClosed) return EBADF;
    const std::string& target = mTarget.Path;
    struct stat now {};
    // Decided on what stands there now: another run may have made the file
    // since this one looked.
    if (::lstat(target.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) {
        // A plain rename serves both when nothing stands at the path and when something other than
        // a regular file does; Restore later undoes it by deleting the target.
        if (::rename(mTemporaryPath.c_str(), target.c_str()) != 0) return errno;
        mPlaced = Placed::Made;
        return 0;
    }
    if (ExchangePaths(mTemporaryPath, target) == 0) {
        // Finish deletes that old file; Restore swaps the two names back.
        mPlaced = Placed::Exchanged;  // the temporary's name now holds the old file
        return 0;
    }
    if (!ExchangeUnsupported(errno)) return errno;
    // Without an exchange: the old file is kept under a second name first
    // (a hard link where the file system has them, so the target never
    // vanishes), then the new one is renamed over it.
    mAsidePath = Remembered(NextTemporaryPath(mTarget.Folder, NameOfPath(target)), mAsideSlot);
    // A link failure (say, a file system without hard links) falls through to renaming the old
    // file aside.
    if (::link(target.c_str(), mAsidePath.c_str()) == 0) {
        if (::rename(mTemporaryPath.c_str(), target.c_str()) != 0) {
            const int error = errno;
            ::unlink(mAsidePath.c_str());
            Forget(mAsideSlot);
            return error;
        }
        mPlaced = Placed::Linked;
        return 0;
    }
    // Here the target is briefly absent between the two renames.
    if (::rename(target.c_str(), mAsidePath.c_str()) != 0) {
        const int error = errno;
        Forget(mAsideSlot);
        return error;
    }
    if (::rename(mTemporaryPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::rename(mAsidePath.c_str(), target.c_str());
        Forget(mAsideSlot);
        return error;
    }
    mPlaced = Placed::Moved;
    return 0;
}

// Each case undoes one way of placing; afterwards Discard removes whatever is left of the new
// file.
void AtomicFile::Restore() noexcept {
    const std::string& target = mTarget.Path;
    switch (mPlaced) {
        case Placed::No:
            return;
        case Placed::Exchanged:
            ExchangePaths(mTemporaryPath, target);
            break;
        case Placed::Linked:
        case Placed::Moved:
            ::rename(mAsidePath.c_str(), target.c_str());
            Forget(mAsideSlot);
            // The temporary's name no longer exists after the rename, and clearing it keeps
            // Discard from deleting a file that may now carry that name.
            mTemporaryPath.clear();
            break;
        case Placed::Made:
            ::unlink(target.c_str());
            mTemporaryPath.clear();
            break;
    }
    mPlaced = Placed::No;
    Discard();
}

// With mPlaced back at No and the path cleared, the destructor neither restores the old file nor
// touches the new one.
void AtomicFile::Finish() noexcept {
    switch (mPlaced) {
        case Placed::No:
            break;
        case Placed::Exchanged:
            ::unlink(mTemporaryPath.c_str());
            break;
        case Placed::Linked:
        case Placed::Moved:
            ::unlink(mAsidePath.c_str());
            Forget(mAsideSlot);
            break;
        case Placed::Made:
            break;
    }
    mPlaced = Placed::No;
    mTemporaryPath.clear();
    Forget(mTemporarySlot);
    mClosed = false;
}

void AtomicFile::Commit() {
    if (mFile) Close();
    if (!mClosed) {
        throw MirvexError("The file \"" + mTarget.Named + "\" is not open for writing.",
                          ErrorNumber::FileNotOpen);
    }
    {
        // Place and Finish run while the window on the table exists, and the window ends before
        // the folder is synced.
        const CommitWindow window(*mTable);
        const int error = Place();
        if (error != 0) {
            // Place changed nothing when it failed, so only the temporary is removed.
            Discard();
            throw MirvexError("Cannot replace \"" + mTarget.Named + "\": " + Reason(error) + ".",
                              ErrorNumber::PathNotFound);
        }
        Finish();
    }
    if (!IsStream()) SyncFolder(mTarget.Folder);
}

}  // namespace mirvex
