#include "rtf/Windows1252.h"

#include "base/Utf8.h"

#include <array>
#include <cstdint>

namespace mirvex {

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; 0 marks a byte with no character.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1 when it has none.
int ToWindows1252(std::uint32_t codePoint) {
    // Code points below 0x80 and from 0xA0 to 0xFF have the same value as their byte, so they
    // return unchanged.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) {
            // Table index i stands for byte 0x80 + i; index 0 gives 0x80.
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Invalid input reads as U+FFFD, one byte at a time, so nothing is silently lost.
std::uint32_t DecodeOne(std::string_view text, std::size_t& i) {
    return NextCodePoint(text, i).value_or(kReplacementCharacter);
}

void AppendUnicodeEscape(std::string& out, std::uint16_t unit) {
    out += "\\u";
    // The cast makes units of 0x8000 and up print negative: 0xD83D becomes -10179.
    out += std::to_string(static_cast<std::int16_t>(unit));
    out += '?';
}

}  // namespace

void AppendRtfText(std::string& out, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Plain ASCII runs are by far the most common; copy them straight through.
        std::size_t run = i;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) ++run;
        out.append(utf8.data() + i, run - i);
        i = run;
        // Stopping here keeps DecodeOne from being called at the end of the text.
        if (i == utf8.size()) break;
        const std::uint32_t codePoint = DecodeOne(utf8, i);
        const int windowsByte = ToWindows1252(codePoint);
        if (windowsByte >= 0) {
            out.push_back(static_cast<char>(windowsByte));
        } else if (codePoint < 0x10000) {
            AppendUnicodeEscape(out, static_cast<std::uint16_t>(codePoint));
        } else {
            // Surrogate pair, for example U+1F600: offset 0xF600, high 0xD800 + 0x3D = 0xD83D, low
            // 0xDC00 + 0x200 = 0xDE00.
            const std::uint32_t offset = codePoint - 0x10000;
            AppendUnicodeEscape(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            AppendUnicodeEscape(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
}

std::string EncodeRtfLine(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendRtfText(out, utf8);
    return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        std::uint32_t codePoint = b;
        // Only bytes 0x80 to 0x9F with a nonzero entry are remapped; every other byte keeps its
        // own value as the code point.
        if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0) {
            codePoint = kHighControls[b - 0x80];
        }
        AppendUtf8(out, codePoint);
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t before = i;
        const std::uint32_t codePoint = DecodeOne(bytes, i);
        // U+FFFD counts as invalid unless it came from its own three-byte UTF-8 form in the input,
        // which is valid text.
        if (codePoint == 0xFFFD && !(i - before == 3 && bytes.substr(before, 3) == "\xEF\xBF\xBD")) {
            return false;
        }
    }
    return true;
}

}  // namespace mirvex
