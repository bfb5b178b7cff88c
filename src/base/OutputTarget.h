// What stands at an output path, learnt before anything is written there.
//
// A path that names nothing, or a regular file, is replaced whole: the new
// file is written under a temporary name in the same folder and renamed over
// it. A symbolic link is followed and its final target replaced; the link
// stays. A character device or a FIFO (a terminal, /dev/null, a pipe) is
// written straight through, as the shell's ">" would, and so is a descriptor
// named as /dev/stdout, /dev/stderr or /dev/fd/N. Anything else (a folder, a
// socket, a block device) is refused, and so is a file or folder the process
// may not change, each with the system's reason.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace mirvex {

enum class TargetKind {
    Absent,  // nothing there yet: the file is made
    File,    // a regular file: replaced whole
    Stream,  // a character device, a FIFO or an open descriptor: written through
};

struct OutputTarget {
    std::string Named;   // as the person gave it, for messages
    std::string Path;    // where the file is made or replaced: every link followed
    std::string Folder;  // the folder of Path
    TargetKind Kind = TargetKind::Absent;
    int Descriptor = -1;  // /dev/stdout and its kind: the descriptor to write to
    struct stat Existing {};  // what stands at Path, unless Kind is Absent
};

// The folder and the last name of a path, as the system reads them: "a/b"
// gives "a" and "b", "b" gives "." and "b".
std::string FolderOfPath(const std::string& path);
std::string NameOfPath(const std::string& path);

// The descriptor that "/dev/stdout", "/dev/fd/1" and the like name, or -1.
// Such a name means a descriptor this process holds: writing to it (or
// reading from it) is what the person means, whatever it leads to; a pipe
// has no path that could be replaced.
int NamedDescriptor(const std::string& path);

// Raises a MirvexError naming the path and the reason when it cannot take an
// output: see above.
OutputTarget InspectTarget(const std::string& named);

// Whether two targets are the same file (the same inode, or the same path
// where nothing stands yet).
bool SameTarget(const OutputTarget& first, const OutputTarget& second);

}  // namespace mirvex
