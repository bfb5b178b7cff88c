// Our private-profile functions: reading and writing single entries of INI files
// (profiles) on disk, as the Windows functions of that name do. Nothing is kept
// between calls, so two objects on one file, or another program, see each
// other's writes at the next call. Every change replaces the file in one step
// (a temporary file beside it, then a rename), so a crash or a full disk never
// leaves a half-written profile behind, and a call that changes nothing does not
// touch the file at all.
#pragma once

#include <string>
#include <string_view>

#include "settings/ProfileDocument.h"

namespace mirvex {

// A missing file reads as an empty document (so does an empty path); a file that
// exists but cannot be read (no permission, a folder in its place) raises a
// MirvexError naming it, so that nobody writes over what they could not read.
ProfileDocument ReadProfileFile(const std::string& path);

// Raises a MirvexError naming the file when it cannot be written. A symbolic link
// stays a link: the file it points to is the one replaced.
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
