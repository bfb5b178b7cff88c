#include "base/OutputTarget.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <signal.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include "base/Error.h"

namespace mirvex {

namespace {

// Links followed before a path is taken for a loop, as the kernel counts.
constexpr int kLongestLinkChain = 40;
constexpr std::size_t kLongestName = NAME_MAX;
constexpr const char* kTemporaryEnd = ".part";

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void Refuse(const std::string& what, const std::string& why) {
    throw MirvexError("Cannot write \"" + what + "\": " + why + ".", ErrorNumber::PathNotFound);
}

// "/dev/stdout", "/dev/fd/1" and the like name a descriptor this process
// holds: writing to it is what the person means, whatever it leads to (a
// pipe has no path that could be replaced).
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

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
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

bool ProcessEnded(long processId) {
#ifdef __EMSCRIPTEN__
    (void)processId;
    return false;  // one process, and no other could have left anything
#else
    if (processId <= 0 || processId == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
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

std::string TemporaryName(std::string_view targetName, long processId, unsigned long number) {
    const std::string end =
        "." + std::to_string(processId) + "-" + std::to_string(number) + kTemporaryEnd;
    std::size_t room = kLongestName - 1 - end.size();
    if (targetName.size() > room) {
        // Cut between characters, not inside one.
        while (room > 0 && (static_cast<unsigned char>(targetName[room]) & 0xC0) == 0x80) --room;
        targetName = targetName.substr(0, room);
    }
    return "." + std::string(targetName) + end;
}

void RemoveLeftovers(const std::string& folder, std::string_view targetName) {
    RemoveLeftovers(folder, [targetName](std::string_view name, bool cut) {
        return name == targetName || (cut && targetName.substr(0, name.size()) == name);
    });
}

void RemoveLeftovers(const std::string& folder,
                     const std::function<bool(std::string_view name, bool cut)>& belongs) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return;
    const std::string end = kTemporaryEnd;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name.size() < 2 || name.front() != '.') continue;
        std::string_view rest = name.substr(1);
        long processId = 0;
        bool leftover = false;
        if (rest.size() > end.size() && rest.substr(rest.size() - end.size()) == end) {
            // ".NAME.PID-N.part"
            rest.remove_suffix(end.size());
            const std::size_t dot = rest.rfind('.');
            const std::size_t dash = rest.rfind('-');
            if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) continue;
            const std::string_view id = rest.substr(dot + 1, dash - dot - 1);
            if (!IsDigits(id) || !IsDigits(rest.substr(dash + 1)) || id.size() > 9) continue;
            const std::string_view stem = rest.substr(0, dot);
            if (!belongs(stem, name.size() + 4 > kLongestName)) continue;
            processId = std::stol(std::string(id));
            leftover = ProcessEnded(processId);
        } else {
            // ".NAME.partNNNNNN", the earlier releases' temporaries, which
            // carry no process: taken as left over once an hour has passed
            // without a write.
            const std::size_t part = rest.rfind(".part");
            if (part == std::string_view::npos || !belongs(rest.substr(0, part), false)) continue;
            const std::string_view digits = rest.substr(part + 5);
            if (digits.size() > 6 || !IsDigits(digits)) continue;
            struct stat info {};
            const std::string path = folder + "/" + std::string(name);
            leftover = ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                       std::time(nullptr) - info.st_mtime > 3600;
        }
        if (leftover) ::unlink((folder + "/" + std::string(name)).c_str());
    }
}

}  // namespace mirvex
