/*
 * Reads a whole input file into memory within a size limit. The file is either a descriptor the
 * caller handed over under the path's name, which is duplicated and may be a pipe, or a path,
 * which must be a regular file and is checked with stat before it is opened. Anything else is
 * refused with a MirvexError that says what stands there. Reading stops one byte past the limit,
 * so a file that is too large is refused even when its size cannot be known in advance. A path
 * that does not exist gives an empty optional instead of an error.
 */
#include "base/InputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/Error.h"
#include "base/OutputTarget.h"

namespace mirvex {

namespace {

// Closes the descriptor when the reader returns or throws, so no path leaks it.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    ~Descriptor() {
        if (mDescriptor >= 0) ::close(mDescriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return mDescriptor; }

  private:
    int mDescriptor;
};

// What stands there instead of a file, for the refusal.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

}  // namespace

// Example: 1048576 gives "1 MB", 3145728 gives "3 MB", and 1500000 gives "1500000 bytes".
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1 << 20;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return std::to_string(bytes / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> ReadInputFile(const std::string& path, const InputFileRules& rules) {
    const auto refuse = [&](const std::string& why) {
        throw MirvexError(
            "Cannot read the " + std::string(rules.what) + " \"" + path + "\": " + why + ".",
            ErrorNumber::PathNotFound);
    };
    const auto tooLarge = [&] {
        refuse("it holds more than " + SizeText(rules.limit) + ", more than a " +
               std::string(rules.what) + " may hold");
    };

    // A handed descriptor is duplicated at 3 or above, so closing the copy leaves the caller's
    // descriptor open.
    const int handed = rules.descriptors ? NamedDescriptor(path) : -1;
    int opened = -1;
    if (handed >= 0) {
        opened = ::fcntl(handed, F_DUPFD_CLOEXEC, 3);
        if (opened < 0) refuse(std::strerror(errno));
    } else {
        // Asked before opening: opening a named pipe would wait for a writer.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            // Only a missing path yields an empty result; every other failure throws.
            if (errno == ENOENT) return std::nullopt;
            refuse(std::strerror(errno));
        }
        if (!S_ISREG(info.st_mode)) refuse(NotAFile(info.st_mode));
        // Without waiting, should a pipe take the file's place meanwhile.
        opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (opened < 0) {
            if (errno == ENOENT) return std::nullopt;
            refuse(std::strerror(errno));
        }
    }
    const Descriptor file(opened);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) refuse(std::strerror(errno));
    // A handed descriptor may be a pipe or a device, but never a folder; a path must still be a
    // regular file after the open.
    if (S_ISDIR(info.st_mode) || (handed < 0 && !S_ISREG(info.st_mode)))
        refuse(NotAFile(info.st_mode));
    // Only a regular file's size is trusted, both to refuse early and to reserve room.
    const bool sized = S_ISREG(info.st_mode);
    if (sized && static_cast<std::size_t>(info.st_size) > rules.limit) tooLarge();

    std::string bytes;
    if (sized) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        // One byte past the limit tells a file that holds more.
        const std::size_t wanted = std::min(sizeof buffer, rules.limit + 1 - bytes.size());
        const ssize_t got = ::read(file.Get(), buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            // With O_NONBLOCK a read may return EAGAIN, and poll waits until there is something to
            // read before the loop tries again.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // A pipe handed over without blocking reads: wait for its writer.
                pollfd ready{file.Get(), POLLIN, 0};
                (void)::poll(&ready, 1, -1);
                continue;
            }
            refuse(std::strerror(errno));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > rules.limit) tooLarge();
    }
    return bytes;
}

}  // namespace mirvex
