/*
 * Holds a settings file as an ordered list of lines, so rewriting it changes only the key lines
 * that were edited. FromText turns each line into either a key (unescaped path levels and a value)
 * or text kept as read. Get, Set and DeleteTree search only the key lines and compare levels with
 * SameName. ToText escapes the key lines afresh and copies the other lines unchanged.
 */
#include "settings/RegistryDocument.h"

#include <algorithm>

#include "settings/SettingsText.h"

namespace mirvex {

namespace {

constexpr char kLevelSeparator = '\\';
constexpr char kValueSeparator = '\t';
constexpr std::string_view kNewStoreNote =
    "# Mirvex settings: one key per line, its path below the user's root, a tab, its value.\n"
    "# %XX (two hexadecimal digits) stands for a byte: %25 is %, %09 a tab, %0A a line feed.\n";

// Control bytes, DEL and "%" itself are escaped. Bytes 0x80 and above pass through, so UTF-8 text
// stays readable.
bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '%';
}

std::string Escape(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            // The high and low nibble each pick an uppercase hex digit: a tab (0x09) gives "%09"
            // and "%" gives "%25".
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A "%" not followed by two hexadecimal digits stands for itself, so a line a
// person typed by hand still reads as typed.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both following characters must exist and be hex digits in either letter case. Otherwise,
        // as with "%4G" or a trailing "%4", the "%" is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> SplitLevels(std::string_view text) {
    std::vector<std::string> levels;
    std::size_t start = 0;
    // Using <= also takes the piece after the last separator. Empty pieces are dropped, so
    // "\Mirvex\\LastFile\" yields Mirvex and LastFile, and empty text yields no levels.
    while (start <= text.size()) {
        std::size_t end = text.find(kLevelSeparator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) levels.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return levels;
}

bool SamePath(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // This form of std::equal also requires equal lengths, so a parent path never matches its
    // child.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::string& x, const std::string& y) { return SameName(x, y); });
}

// True when `path` is `root` or lies below it.
bool IsWithin(const std::vector<std::string>& path, const std::vector<std::string>& root) {
    // Only the first root.size() levels of path are compared, so Mirvex matches Mirvex\LastFile.
    return path.size() >= root.size() &&
           std::equal(root.begin(), root.end(), path.begin(),
                      [](const std::string& x, const std::string& y) { return SameName(x, y); });
}

}  // namespace

std::vector<std::string> RegistryPath(std::string_view baseKey, std::string_view key) {
    std::vector<std::string> path = SplitLevels(baseKey);
    for (std::string& level : SplitLevels(key)) path.push_back(std::move(level));
    return path;
}

RegistryDocument RegistryDocument::FromText(std::string_view text) {
    RegistryDocument document;
    std::size_t start = 0;
    // Stops at the end of the text, so a final line feed adds no empty line. ToText ends every
    // line with one, so a text that lacks it gains one when rewritten.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        // The CR of a CR LF ending is dropped, and ToText writes LF alone.
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        Line line{std::string(raw), {}, {}};
        const std::size_t tab = raw.find(kValueSeparator);
        // Comments and lines without a tab stay as text. Levels are split before unescaping, so
        // "%5C" gives a backslash inside one level.
        if (!raw.starts_with('#') && tab != std::string_view::npos) {
            std::vector<std::string> path;
            for (const std::string& level : SplitLevels(raw.substr(0, tab))) {
                path.push_back(Unescape(level));
            }
            // A key part made only of backslashes gives no levels, and the line is then kept as
            // text.
            if (!path.empty()) {
                line.path = std::move(path);
                line.value = Unescape(raw.substr(tab + 1));
            }
        }
        document.mLines.push_back(std::move(line));
        start = end + 1;
    }
    return document;
}

std::string RegistryDocument::ToText() const {
    std::string text;
    for (const Line& line : mLines) {
        if (line.path.empty()) {
            text += line.text;
        } else {
            for (std::size_t i = 0; i < line.path.size(); ++i) {
                if (i > 0) text += kLevelSeparator;
                text += Escape(line.path[i]);
            }
            text += kValueSeparator;
            text += Escape(line.value);
        }
        text += '\n';
    }
    return text;
}

std::optional<std::string> RegistryDocument::Get(const std::vector<std::string>& path) const {
    if (path.empty()) return std::nullopt;
    for (const Line& line : mLines) {
        // The first matching line wins; a later duplicate, in any letter case, is never read.
        if (!line.path.empty() && SamePath(line.path, path)) return line.value;
    }
    return std::nullopt;
}

bool RegistryDocument::Set(const std::vector<std::string>& path, std::string_view value) {
    if (path.empty()) return false;
    for (Line& line : mLines) {
        if (!line.path.empty() && SamePath(line.path, path)) {
            // Returning false for an unchanged value lets the caller skip rewriting the file.
            if (line.value == value) return false;
            line.value = std::string(value);
            return true;
        }
    }
    // Only a document with no lines at all gets the note, so a file holding only comments gets
    // none.
    if (mLines.empty()) {
        // Keep the note of a new store when the first key arrives.
        for (std::string_view note = kNewStoreNote; !note.empty();) {
            const std::size_t end = note.find('\n');
            mLines.push_back(Line{std::string(note.substr(0, end)), {}, {}});
            // The note ends in a line feed, so each pass takes one whole line until none remains.
            note.remove_prefix(end + 1);
        }
    }
    mLines.push_back(Line{{}, path, std::string(value)});
    return true;
}

bool RegistryDocument::DeleteTree(const std::vector<std::string>& path) {
    if (path.empty()) return false;
    // remove_if keeps the remaining lines in order, and comment lines are never removed.
    const auto removed = std::remove_if(mLines.begin(), mLines.end(), [&](const Line& line) {
        return !line.path.empty() && IsWithin(line.path, path);
    });
    const bool changed = removed != mLines.end();
    mLines.erase(removed, mLines.end());
    return changed;
}

}  // namespace mirvex
