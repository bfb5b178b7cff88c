// A file that appears at its path only when it is complete. Writing goes to a
// temporary file beside the target; Commit renames it over the target in one
// step. Until then the target (if there was one) is untouched, and a writer that
// is abandoned (an error, a crash) leaves no half-written file behind.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace mirvex {

class AtomicFile {
public:
    // Fails with a message naming the path when the target cannot be written:
    // a missing folder, no permission, or a directory in its place.
    explicit AtomicFile(std::string targetPath);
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
    const std::string& TargetPath() const { return mTargetPath; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    void Discard();

    std::string mTargetPath;
    std::string mTemporaryPath;
    std::unique_ptr<std::FILE, FileCloser> mFile;
    bool mClosed = false;  // the temporary file is complete and waits for Commit
};

}  // namespace mirvex
