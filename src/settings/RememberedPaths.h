// The two paths the program remembers for the user between runs: the last
// profile chosen (opened or saved) and the last output document. They are the
// values of the keys "LastFile" and "LastMirvexFile" below the base key
// "Mirvex" of the per-user store, read and written through the one
// registry-mode RegIni the program keeps for its whole run.
#pragma once

#include <filesystem>
#include <string>

#include "settings/RegIni.h"

namespace mirvex {

inline constexpr const char* kSettingsBaseKey = "Mirvex";
inline constexpr const char* kLastProfileKey = "LastFile";
inline constexpr const char* kLastOutputKey = "LastMirvexFile";

// The program's settings store: registry mode, base key "Mirvex", kept in the
// user's configuration folder, or in the given folder.
RegIni OpenSettings();
RegIni OpenSettings(const std::filesystem::path& registryFolder);

// "" when nothing is remembered (or the path was longer than the store reads).
std::string LastProfilePath(RegIni& settings);
std::string LastOutputPath(RegIni& settings);
// A store that cannot be written forgets quietly: remembering is a convenience
// and never stops a profile command or a Generate.
void RememberProfilePath(RegIni& settings, const std::string& path);
void RememberOutputPath(RegIni& settings, const std::string& path);

}  // namespace mirvex
