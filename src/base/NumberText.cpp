/*
 * Reads numbers from field text and writes them back in one canonical form. Every reader first
 * drops blanks, tabs and line feeds. Read then picks either the &H/&O form or the decimal form,
 * and hands the decimal digits to DoubleFromChars. The three public readers differ only in how
 * much of the text must be a number and whether a value beyond a double counts. FormatNumber
 * renders through ScientificText. Both conversion helpers use std::from_chars/std::to_chars where
 * the library has the floating-point overloads, and strtod/snprintf otherwise.
 */
#include "base/NumberText.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace mirvex {

namespace {

// Other whitespace, such as '\r' or '\f', is kept and so ends the number.
bool IsIgnoredBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Blanks go from everywhere, not just the ends, so "1 2" becomes "12" and "& H1F" becomes "&H1F".
std::string WithoutBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (!IsIgnoredBlank(c)) result.push_back(c);
    }
    return result;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Letters count in either case. A value at or above the radix, such as '8' in octal or 'A' in
// decimal, gives -1, which ends the number.
int DigitValue(char c, int radix) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < radix ? value : -1;
}

// &H and &O numbers: up to four hex (six octal) digits are a 16-bit signed value,
// longer ones a 32-bit signed value, as the traditional reading does ("&HFFFF" is
// -1). Digits past what 32 bits hold end the number.
struct ReadPart {
    double Value = 0;
    std::size_t Length = 0;  // of the blank-free text that was read
    bool OutOfRange = false;  // beyond a double: read as its largest value
};

std::optional<ReadPart> ReadRadix(const std::string& text, std::size_t start, int radix) {
    // Six octal digits reach 0777777, which is above 16 bits, so for octal the value test below
    // decides: "&O177777" (65535) is -1, while "&O200000" (65536) stays 65536.
    const std::size_t maxDigits16 = radix == 16 ? 4 : 6;
    const std::uint64_t limit32 = 0xFFFFFFFFULL;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], radix);
        if (digit < 0) break;
        const std::uint64_t next = value * static_cast<std::uint64_t>(radix) + digit;
        // A digit that would carry the value past 32 bits is left unread. So "&H1FFFFFFFF" stops
        // after "&H1FFFFFFF", and the last F is text that follows the number.
        if (next > limit32) break;
        value = next;
        ++digits;
    }
    // "&H" with no digit after it is no number at all, not 0.
    if (digits == 0) return std::nullopt;
    // The casts reinterpret the low bits as signed: "&HFFFF" has 4 digits and value 65535, and
    // becomes -1; "&H8000" becomes -32768.
    if (digits <= maxDigits16 && value <= 0xFFFF) {
        return ReadPart{static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value))),
                        start + digits};
    }
    // Five or more hex digits take 32 bits: "&H10000" is 65536, and "&HFFFFFFFF" is -1.
    return ReadPart{static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value))),
                    start + digits};
}

// The decimal form: [sign] digits [. digits] [E|D [sign] digits]. Returns the
// length of the longest leading part that reads as a number, 0 when none does.
std::size_t DecimalLength(const std::string& text) {
    // Only mantissa digits make a number. "+", "." and "E5" give length 0, while ".5" and "5." are
    // read.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    // An exponent letter without digits is left out of the number: "1.5E" reads as 1.5 with length
    // 3.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponentDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++exponentDigits;
        if (exponentDigits > 0) i = j;
    }
    return i;
}

std::optional<ReadPart> Read(const std::string& text) {
    // Any other character after '&' means no number. A lone "&" falls to the decimal reading,
    // which finds none.
    if (text.size() >= 2 && text[0] == '&') {
        if (text[1] == 'h' || text[1] == 'H') return ReadRadix(text, 2, 16);
        if (text[1] == 'o' || text[1] == 'O') return ReadRadix(text, 2, 8);
        return std::nullopt;
    }
    const std::size_t length = DecimalLength(text);
    if (length == 0) return std::nullopt;
    std::string number = text.substr(0, length);
    // D is an exponent letter here too. It becomes 'e' for the converter, so "1D3" is 1000.
    for (char& c : number) {
        if (c == 'd' || c == 'D') c = 'e';
    }
    // from_chars ignores the locale (a window's German locale would read "1.5"
    // as 1) but takes no plus sign.
    const bool negative = number[0] == '-';
    // The sign is taken off here and put back on the result, so a plus sign is accepted even
    // though the converter refuses one.
    if (number[0] == '+' || negative) number.erase(0, 1);
    double value = 0;
    const auto result = DoubleFromChars(number.data(), number.data() + number.size(), value);
    bool tooLarge = false;
    // From_chars leaves the value unchanged when out of range, so it is set here from the
    // exponent's sign. "1E-999" becomes 0 and still counts as a number; "1E999" becomes DBL_MAX
    // and is marked out of range ("-1E999" gives -DBL_MAX).
    if (result.ec == std::errc::result_out_of_range) {
        const std::size_t exponent = number.find('e');
        const bool tiny = exponent != std::string::npos && exponent + 1 < number.size() &&
                          number[exponent + 1] == '-';
        value = tiny ? 0.0 : DBL_MAX;
        tooLarge = !tiny;
    }
    // Length covers the sign too, so it can be compared with the whole blank-free text.
    return ReadPart{negative ? -value : value, length, tooLarge};
}

}  // namespace

