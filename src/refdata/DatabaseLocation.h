// Where the reference database is looked for: Mirvex.mdb beside the program, as
// in a build tree or a portable copy, else share/mirvex/Mirvex.mdb of the tree
// the program is installed in. A path given by the person overrides both.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mirvex {

inline constexpr const char* kDatabaseFileName = "Mirvex.mdb";

// The folder of the running program (from /proc/self/exe).
std::filesystem::path ExecutableFolder();

// The places looked at, in order, for a program in programFolder.
std::vector<std::filesystem::path> DatabaseCandidates(const std::filesystem::path& programFolder);

// The first candidate that exists; a MirvexError naming every place looked at
// when there is none.
std::string LocateDatabase(const std::filesystem::path& programFolder);

}  // namespace mirvex
