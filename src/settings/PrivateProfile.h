// Our private-profile functions: reading and writing single entries of INI files
// (profiles) on disk, as the Windows functions of that name do. Nothing is kept
// between calls, so two objects on one file, or another program, see each
// other's writes at the next call. Every change replaces the file in one step
// (a temporary file beside it, then a rename), so a crash or a full disk never
// leaves a half-written profile behind, and a call that changes nothing does not
// touch the file at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ProfileDocument.h"

namespace mirvex {

// The most bytes an INI file of ours holds. A profile lists a dungeon's
// monsters, a few kilobytes even with every monster of the reference data
// chosen; a larger file is no profile, and reading it whole would only cost
// time and memory.
inline constexpr std::size_t kLargestProfile = std::size_t{1} << 20;

// A missing file reads as an empty document (so does an empty path). The file
// is read once, up to kLargestProfile, from a regular file or from a
// descriptor the program was handed (/dev/stdin, /dev/fd/N: a profile piped
// in). A file that cannot be read raises a MirvexError naming it and the
// reason, so that nobody writes over what they could not read: no permission,
// a read error of the disk, a folder, a named pipe or a device in its place, a
// larger file.
ProfileDocument ReadProfileFile(const std::string& path);

// The file a save would replace, when it is a regular file (after following
// links) no larger than kLargestProfile: read, so that a save can keep what
// it holds besides the saved entries. nullopt for anything else, which a save
// neither reads nor keeps: nothing there, a device or a pipe written through
// (/dev/stdout, /dev/full, a FIFO), a larger file. Raises as ReadProfileFile
// when the file cannot be read, or as the write would when nothing could be
// written there.
std::optional<ProfileDocument> ReadReplacedFile(const std::string& path);

// Raises a MirvexError naming the file when it cannot be written, or when the
// document is larger than kLargestProfile (it could not be read back). A
// symbolic link stays a link: the file it points to is the one replaced.
void WriteProfileFile(const std::string& path, const ProfileDocument& document);

// The entry's value; "" when the file, section or entry is missing. A file that
// cannot be read raises, as ReadProfileFile does.
std::string GetProfileString(std::string_view section, std::string_view entry,
                             const std::string& path);

// Each creates nothing that was not there when it removes, and raises a
// MirvexError naming the file when the file cannot be read or written.
void WriteProfileString(std::string_view section, std::string_view entry, std::string_view value,
                        const std::string& path);
void DeleteProfileEntry(std::string_view section, std::string_view entry, const std::string& path);
void DeleteProfileSection(std::string_view section, const std::string& path);

}  // namespace mirvex
