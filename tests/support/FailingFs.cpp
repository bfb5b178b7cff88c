// A file system whose disk fails: every read of "profile.mvx" ends in an I/O
// error (EIO), as a read of a bad sector does, while its name, size and mode
// look like any profile's. "good.mvx" beside it reads well, so a test can tell
// the mount is up. Nothing here may be changed: every call that would change
// something (make, write, rename, remove, ...) is refused and written to the
// log file named on the command line, so a test can hold a program to leaving
// a file it could not read untouched.
//
//   failing-fs MOUNTPOINT LOGFILE [fuse options, e.g. -f]
//
// Mount it in a private mount namespace (unshare -m); it serves until
// unmounted.
#define FUSE_USE_VERSION 31

#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char kProfile[] = "[]\r\nDMName=Ann\r\nchkSub=1\r\n[Custom]\r\nNote=keep me\r\n";
const char kGood[] = "[]\r\nDMName=Bo\r\nchkSub=1\r\n";
const char* gLog = nullptr;

void Log(const char* operation, const char* path) {
    FILE* log = fopen(gLog, "a");
    if (log == nullptr) return;
    fprintf(log, "%s %s\n", operation, path);
    fclose(log);
}

int GetAttr(const char* path, struct stat* info, struct fuse_file_info*) {
    memset(info, 0, sizeof *info);
    if (strcmp(path, "/") == 0) {
        info->st_mode = S_IFDIR | 0777;
        info->st_nlink = 2;
        return 0;
    }
    if (strcmp(path, "/profile.mvx") == 0 || strcmp(path, "/good.mvx") == 0) {
        info->st_mode = S_IFREG | 0666;
        info->st_nlink = 1;
        const std::size_t size = strcmp(path, "/good.mvx") == 0 ? sizeof kGood : sizeof kProfile;
        info->st_size = static_cast<off_t>(size - 1);  // without the string's NUL
        return 0;
    }
    return -ENOENT;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    if (strcmp(path, "/") != 0) return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "profile.mvx", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "good.mvx", nullptr, 0, fuse_fill_dir_flags{});
    return 0;
}

int Open(const char* path, struct fuse_file_info* file) {
    if (strcmp(path, "/profile.mvx") != 0 && strcmp(path, "/good.mvx") != 0) return -ENOENT;
    if ((file->flags & O_ACCMODE) != O_RDONLY) {
        Log("open-for-writing", path);
        return -EROFS;
    }
    file->direct_io = 1;  // every read reaches this file system: no page cache
    return 0;
}

int Read(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*) {
    if (strcmp(path, "/good.mvx") != 0) return -EIO;
    const size_t length = sizeof kGood - 1;
    const auto from = static_cast<std::size_t>(offset);
    if (from >= length) return 0;
    if (size > length - from) size = length - from;
    memcpy(buffer, kGood + from, size);
    return static_cast<int>(size);
}

#define REFUSED(name, ...)  \
    int name(__VA_ARGS__) { \
        Log(#name, path);   \
        return -EROFS;      \
    }

REFUSED(Create, const char* path, mode_t, struct fuse_file_info*)
REFUSED(Mknod, const char* path, mode_t, dev_t)
REFUSED(Mkdir, const char* path, mode_t)
REFUSED(Unlink, const char* path)
REFUSED(Rmdir, const char* path)
REFUSED(Truncate, const char* path, off_t, struct fuse_file_info*)
REFUSED(Chmod, const char* path, mode_t, struct fuse_file_info*)
REFUSED(Chown, const char* path, uid_t, gid_t, struct fuse_file_info*)
REFUSED(Utimens, const char* path, const struct timespec*, struct fuse_file_info*)
REFUSED(Write, const char* path, const char*, size_t, off_t, struct fuse_file_info*)

int Rename(const char* from, const char* to, unsigned int) {
    Log("Rename", from);
    Log("Rename-to", to);
    return -EROFS;
}

int Link(const char* from, const char* to) {
    Log("Link", from);
    Log("Link-to", to);
    return -EROFS;
}

int Symlink(const char*, const char* path) {
    Log("Symlink", path);
    return -EROFS;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s MOUNTPOINT LOGFILE [fuse options]\n", argv[0]);
        return 2;
    }
    gLog = argv[2];
    fuse_operations operations{};
    operations.getattr = GetAttr;
    operations.readdir = ReadDir;
    operations.open = Open;
    operations.read = Read;
    operations.create = Create;
    operations.mknod = Mknod;
    operations.mkdir = Mkdir;
    operations.unlink = Unlink;
    operations.rmdir = Rmdir;
    operations.truncate = Truncate;
    operations.chmod = Chmod;
    operations.chown = Chown;
    operations.utimens = Utimens;
    operations.write = Write;
    operations.rename = Rename;
    operations.link = Link;
    operations.symlink = Symlink;
    // fuse_main takes the mount point and the options; the log is ours.
    std::vector<char*> fuseArguments = {argv[0], argv[1]};
    for (int i = 3; i < argc; ++i) fuseArguments.push_back(argv[i]);
    return fuse_main(static_cast<int>(fuseArguments.size()), fuseArguments.data(), &operations,
                     nullptr);
}
