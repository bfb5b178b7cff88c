// One INI file held in memory as its lines, read and changed by the rules the
// Windows private-profile functions follow, so that files written by either side
// read the same on the other:
//
// - "[name]" starts a section; the name is what lies between the "[" and the
//   last "]" of the line, blanks around it ignored; "[]" is the section whose
//   name is empty. Lines before the first header belong to no section.
// - "name=value" is an entry: the name ends at the first "=", so a value may hold
//   "=" but a name cannot; blanks around both are ignored; a value enclosed in
//   matching quotes (single or double) reads without them. A line without "="
//   is an entry without a value. Lines starting with ";" are comments.
// - Section and entry names match without regard to letter case; when a name
//   appears twice the first one counts, as on Windows.
// - A change rewrites only the line it concerns: every other line, comments,
//   blank lines and odd spacing included, stays exactly as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsText.h"

namespace mirvex {

// One entry as Get reads it: the name trimmed, the value trimmed and unquoted.
struct ProfileEntry {
    std::string Name;
    std::string Value;
};

class ProfileDocument {
  public:
    ProfileDocument() = default;
    // Any bytes are a document: nothing in an INI file is an error.
    static ProfileDocument FromBytes(std::string_view bytes);
    // Every line ends in CR LF, in the encoding the file was read in.
    std::string ToBytes() const;

    // The entry's value as the profile functions return it (trimmed, one pair of
    // matching quotes removed); nullopt when the section or entry is missing. An
    // empty entry name never matches, as on Windows.
    std::optional<std::string> Get(std::string_view section, std::string_view entry) const;

    // Every entry of the first section of that name, in the file's order, read
    // in one pass (a name that comes twice comes twice: the first counts).
    std::vector<ProfileEntry> Entries(std::string_view section) const;
    // The entries of the lines before the first header, which belong to no
    // section: a file written by hand without its "[]" line holds its
    // answers there.
    std::vector<ProfileEntry> EntriesBeforeSections() const;

    // Replaces the entry's line in the first matching section, or adds the entry
    // after the section's last line (adding the section at the end of the file
    // when it is missing). Texts a line cannot hold are refused with a message:
    // a line break anywhere, a NUL in a value, an empty entry name, "=" in an
    // entry name, or an entry name that would read as a header or a comment.
    // A value that would not read back as written (blanks at either end, or
    // enclosed in matching quotes) is written inside double quotes, which the
    // reading removes again.
    // Returns whether the document changed.
    bool Set(std::string_view section, std::string_view entry, std::string_view value);

    // Removes every line of the entry in the first matching section.
    bool DeleteEntry(std::string_view section, std::string_view entry);
    // Removes every section of that name, header and lines.
    bool DeleteSection(std::string_view section);

    // A numbered list: the values of the entries "1", "2", ... of the first
    // matching section, up to the first one missing or empty, at most `most`.
    // Read in one pass over the section, however long.
    std::vector<std::string> List(std::string_view section, std::size_t most) const;
    // Replaces every section of that name with one at the end of the file
    // holding the values as entries "1" to n; no values leave no section.
    // Refuses a value Set would refuse, before anything changes.
    void ReplaceList(std::string_view section, const std::vector<std::string>& values);

    const std::vector<std::string>& Lines() const { return mLines; }

  private:
    // Index of the first header line of the section, or npos.
    std::size_t FindSection(std::string_view section) const;
    // One past the last line of the section that starts at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindEntry(std::size_t header, std::string_view entry) const;

    std::vector<std::string> mLines;
    FileEncoding mEncoding = FileEncoding::Ascii;
};

// Why a name or value cannot go into an INI line, or "" when it can.
std::string ProfileTextProblem(std::string_view section, std::string_view entry,
                               std::string_view value);

}  // namespace mirvex
