/*
 * Turns outside text into HTML-safe text and writes the identifiers and numbers the page and its
 * SVG use. AppendEscaped walks ASCII byte by byte and everything else by code point through
 * NextCodePoint, writing the five special characters as references, line breaks as a space or
 * <br>, and forbidden or undecodable input as U+FFFD. HtmlId turns a name into a fragment
 * identifier, and AppendSvgNumber writes a number with at most three decimals using only integer
 * arithmetic.
 */
#include "export/HtmlText.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "base/Utf8.h"

namespace mirvex {

namespace {

// Code points an HTML page must not hold as characters: C0 controls other
// than tab, line feed, form feed and carriage return; DEL and the C1 controls;
// the noncharacters.
bool Forbidden(std::uint32_t c) {
    // Below 0x20, only tab, line feed, form feed and carriage return are allowed.
    if (c < 0x20) return c != '\t' && c != '\n' && c != '\f' && c != '\r';
    if (c >= 0x7F && c <= 0x9F) return true;
    // The 32 noncharacters U+FDD0 to U+FDEF.
    if (c >= 0xFDD0 && c <= 0xFDEF) return true;
    // Catches the last two code points of every plane: U+FFFE and U+FFFF, also U+1FFFE, up to
    // U+10FFFF.
    return (c & 0xFFFE) == 0xFFFE;
}

void AppendEscaped(std::string& out, std::string_view text, bool lineBreaks) {
    // Reserves at least the input's length; escapes can make the output longer than that.
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            switch (byte) {
                case '&': out += "&amp;"; continue;
                case '<': out += "&lt;"; continue;
                case '>': out += "&gt;"; continue;
                case '"': out += "&quot;"; continue;
                case '\'': out += "&#39;"; continue;
                case '\r':
                case '\n':
                    // CR LF counts as one line break, so "a\r\nb" becomes "a b" rather than "a
                    // b"; a lone CR or LF is also one break.
                    if (byte == '\r' && i < text.size() && text[i] == '\n') ++i;
                    out += lineBreaks ? "<br>" : " ";
                    continue;
                default:
                    break;
            }
            // Reached only for ASCII that is not escaped above; a forbidden control such as 0x07
            // or DEL becomes U+FFFD.
            if (Forbidden(byte)) {
                AppendUtf8(out, kReplacementCharacter);
            } else {
                out.push_back(static_cast<char>(byte));
            }
            continue;
        }
        const std::size_t start = i;
        const std::optional<std::uint32_t> codePoint = NextCodePoint(text, i);
        if (!codePoint || Forbidden(*codePoint)) {
            AppendUtf8(out, kReplacementCharacter);
        } else {
            // A valid code point is copied as its original bytes from start to the index
            // NextCodePoint advanced to, not re-encoded.
            out.append(text, start, i - start);
        }
    }
}

}  // namespace

void AppendHtmlText(std::string& out, std::string_view text) { AppendEscaped(out, text, false); }

void AppendHtmlLines(std::string& out, std::string_view text) {
    // Trailing CR and LF are cut off before escaping, so "a\nb\n" gives "a<br>b", and text made
    // only of line breaks gives nothing.
    const std::size_t end = text.find_last_not_of("\r\n");
    AppendEscaped(out, end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1), true);
}

// Only ASCII letters, digits and spaces are kept readable, so "Half-Orc" becomes "x-half_2dorc"
// while "Half Orc" becomes "x-half-orc", with x the prefix; an empty name gives the prefix
// followed by "-".
std::string HtmlId(std::string_view prefix, std::string_view name) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string id(prefix);
    id += '-';
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) {
            id += c;
        } else if (byte >= 'A' && byte <= 'Z') {
            id += static_cast<char>(byte - 'A' + 'a');
        } else if (byte == ' ') {
            id += '-';
        } else {
            id += '_';
            id += kDigits[byte >> 4];
            id += kDigits[byte & 0x0F];
        }
    }
    return id;
}

// 12.5 becomes 12500 thousandths, written "12.5"; 0.05 becomes 50, written "0.05"; -0.0004 rounds
// to 0 and is written "0" without a sign.
void AppendSvgNumber(std::string& out, double value) {
    // Thousandths as a whole number, so no locale and no floating-point
    // formatting (which some standard libraries this builds with lack) is involved.
    long long thousandths = std::llround(value * 1000.0);
    // The sign is taken off first so that the whole part and the fraction come from the absolute
    // value; otherwise -1250 would split into -1 and -250.
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    out += std::to_string(thousandths / 1000);
    long long fraction = thousandths % 1000;
    if (fraction == 0) return;
    char digits[4] = {static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                      static_cast<char>('0' + fraction % 10), 0};
    std::size_t length = 3;
    while (digits[length - 1] == '0') --length;
    out += '.';
    out.append(digits, length);
}

}  // namespace mirvex
