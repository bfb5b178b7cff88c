#include "base/OutputTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include "base/Error.h"

namespace mirvex {

namespace {

// Links followed before a path is taken for a loop, as the kernel counts.
constexpr int kLongestLinkChain = 40;

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void Refuse(const std::string& what, const std::string& why) {
    throw MirvexError("Cannot write \"" + what + "\": " + why + ".", ErrorNumber::PathNotFound);
}

// Whether the file carries a flag that forbids replacing it (chattr +i or +a).
bool MarkedUnchangeable([[maybe_unused]] const std::string& path) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return false;
    int flags = 0;
    const bool known = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(descriptor);
    return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
#else
    return false;
#endif
}

bool MayWrite(const std::string& path, int mode) {
#ifdef __EMSCRIPTEN__
    return ::access(path.c_str(), mode) == 0;
#else
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
#endif
}

// Checks that the folder lets the file be made or replaced.
void CheckFolder(const OutputTarget& target) {
    struct stat folder {};
    if (::stat(target.Folder.c_str(), &folder) != 0) Refuse(target.Named, Reason(errno));
    if (!S_ISDIR(folder.st_mode)) Refuse(target.Named, Reason(ENOTDIR));
    if (!MayWrite(target.Folder, W_OK | X_OK)) {
        Refuse(target.Named, "the folder \"" + target.Folder +
                                 "\" does not let files be made or replaced in it (" +
                                 Reason(errno) + ")");
    }
    // In a sticky folder (/tmp) only the owner of a file, of the folder or
    // root may rename over it.
    const uid_t user = ::geteuid();
    if (target.Kind == TargetKind::File && (folder.st_mode & S_ISVTX) != 0 && user != 0 &&
        user != folder.st_uid && user != target.Existing.st_uid) {
        Refuse(target.Named, "the folder \"" + target.Folder +
                                 "\" lets only the file's owner replace it (" + Reason(EPERM) + ")");
    }
}

}  // namespace

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int NamedDescriptor(const std::string& path) {
    if (path == "/dev/stdin") return 0;
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = path.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::stoi(digits);
    }
    return -1;
}

OutputTarget InspectTarget(const std::string& named) {
    if (named.empty()) throw MirvexError("No output file was named.", ErrorNumber::PathNotFound);
    OutputTarget target;
    target.Named = named;
    const int descriptor = NamedDescriptor(named);
    if (descriptor >= 0) {
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags < 0) Refuse(named, Reason(errno));
        if ((flags & O_ACCMODE) == O_RDONLY) Refuse(named, "it is open for reading only");
        target.Path = named;
        target.Folder = FolderOfPath(named);
        target.Kind = TargetKind::Stream;
        target.Descriptor = descriptor;
        ::fstat(descriptor, &target.Existing);
        return target;
    }

    // Follow the links one by one, so a link to a file not yet made leads to
    // the place where it will be made.
    std::string path = named;
    struct stat info {};
    bool exists = false;
    for (int hop = 0;; ++hop) {
        if (hop > kLongestLinkChain) Refuse(named, Reason(ELOOP));
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) Refuse(named, Reason(errno));
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            exists = true;
            break;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) Refuse(named, Reason(errno));
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : FolderOfPath(path) + "/" + link;
    }
    target.Path = path;
    target.Folder = FolderOfPath(path);
    if (exists) {
        target.Existing = info;
        if (S_ISREG(info.st_mode)) {
            target.Kind = TargetKind::File;
        } else if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
            target.Kind = TargetKind::Stream;
            if (!MayWrite(path, W_OK)) Refuse(named, Reason(errno));
            return target;
        } else if (S_ISDIR(info.st_mode)) {
            Refuse(named, "it is a folder, not a file");
        } else if (S_ISSOCK(info.st_mode)) {
            Refuse(named, "it is a socket, not a file");
        } else {
            Refuse(named, "it is a block device, not a file");
        }
    }
    CheckFolder(target);
    if (target.Kind == TargetKind::File) {
        // Asked first: the permission check fails on such a file too, with
        // a reason that would not tell the person what to undo.
        if (MarkedUnchangeable(path)) {
            Refuse(named, "the file is marked immutable or append-only (" + Reason(EPERM) + ")");
        }
        if (!MayWrite(path, W_OK)) {
            Refuse(named, "the file is read-only (" + Reason(errno) + ")");
        }
        // Root passes every permission check; a file nobody may write to is
        // still one its owner marked as not to be changed.
        if ((info.st_mode & 0222) == 0) {
            Refuse(named, "the file is read-only (no one may write to it; make it writable first)");
        }
    }
    if (NameOfPath(path).empty() || NameOfPath(path) == "." || NameOfPath(path) == "..") {
        Refuse(named, "it is a folder, not a file");
    }
    return target;
}

bool SameTarget(const OutputTarget& first, const OutputTarget& second) {
    if (first.Kind != TargetKind::Absent && second.Kind != TargetKind::Absent) {
        return first.Existing.st_dev == second.Existing.st_dev &&
               first.Existing.st_ino == second.Existing.st_ino;
    }
    if (first.Kind != second.Kind) return false;
    // Neither exists yet: the same name in the same folder.
    struct stat a {}, b {};
    if (::stat(first.Folder.c_str(), &a) != 0 || ::stat(second.Folder.c_str(), &b) != 0) {
        return first.Path == second.Path;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && NameOfPath(first.Path) == NameOfPath(second.Path);
}

}  // namespace mirvex
