/*
 * Keeps an INI file as a vector of raw lines and answers each query by rescanning them.
 * FindSection locates the first matching header, SectionEnd finds the next header of any name, and
 * FindEntry searches between the two. The anonymous helpers decide what a line is, so reading and
 * writing agree. WrittenValue is built as the inverse of EntryValue. Changes edit mLines in place
 * and return whether anything differs, which the file layer uses to skip needless writes.
 * FromBytes keeps the detected encoding so that ToBytes can write it back.
 */
#include "settings/ProfileDocument.h"

#include "base/Error.h"

namespace mirvex {

namespace {

// FindSection and FindEntry return this for "not found", and every caller compares against it
// before indexing mLines.
constexpr std::size_t kNone = std::string::npos;

// The section name of a header line, or nullopt when the line is not one.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (!trimmed.starts_with('[')) return std::nullopt;
    const std::size_t close = trimmed.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    // The name runs to the last "]", so "[ Monsters ] ;x" gives "Monsters" and "[a]b]" gives
    // "a]b". Text after that bracket is ignored, and a "[" line with no "]" is not a header.
    return TrimBlanks(trimmed.substr(1, close - 1));
}

bool IsEntryLine(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    // Any other non-blank line counts, with or without "=", so a bare "Goblin" line is an entry
    // whose value is empty.
    return !trimmed.empty() && !trimmed.starts_with(';') && !HeaderName(line);
}

std::string_view EntryName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    // With no "=", find gives npos and substr keeps the whole trimmed line, so the line is its own
    // name.
    return TrimBlanks(trimmed.substr(0, trimmed.find('=')));
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool EnclosedInQuotes(std::string_view text) {
    // At least two characters are needed, so a value of one quote character stays as it is. A
    // value opening with ' and closing with " is not enclosed.
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

std::string EntryValue(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view value = TrimBlanks(line.substr(equals + 1));
    // Trimming comes first, so blanks inside the quotes survive. Only one pair is removed, so a
    // value of two double quotes around x around two more reads with one pair left.
    if (EnclosedInQuotes(value)) value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// What goes after "=": the value itself, or the value in double quotes when the
// reading would otherwise change it (trim its blanks or take off its own quotes).
std::string WrittenValue(std::string_view value) {
    // Quoting exactly when EntryValue would alter the value makes the two inverse. " a" is written
    // inside double quotes and reads back as " a". A value 'x' is also wrapped in double quotes,
    // and EntryValue strips only that outer pair.
    if (TrimBlanks(value).size() != value.size() || EnclosedInQuotes(value)) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

}  // namespace

std::string ProfileTextProblem(std::string_view section, std::string_view entry,
                               std::string_view value) {
    // The checks run in this order, and the first that fails is reported. The entry name is judged
    // trimmed because Set and ReplaceList write it trimmed.
    if (HasLineBreak(section)) return "the section name contains a line break";
    const std::string_view name = TrimBlanks(entry);
    if (HasLineBreak(entry)) return "the entry name contains a line break";
    if (name.empty()) return "the entry name is empty";
    if (name.find('=') != std::string_view::npos) return "the entry name contains \"=\"";
    if (name.starts_with('['))
        return "the entry name starts with \"[\" and would read as a section";
    if (name.starts_with(';'))
        return "the entry name starts with \";\" and would read as a comment";
    if (HasLineBreak(value)) return "the value contains a line break";
    // A file with a NUL in it is no text file, and no profile to open.
    if (value.find('\0') != std::string_view::npos) return "the value contains a NUL character";
    return {};
}

ProfileDocument ProfileDocument::FromBytes(std::string_view bytes) {
    DecodedLines decoded = DecodeLines(bytes);
    ProfileDocument document;
    document.mLines = std::move(decoded.lines);
    document.mEncoding = decoded.encoding;
    return document;
}

std::string ProfileDocument::ToBytes() const {
    // Line endings are always CR LF, whatever the file used when read, so the first save of a file
    // with bare LF endings changes every line ending.
    return EncodeLines(mLines, mEncoding, "\r\n");
}

std::size_t ProfileDocument::FindSection(std::string_view section) const {
    const std::string_view wanted = TrimBlanks(section);
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        const std::optional<std::string_view> name = HeaderName(mLines[i]);
        // The first match wins, and later headers of the same name are never reached by Get, Set
        // or DeleteEntry.
        if (name && SameName(*name, wanted)) return i;
    }
    return kNone;
}

std::size_t ProfileDocument::SectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < mLines.size() && !HeaderName(mLines[end])) ++end;
    return end;
}

