// Reading a small input file whole (a profile, the settings file): once, up to
// a limit, and only from what can be read to its end. A regular file is read;
// a folder, a named pipe, a device or a socket named by its path is refused,
// since reading one either never ends (/dev/zero, a pipe nobody writes) or
// waits for someone else. Where a caller allows it, a descriptor the program
// was handed (/dev/stdin, /dev/fd/N, the "<(...)" of a shell) is read as the
// stream it is, up to the same limit: piping a file in is what that name
// means. A failed read (an I/O error of the disk) is raised, naming the file
// and the system's reason; it is never taken for an empty file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

struct InputFileRules {
    std::string_view what;     // what the file is, for messages: "profile" gives
                               // Cannot read the profile "p.mvx": ...
    std::size_t limit = 0;     // the most bytes the file may hold
    bool descriptors = false;  // read /dev/stdin, /dev/fd/N and the like as streams
};

// The file's bytes; nullopt when nothing stands at the path. Raises a
// MirvexError naming the file when it cannot be read whole: see above, and a
// file larger than the limit, which is not read at all where its size is
// known beforehand.
std::optional<std::string> ReadInputFile(const std::string& path, const InputFileRules& rules);

// "1 MB" for a whole number of megabytes, "N bytes" otherwise.
std::string SizeText(std::size_t bytes);

}  // namespace mirvex
