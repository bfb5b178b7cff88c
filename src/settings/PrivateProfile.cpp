#include "settings/PrivateProfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/AtomicFile.h"
#include "base/Error.h"

namespace mirvex {

namespace fs = std::filesystem;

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
    // A link is followed and its target replaced (AtomicFile does).
    AtomicFile file(path);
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
