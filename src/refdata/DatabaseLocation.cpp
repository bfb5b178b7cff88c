/*
 * Finds the running program's folder through the /proc/self/exe link, builds the two candidate
 * database paths from it, and returns the first one that is a regular file. When neither exists,
 * it raises a MirvexError that names both places.
 */
#include "refdata/DatabaseLocation.h"

#include "base/Error.h"

namespace mirvex {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw MirvexError("The program's own folder cannot be found (" + error.message() + ").",
                          ErrorNumber::PathNotFound);
    }
    return program.parent_path();
}

std::vector<std::filesystem::path> DatabaseCandidates(const std::filesystem::path& programFolder) {
    return {programFolder / kDatabaseFileName,
            (programFolder / ".." / "share" / "mirvex" / kDatabaseFileName).lexically_normal()};
}

std::string LocateDatabase(const std::filesystem::path& programFolder) {
    const auto candidates = DatabaseCandidates(programFolder);
    std::string looked;
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
        // The message grows one clause per candidate, so two misses read: neither at "first" nor
        // at "second". An error from is_regular_file counts as the file being absent.
        looked += (looked.empty() ? "at \"" : " nor at \"") + candidate.string() + "\"";
    }
    throw MirvexError("The reference database " + std::string(kDatabaseFileName) +
                          " is missing: it is neither " + looked + ".",
                      ErrorNumber::FileNotFound);
}

}  // namespace mirvex
