// Where the per-user key store lives and how it is read and changed on disk.
// The store is one file, settings.txt, in the user's configuration folder for
// Mirvex: $XDG_CONFIG_HOME/Mirvex, or ~/.config/Mirvex when that variable is
// unset (or not an absolute path, as the XDG rules ask). Every read takes the file
// afresh, so another running copy of the program sees a write at its next call.
// Every change is made under a lock on the folder (two copies writing at once
// cannot lose each other's keys) and replaces the file in one step, so a crash
// never leaves it half-written.
#pragma once

#include <filesystem>
#include <functional>

#include "settings/RegistryDocument.h"

namespace mirvex {

// The folder from the two environment values (either may be null); empty when
// neither gives an absolute folder and the user database has no home either.
std::filesystem::path RegistryFolderFrom(const char* xdgConfigHome, const char* home);
// The folder from this process's environment.
std::filesystem::path DefaultRegistryFolder();

std::filesystem::path RegistryFile(const std::filesystem::path& folder);

// A missing store reads as empty; a store that exists but cannot be read raises a
// MirvexError naming it: a read error, no permission, a named pipe or a device
// in its place (which would never end, or wait for a writer), more than 1 MB.
RegistryDocument ReadRegistryStore(const std::filesystem::path& folder);

// Creates the folder when needed, reads the store under the lock, lets `change`
// edit it and writes it back when `change` reports a change. Raises a
// MirvexError naming the file when it cannot be read or written.
void UpdateRegistryStore(const std::filesystem::path& folder,
                         const std::function<bool(RegistryDocument&)>& change);

}  // namespace mirvex