std::size_t ProfileDocument::FindEntry(std::size_t header, std::string_view entry) const {
    const std::string_view wanted = TrimBlanks(entry);
    // An empty or all-blank name matches nothing, so the section is not scanned.
    if (wanted.empty()) return kNone;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (IsEntryLine(mLines[i]) && SameName(EntryName(mLines[i]), wanted)) return i;
    }
    return kNone;
}

std::optional<std::string> ProfileDocument::Get(std::string_view section,
                                                std::string_view entry) const {
    const std::size_t header = FindSection(section);
    if (header == kNone) return std::nullopt;
    const std::size_t line = FindEntry(header, entry);
    if (line == kNone) return std::nullopt;
    return EntryValue(mLines[line]);
}

std::vector<ProfileEntry> ProfileDocument::Entries(std::string_view section) const {
    std::vector<ProfileEntry> entries;
    const std::size_t header = FindSection(section);
    if (header == kNone) return entries;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        // A line such as "=x" has an empty name and is left out.
        if (IsEntryLine(mLines[i]) && !EntryName(mLines[i]).empty())
            entries.push_back({std::string(EntryName(mLines[i])), EntryValue(mLines[i])});
    }
    return entries;
}

std::vector<ProfileEntry> ProfileDocument::EntriesBeforeSections() const {
    std::vector<ProfileEntry> entries;
    for (const std::string& line : mLines) {
        if (HeaderName(line)) break;
        if (IsEntryLine(line) && !EntryName(line).empty())
            entries.push_back({std::string(EntryName(line)), EntryValue(line)});
    }
    return entries;
}

bool ProfileDocument::Set(std::string_view section, std::string_view entry,
                          std::string_view value) {
    // Validation comes before any lookup, so a refused text leaves mLines unchanged.
    if (const std::string problem = ProfileTextProblem(section, entry, value); !problem.empty()) {
        throw MirvexError(
            "Cannot store \"" + std::string(entry) + "\" in an INI file: " + problem + ".",
            ErrorNumber::BadInput);
    }
    const std::size_t header = FindSection(section);
    if (header == kNone) {
        // For a missing section, the header and the entry are appended at the end of the file,
        // both names trimmed.
        mLines.push_back("[" + std::string(TrimBlanks(section)) + "]");
        mLines.push_back(std::string(TrimBlanks(entry)) + "=" + WrittenValue(value));
        return true;
    }
    const std::size_t existing = FindEntry(header, entry);
    if (existing != kNone) {
        // The name keeps the spelling the file gave it; only the value changes.
        std::string line = std::string(EntryName(mLines[existing])) + "=" + WrittenValue(value);
        // Whole lines are compared, so spacing counts. Setting "3" on "Level=3" gives the same
        // line and returns false. On "Level = 3" it gives "Level=3", which differs, so the line is
        // rewritten and true returned.
        if (line == mLines[existing]) return false;
        mLines[existing] = std::move(line);
        return true;
    }
    // After the section's last non-blank line, so blank lines that set it apart
    // from the next section stay where they are.
    std::size_t insertAt = header + 1;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        // Comments count as non-blank. Example: header at 4, "a=1" at 5, a blank line at 6, "[B]"
        // at 7. End is 7 and the last non-blank line is 5, so the entry goes in at 6, before the
        // blank line.
        if (!TrimBlanks(mLines[i]).empty()) insertAt = i + 1;
    }
    mLines.insert(mLines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  std::string(TrimBlanks(entry)) + "=" + WrittenValue(value));
    return true;
}

