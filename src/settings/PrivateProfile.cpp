#include "settings/PrivateProfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/AtomicFile.h"
#include "base/Error.h"

namespace mirvex {

namespace {

namespace fs = std::filesystem;

// The path a write replaces: the target of a symbolic link rather than the link.
std::string ReplacedPath(const std::string& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        const fs::path target = fs::canonical(path, error);
        if (!error) return target.string();
    }
    return path;
}

}  // namespace

ProfileDocument ReadProfileFile(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (status.type() == fs::file_type::directory) {
        throw MirvexError("Cannot read \"" + path + "\": it is a folder, not a file.",
                          ErrorNumber::PathNotFound);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw MirvexError("Cannot read \"" + path + "\": " + std::strerror(errno) + ".",
                          ErrorNumber::PathNotFound);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        throw MirvexError("Reading \"" + path + "\" failed.", ErrorNumber::PathNotFound);
    }
    return ProfileDocument::FromBytes(bytes.str());
}

void WriteProfileFile(const std::string& path, const ProfileDocument& document) {
    AtomicFile file(ReplacedPath(path));
    file.Write(document.ToBytes());
    file.Commit();
}

std::string GetProfileString(std::string_view section, std::string_view entry,
                             const std::string& path) {
    return ReadProfileFile(path).Get(section, entry).value_or("");
}

void WriteProfileString(std::string_view section, std::string_view entry, std::string_view value,
                        const std::string& path) {
    ProfileDocument document = ReadProfileFile(path);
    if (document.Set(section, entry, value)) WriteProfileFile(path, document);
}

void DeleteProfileEntry(std::string_view section, std::string_view entry, const std::string& path) {
    ProfileDocument document = ReadProfileFile(path);
    if (document.DeleteEntry(section, entry)) WriteProfileFile(path, document);
}

void DeleteProfileSection(std::string_view section, const std::string& path) {
    ProfileDocument document = ReadProfileFile(path);
    if (document.DeleteSection(section)) WriteProfileFile(path, document);
}

}  // namespace mirvex
