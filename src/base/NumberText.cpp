#include "base/NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <optional>

namespace mirvex {

namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string WithoutBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (!IsIgnoredBlank(c)) result.push_back(c);
    }
    return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
std::optional<double> ReadRadix(const std::string& text, std::size_t start, int radix) {
    const std::size_t maxDigits16 = radix == 16 ? 4 : 6;
    const std::uint64_t limit32 = 0xFFFFFFFFULL;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], radix);
        if (digit < 0) break;
        const std::uint64_t next = value * static_cast<std::uint64_t>(radix) + digit;
        if (next > limit32) break;
        value = next;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (digits <= maxDigits16 && value <= 0xFFFF) {
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    }
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// The decimal form: [sign] digits [. digits] [E|D [sign] digits]. Returns the
// length of the longest leading part that reads as a number, 0 when none does.
std::size_t DecimalLength(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponentDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++exponentDigits;
        if (exponentDigits > 0) i = j;
    }
    return i;
}

std::optional<double> Read(std::string_view input) {
    const std::string text = WithoutBlanks(input);
    if (text.size() >= 2 && text[0] == '&') {
        if (text[1] == 'h' || text[1] == 'H') return ReadRadix(text, 2, 16);
        if (text[1] == 'o' || text[1] == 'O') return ReadRadix(text, 2, 8);
        return std::nullopt;
    }
    const std::size_t length = DecimalLength(text);
    if (length == 0) return std::nullopt;
    std::string number = text.substr(0, length);
    for (char& c : number) {
        if (c == 'd' || c == 'D') c = 'e';
    }
    // from_chars ignores the locale (a window's German locale would read "1.5"
    // as 1) but takes no plus sign.
    const bool negative = number[0] == '-';
    if (number[0] == '+' || negative) number.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const std::size_t exponent = number.find('e');
        const bool tiny = exponent != std::string::npos && exponent + 1 < number.size() &&
                          number[exponent + 1] == '-';
        value = tiny ? 0.0 : DBL_MAX;
    }
    return negative ? -value : value;
}

}  // namespace

double ReadLeadingNumber(std::string_view text) { return Read(text).value_or(0.0); }

bool StartsWithNumber(std::string_view text) { return Read(text).has_value(); }

std::string FormatNumber(double value) {
    if (value == 0.0 || !std::isfinite(value)) return "0";
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // buffer: [-]d.dddddddddddddde[+-]xx, whatever the locale
    std::string text(buffer, written.ptr);
    const std::size_t ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string result;
    if (exponent >= 15 || exponent < -5) {
        result = digits.substr(0, 1);
        if (digits.size() > 1) result += "." + digits.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        result += exponentText;
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            result = digits + std::string(whole - digits.size(), '0');
        } else {
            result = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        result = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + result : result;
}

}  // namespace mirvex