// A text with no leading number, such as "abc" or "", gives 0. "1E999" gives DBL_MAX, because only
// ReadWholeNumber refuses OutOfRange.
double ReadLeadingNumber(std::string_view text) {
    const std::optional<ReadPart> part = Read(WithoutBlanks(text));
    return part ? part->Value : 0.0;
}

bool StartsWithNumber(std::string_view text) {
    return Read(WithoutBlanks(text)).has_value();
}

std::optional<double> ReadWholeNumber(std::string_view text) {
    const std::string number = WithoutBlanks(text);
    const std::optional<ReadPart> part = Read(number);
    // "12abc" fails on its length and "1E999" on its range; "1E-999" passes as 0.
    if (!part || part->Length != number.size() || part->OutOfRange) return std::nullopt;
    return part->Value;
}

std::string FormatNumber(double value) {
    // Infinities and NaN also render "0", and negative zero compares equal to 0.0, so it loses its
    // sign.
    if (value == 0.0 || !std::isfinite(value)) return "0";
    // [-]d.dddddddddddddde[+-]xx, whatever the locale
    const std::string text = ScientificText(value, 14);
    const std::size_t ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    // Atoi takes the exponent's sign: "1.23450000000000e+03" gives 3.
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    // Skips the point at index 1, keeping the 15 significant digits. Trailing zeros then go, but
    // at least one digit stays: 1234.5 leaves "12345".
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string result;
    // Large or small magnitudes use exponent form: 1E15 gives "1E+15" and 0.000001 gives "1E-06".
    if (exponent >= 15 || exponent < -5) {
        result = digits.substr(0, 1);
        if (digits.size() > 1) result += "." + digits.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        result += exponentText;
    } else if (exponent >= 0) {
        // The exponent plus one digits go before the point: 1234.5 has exponent 3, so "12345"
        // gives "1234.5". 100 leaves just "1" and is padded with two zeros to "100".
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            result = digits + std::string(whole - digits.size(), '0');
        } else {
            result = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        // 0.0001 has exponent -4, so three zeros come after the point: "0.0001".
        result = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + result : result;
}

#ifdef __cpp_lib_to_chars

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::string ScientificText(double value, int precision) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, precision);
    return std::string(buffer, written.ptr);
}

#else

namespace {

// The OR with 0x20 lowers ASCII capitals, so "INF" and "Inf" match; the word passed in must be
// lowercase.
bool StartsWithWord(const char* first, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - first) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((first[i] | 0x20) != word[i]) return false;
    }
    return true;
}

}  // namespace

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
    const char* at = first;
    // As with from_chars, only a minus is taken. A leading plus leaves no digit to read, so the
    // text is invalid.
    const bool negative = at != last && *at == '-';
    if (negative) ++at;
    if (StartsWithWord(at, last, "inf")) {
        value = negative ? -HUGE_VAL : HUGE_VAL;
        // Only the full "infinity" takes 8 characters. "infinite" reads as "inf" and stops before
        // the 'i'.
        at += StartsWithWord(at, last, "infinity") ? 8 : 3;
        return {at, std::errc()};
    }
    if (StartsWithWord(at, last, "nan")) {
        value = negative ? -NAN : NAN;
        at += 3;
        // "nan(chars)" takes its parenthesis only when it is closed.
        if (at != last && *at == '(') {
            const char* close = at + 1;
            while (close != last &&
                   (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_'))
                ++close;
            // An unclosed "nan(" reads just "nan" and stops at the parenthesis.
            if (close != last && *close == ')') at = close + 1;
        }
        return {at, std::errc()};
    }
    // NonZero tells an underflow from a true zero once strtod has converted.
    bool anyDigit = false;
    bool nonZero = false;
    const auto digits = [&] {
        while (at != last && IsDigit(*at)) {
            anyDigit = true;
            nonZero = nonZero || *at != '0';
            ++at;
        }
    };
    digits();
    if (at != last && *at == '.') {
        ++at;
        digits();
    }
    // With no digit in either part ("." or "e5"), the result points at first and the value is
    // untouched.
    if (!anyDigit) return {first, std::errc::invalid_argument};
    // An exponent counts only with at least one digit.
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        if (exponent != last && IsDigit(*exponent)) {
            while (exponent != last && IsDigit(*exponent)) ++exponent;
            at = exponent;
        }
    }
    // The checked span is copied, so strtod cannot read past what was accepted here.
    const std::string text(first, at);
    const double read = std::strtod(text.c_str(), nullptr);
    // Strtod gives infinity on overflow and 0 on underflow. "1e-400" has a non-zero digit yet
    // gives 0, so it is reported out of range, while "0e-400" is a plain zero. In both failing
    // cases the value stays unchanged.
    if (std::isinf(read) || (read == 0.0 && nonZero)) return {at, std::errc::result_out_of_range};
    value = read;
    return {at, std::errc()};
}

std::string ScientificText(double value, int precision) {
    char buffer[64];
    // "%.*e" writes `precision` digits after the point, the form std::to_chars writes in
    // scientific mode.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

#endif

}  // namespace mirvex