bool ProfileDocument::DeleteEntry(std::string_view section, std::string_view entry) {
    const std::size_t header = FindSection(section);
    if (header == kNone) return false;
    bool changed = false;
    // Every copy goes, so that a duplicate further down cannot take its place.
    for (std::size_t line = FindEntry(header, entry); line != kNone;
         line = FindEntry(header, entry)) {
        mLines.erase(mLines.begin() + static_cast<std::ptrdiff_t>(line));
        changed = true;
    }
    return changed;
}

bool ProfileDocument::DeleteSection(std::string_view section) {
    // One pass, so that a file of many copies of the section costs no more
    // than its length.
    const std::string_view wanted = TrimBlanks(section);
    std::vector<std::string> kept;
    bool inside = false;
    bool changed = false;
    for (std::string& line : mLines) {
        if (const std::optional<std::string_view> name = HeaderName(line)) {
            // inside is reset at every header, so it covers exactly the lines from a matching
            // header up to the next header. Lines before the first header are kept because inside
            // starts false.
            inside = SameName(*name, wanted);
        }
        if (inside) {
            changed = true;
        } else {
            kept.push_back(std::move(line));
        }
    }
    mLines = std::move(kept);
    return changed;
}

std::vector<std::string> ProfileDocument::List(std::string_view section, std::size_t most) const {
    const std::size_t header = FindSection(section);
    if (header == kNone) return {};
    // Each position's first entry counts, as Get finds it; names are numbers
    // as the list writes them (no sign, no leading zero).
    std::vector<std::optional<std::string>> positions;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (!IsEntryLine(mLines[i])) continue;
        const std::string_view name = EntryName(mLines[i]);
        // Names longer than five digits, with a leading zero (so "0" too) or with any non-digit
        // are skipped. This keeps each position between 1 and 99999 and std::stoul in range; "07"
        // and "+7" are not list entries.
        if (name.empty() || name.size() > 5 || name.front() == '0' ||
            name.find_first_not_of("0123456789") != std::string_view::npos) {
            continue;
        }
        const std::size_t position = std::stoul(std::string(name));
        if (position > most) continue;
        // positions never grows past most, since larger positions were skipped above. Positions
        // with no entry stay nullopt.
        if (positions.size() < position) positions.resize(position);
        if (!positions[position - 1]) positions[position - 1] = EntryValue(mLines[i]);
    }
    std::vector<std::string> values;
    for (std::optional<std::string>& value : positions) {
        // For 1=a, 3=c and an empty 2=, positions holds a, empty, c, and the list stops at the
        // empty second value, giving just a.
        if (!value || value->empty()) break;
        values.push_back(std::move(*value));
    }
    return values;
}

void ProfileDocument::ReplaceList(std::string_view section,
                                  const std::vector<std::string>& values) {
    // Every value is checked before DeleteSection runs, so a refusal leaves the document as it
    // was.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string entry = std::to_string(i + 1);
        if (const std::string problem = ProfileTextProblem(section, entry, values[i]);
            !problem.empty()) {
            throw MirvexError("Cannot store entry " + entry + " of \"" + std::string(section) +
                                  "\" in an INI file: " + problem + ".",
                              ErrorNumber::BadInput);
        }
    }
    DeleteSection(section);
    if (values.empty()) return;
    // One extra slot is reserved for the header line.
    mLines.reserve(mLines.size() + values.size() + 1);
    mLines.push_back("[" + std::string(TrimBlanks(section)) + "]");
    for (std::size_t i = 0; i < values.size(); ++i) {
        mLines.push_back(std::to_string(i + 1) + "=" + WrittenValue(values[i]));
    }
}

}  // namespace mirvex
