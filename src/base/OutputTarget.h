// What stands at an output path, learnt before anything is written there, and
// the names of the temporary files written beside it.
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

#include <functional>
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

// Raises a MirvexError naming the path and the reason when it cannot take an
// output: see above.
OutputTarget InspectTarget(const std::string& named);

// Whether two targets are the same file (the same inode, or the same path
// where nothing stands yet).
bool SameTarget(const OutputTarget& first, const OutputTarget& second);

// ".NAME.PID-N.part": hidden, and never longer than the longest file name, so
// every name the system accepts can be written (a long NAME is cut). The
// process's id lets a later run tell a leftover of a dead run.
std::string TemporaryName(std::string_view targetName, long processId, unsigned long number);

// Removes, in `folder`, the temporaries of `targetName` whose process has
// ended: what a killed run of the same output left behind.
void RemoveLeftovers(const std::string& folder, std::string_view targetName);
// The same for every target `belongs` accepts (the levels of one dungeon,
// say, however many the killed run had). It is given the target's name as the
// temporary carries it, and whether that name was cut short.
void RemoveLeftovers(const std::string& folder,
                     const std::function<bool(std::string_view name, bool cut)>& belongs);

}  // namespace mirvex
