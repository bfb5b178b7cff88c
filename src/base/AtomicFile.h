// A file that appears at its path only when it is complete. Writing goes to a
// temporary file beside the target; Commit renames it over the target in one
// step. Until then the target (if there was one) is untouched, and a writer that
// is abandoned (an error, a crash) leaves no half-written file behind.
//
// What stands at the path decides how (OutputTarget): a link is followed and
// its target replaced; a replaced file keeps its mode, and its owner and group
// where the process may set them; a terminal, /dev/null or a FIFO is written
// straight through. The temporary is kept in the process's TemporaryTable, so
// a signal handler can remove it.
//
// Many files put in place together go through OutputFiles, which uses Place,
// Restore and Finish below; Commit is the same for one file alone.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "base/OutputTarget.h"
#include "base/TemporaryNames.h"

namespace mirvex {

class TemporaryTable;

class AtomicFile {
public:
    // Fails with a message naming the path when the target cannot be written:
    // a missing folder, no permission, or a directory in its place.
    explicit AtomicFile(std::string targetPath);
    AtomicFile(OutputTarget target, TemporaryTable& table);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);
    // Flushes the temporary file to the disk and closes it, keeping it for
    // Commit: a writer of many files need not hold each one open (a handle
    // and a buffer) until all are done.
    void Close();
    // Closes the temporary file if still open and renames it over the target.
    void Commit();
    bool IsOpen() const { return mFile != nullptr; }
    const std::string& TargetPath() const { return mTarget.Named; }
    const OutputTarget& Target() const { return mTarget; }

    // The steps of a set. Place puts the closed file at its target and keeps
    // the old one aside, returning 0 or the errno of the failure (nothing is
    // then changed); Restore undoes a Place; Finish removes the old file.
    int Place() noexcept;
    void Restore() noexcept;
    void Finish() noexcept;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    enum class Placed { No, Exchanged, Linked, Moved, Made };

    void OpenTemporary();
    void OpenStream();
    void Discard() noexcept;
    // A fresh name beside the target, kept in the table.
    std::string Remembered(std::string path, int& slot) noexcept;
    void Forget(int& slot) noexcept;
    bool IsStream() const { return mTarget.Kind == TargetKind::Stream; }

    OutputTarget mTarget;
    TemporaryTable* mTable;
    std::string mTemporaryPath;
    int mTemporarySlot = -1;
    std::string mAsidePath;  // the old file, while a set is being placed
    int mAsideSlot = -1;
    std::unique_ptr<std::FILE, FileCloser> mFile;
    bool mClosed = false;  // the temporary file is complete and waits for Commit
    Placed mPlaced = Placed::No;
};

// Makes the rename of one set durable: the folder's entry is on the disk.
void SyncFolder(const std::string& folder) noexcept;

// A name for a new temporary file beside `targetPath`, unique in the process.
std::string NextTemporaryPath(const std::string& folder, const std::string& targetName);

}  // namespace mirvex
