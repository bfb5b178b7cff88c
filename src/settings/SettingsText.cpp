/*
 * Converts settings-file bytes to UTF-8 lines and back. DecodeLines picks an encoding from a
 * byte-order mark, or else from whether the bytes are pure ASCII or valid UTF-8, then converts to
 * UTF-8 and splits the result into lines. EncodeLines joins the lines and converts back to the
 * recorded encoding, trying Windows-1252 for ASCII and code-page files. Both code-page directions
 * rely on Windows1252ToUtf8.
 */
#include "settings/SettingsText.h"

#include "base/Utf8.h"

#include <cstdint>
#include <optional>

#include "rtf/Windows1252.h"

namespace mirvex {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

std::string DecodeUtf16(std::string_view bytes, bool littleEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<std::uint32_t>(littleEndian ? (second << 8 | first)
                                                       : (first << 8 | second));
    };
    std::size_t at = 0;
    // Only whole two-byte units are read, so an odd final byte is dropped.
    while (at + 1 < bytes.size()) {
        std::uint32_t unit = unitAt(at);
        at += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < bytes.size()) {
            const std::uint32_t low = unitAt(at);
            // When the next unit is not a low half, at is not advanced, so that unit is read on
            // its own in the next pass.
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // A high half followed by a low half makes one code point: D83D DE00 gives 0x10000
                // + (0x3D << 10) + 0x200 = 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) unit = kReplacementCharacter;  // an unpaired half
        AppendUtf8(out, unit);
    }
    return out;
}

void AppendUtf16Unit(std::string& out, std::uint32_t unit, bool littleEndian) {
    const auto high = static_cast<char>((unit >> 8) & 0xFF);
    const auto low = static_cast<char>(unit & 0xFF);
    // Little-endian puts the low byte first: 0x00E9 becomes E9 00, while big-endian gives 00 E9.
    out.push_back(littleEndian ? low : high);
    out.push_back(littleEndian ? high : low);
}

std::string EncodeUtf16(std::string_view utf8, bool littleEndian) {
    std::string out;
    out.reserve(utf8.size() * 2);
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Bytes that are not valid UTF-8 are written as kReplacementCharacter.
        const std::uint32_t codePoint = NextCodePoint(utf8, i).value_or(kReplacementCharacter);
        if (codePoint >= 0x10000) {
            // This reverses DecodeUtf16: 0x1F600 minus 0x10000 is 0xF600. Its top ten bits give
            // D800 + 0x3D = D83D, and its low ten bits give DC00 + 0x200 = DE00.
            AppendUtf16Unit(out, 0xD800 + ((codePoint - 0x10000) >> 10), littleEndian);
            AppendUtf16Unit(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF), littleEndian);
        } else {
            AppendUtf16Unit(out, codePoint, littleEndian);
        }
    }
    return out;
}

// The Windows-1252 byte of one UTF-8 character, found by decoding the code
// page's own bytes, so the two directions cannot disagree (the five bytes the
// code page leaves undefined come back as themselves).
std::optional<char> Windows1252Byte(std::string_view character, std::uint32_t codePoint) {
    // These code points equal their Windows-1252 byte, so only 0x80 to 0x9F need the search below.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    // Each byte from 0x80 to 0x9F is decoded and compared with the character's UTF-8 bytes.
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        const std::string asByte(1, static_cast<char>(byte));
        if (Windows1252ToUtf8(asByte) == character) return static_cast<char>(byte);
    }
    return std::nullopt;
}

std::optional<std::string> EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out.push_back(utf8[i++]);
            continue;
        }
        const std::size_t start = i;
        const std::optional<std::uint32_t> codePoint = NextCodePoint(utf8, i);
        // A malformed sequence, or a character the code page lacks, fails the whole text, not just
        // that character.
        if (!codePoint) return std::nullopt;
        const std::optional<char> byte = Windows1252Byte(utf8.substr(start, i - start), *codePoint);
        if (!byte) return std::nullopt;
        out.push_back(*byte);
    }
    return out;
}

std::vector<std::string> SplitIntoLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one break: "a\r\nb\n" gives two lines, and "a\n\nb" keeps its empty
        // middle line.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

bool AllAscii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

DecodedLines DecodeLines(std::string_view bytes) {
    DecodedLines decoded;
    std::string text;
    // The marks are tested first. A UTF-8 mark over invalid bytes is decoded as Windows-1252 yet
    // stays Utf8WithMark, so the file is written back as UTF-8.
    if (bytes.starts_with(kUtf8Mark)) {
        const std::string_view rest = bytes.substr(kUtf8Mark.size());
        decoded.encoding = FileEncoding::Utf8WithMark;
        text = IsValidUtf8(rest) ? std::string(rest) : Windows1252ToUtf8(rest);
    } else if (bytes.starts_with(kUtf16LittleMark)) {
        decoded.encoding = FileEncoding::Utf16LittleEndian;
        text = DecodeUtf16(bytes.substr(kUtf16LittleMark.size()), true);
    } else if (bytes.starts_with(kUtf16BigMark)) {
        decoded.encoding = FileEncoding::Utf16BigEndian;
        text = DecodeUtf16(bytes.substr(kUtf16BigMark.size()), false);
    } else if (AllAscii(bytes)) {
        decoded.encoding = FileEncoding::Ascii;
        text = std::string(bytes);
    } else if (IsValidUtf8(bytes)) {
        decoded.encoding = FileEncoding::Utf8;
        text = std::string(bytes);
    } else {
        decoded.encoding = FileEncoding::Windows1252;
        text = Windows1252ToUtf8(bytes);
    }
    decoded.lines = SplitIntoLines(text);
    return decoded;
}

std::string EncodeLines(const std::vector<std::string>& lines, FileEncoding encoding,
                        std::string_view lineEnding) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line gets the ending too, which DecodeLines does not count as an extra empty
        // line.
        text += lineEnding;
    }
    switch (encoding) {
        case FileEncoding::Ascii:
        case FileEncoding::Windows1252:
            // Code-page bytes that happen to form valid UTF-8 ("Ã©" is C3 A9)
            // would be read back as UTF-8 and come back as other text ("é"); such
            // a file is written in UTF-8, which reads back as it was.
            if (std::optional<std::string> ansi = EncodeWindows1252(text)) {
                if (AllAscii(*ansi) || !IsValidUtf8(*ansi)) return *ansi;
            }
            // Reached when Windows-1252 cannot hold a character, or through the check above; the
            // text then goes out as UTF-8 without a mark.
            return text;
        case FileEncoding::Utf8:
            return text;
        case FileEncoding::Utf8WithMark:
            return std::string(kUtf8Mark) + text;
        case FileEncoding::Utf16LittleEndian:
            return std::string(kUtf16LittleMark) + EncodeUtf16(text, true);
        case FileEncoding::Utf16BigEndian:
            return std::string(kUtf16BigMark) + EncodeUtf16(text, false);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    // Different lengths fail at once. Bytes other than A to Z, every UTF-8 byte included, must
    // match exactly.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // All-blank text gives an empty view. CR and LF are not blanks, so they stay.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace mirvex
