#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "base/Error.h"

namespace mirvex {

namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

AtomicFile::AtomicFile(std::string targetPath) : mTargetPath(std::move(targetPath)) {
    if (mTargetPath.empty()) {
        throw MirvexError("No output file was named.", ErrorNumber::PathNotFound);
    }
    struct stat info {};
    if (::stat(mTargetPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        throw MirvexError("Cannot write \"" + mTargetPath + "\": it is a folder, not a file.",
                          ErrorNumber::PathNotFound);
    }
    const std::filesystem::path target(mTargetPath);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::random_device entropy;
    for (int attempt = 0; attempt < 100 && !mFile; ++attempt) {
        const std::string candidate = (folder / ("." + target.filename().string() + ".part" +
                                                 std::to_string(entropy() % 1000000)))
                                          .string();
        const int descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            throw MirvexError("Cannot write \"" + mTargetPath + "\": " + Reason(errno) + ".",
                              ErrorNumber::PathNotFound);
        }
        mFile.reset(::fdopen(descriptor, "wb"));
        if (!mFile) {
            ::close(descriptor);
            ::unlink(candidate.c_str());
            throw MirvexError("Cannot write \"" + mTargetPath + "\": " + Reason(errno) + ".",
                              ErrorNumber::PathNotFound);
        }
        mTemporaryPath = candidate;
    }
    if (!mFile) {
        throw MirvexError("Cannot write \"" + mTargetPath + "\": no temporary file could be made beside it.",
                          ErrorNumber::PathNotFound);
    }
    std::setvbuf(mFile.get(), nullptr, _IOFBF, 1 << 16);
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
    if (mFile || mClosed) {
        mFile.reset();
        mClosed = false;
        ::unlink(mTemporaryPath.c_str());
    }
}

void AtomicFile::Write(std::string_view bytes) {
    if (!mFile) {
        throw MirvexError("The file \"" + mTargetPath + "\" is not open for writing.", ErrorNumber::FileNotOpen);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), mFile.get()) != bytes.size()) {
        const int error = errno;
        Discard();
        throw MirvexError("Writing \"" + mTargetPath + "\" failed: " + Reason(error) + ".",
                          ErrorNumber::PathNotFound);
    }
}

void AtomicFile::Close() {
    if (!mFile) {
        throw MirvexError("The file \"" + mTargetPath + "\" is not open for writing.", ErrorNumber::FileNotOpen);
    }
    std::FILE* file = mFile.release();
    const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed) {
        ::unlink(mTemporaryPath.c_str());
        throw MirvexError("Writing \"" + mTargetPath + "\" failed: " + Reason(flushError) + ".",
                          ErrorNumber::PathNotFound);
    }
    mClosed = true;
}

void AtomicFile::Commit() {
    if (mFile) Close();
    if (!mClosed) {
        throw MirvexError("The file \"" + mTargetPath + "\" is not open for writing.",
                          ErrorNumber::FileNotOpen);
    }
    mClosed = false;
    if (::rename(mTemporaryPath.c_str(), mTargetPath.c_str()) != 0) {
        const int error = errno;
        ::unlink(mTemporaryPath.c_str());
        throw MirvexError("Cannot replace \"" + mTargetPath + "\": " + Reason(error) + ".",
                          ErrorNumber::PathNotFound);
    }
}

}  // namespace mirvex
