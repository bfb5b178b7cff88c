/*
 * A thin whole-file layer over ProfileDocument. Each call reads the profile afresh. The three
 * changing calls apply one document change and write back only when that change reports a
 * difference. WriteProfileFile checks the encoded size before AtomicFile is created, so an
 * oversized document fails without any file on disk being opened.
 */
#include "settings/PrivateProfile.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/InputFile.h"
#include "base/OutputTarget.h"

namespace mirvex {

ProfileDocument ReadProfileFile(const std::string& path) {
    if (path.empty()) return {};
    const std::optional<std::string> bytes =
        ReadInputFile(path, {"profile", kLargestProfile, true});
    // Whenever ReadInputFile yields no bytes, the result is an empty document, the same as for an
    // empty path.
    return bytes ? ProfileDocument::FromBytes(*bytes) : ProfileDocument();
}

std::optional<ProfileDocument> ReadReplacedFile(const std::string& path) {
    const OutputTarget target = InspectTarget(path);
    // The size test uses the existing file found at the target, cast because st_size is signed.
    // The read then goes to target.Path, the path InspectTarget resolved, rather than to the name
    // given.
    if (target.Kind != TargetKind::File ||
        static_cast<std::size_t>(target.Existing.st_size) > kLargestProfile) {
        return std::nullopt;
    }
    return ReadProfileFile(target.Path);
}

void WriteProfileFile(const std::string& path, const ProfileDocument& document) {
    const std::string bytes = document.ToBytes();
    if (bytes.size() > kLargestProfile) {
        throw MirvexError("Cannot write \"" + path + "\": it would hold " +
                              std::to_string(bytes.size()) + " bytes, more than the " +
                              SizeText(kLargestProfile) + " a profile may hold.",
                          ErrorNumber::BadInput);
    }
    // A link is followed and its target replaced (AtomicFile does).
    AtomicFile file(path);
    // The bytes are written before Commit, and the file at path is replaced only at Commit.
    file.Write(bytes);
    file.Commit();
}

std::string GetProfileString(std::string_view section, std::string_view entry,
                             const std::string& path) {
    return ReadProfileFile(path).Get(section, entry).value_or("");
}

void WriteProfileString(std::string_view section, std::string_view entry, std::string_view value,
                        const std::string& path) {
    ProfileDocument document = ReadProfileFile(path);
    // Set raises before anything is written when the texts cannot go into a line, so a refused
    // call leaves the file as it was.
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
