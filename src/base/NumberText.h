// How the program reads numbers typed into its text fields, and how it writes
// them back. Reading takes the longest leading part of the text that reads as a
// number: blanks, tabs and line feeds are ignored anywhere ("1 2" is 12), a sign,
// a decimal point and an exponent are accepted, and so are hexadecimal and octal
// numbers written &H1F and &O17. A text with no such part reads as 0.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

double ReadLeadingNumber(std::string_view text);

// True when the text starts with something that reads as a number (after the
// ignored blanks), so "abc" and "" are not numbers but "12abc" is.
bool StartsWithNumber(std::string_view text);

// The number the whole text is, in the same forms and with the same blanks
// ignored; nullopt when anything else follows the number, when there is none,
// or when it lies beyond what a double holds ("1E999"). So "2.5" and "&H1F"
// are numbers, and "3abc", "", "inf" and "nan" are not.
std::optional<double> ReadWholeNumber(std::string_view text);

// The canonical rendering: a minus sign when negative, no leading zeros, no
// trailing zeros after the point, no point for whole numbers, and exponent form
// (1E+15, 1E-05) for very large or very small magnitudes. 15 significant digits.
std::string FormatNumber(double value);

// std::from_chars for a double in its general format (an optional minus sign,
// digits with an optional point and exponent, or inf and nan), locale-free.
// Some standard libraries this code is built with lack the floating-point
// overloads; there the same syntax is checked here and converted by strtod,
// whose "C" rules are the only ones such a library knows.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

// The value in scientific form with `precision` digits after the point,
// "d.ddde+xx" as std::to_chars writes it, locale-free.
std::string ScientificText(double value, int precision);

}  // namespace mirvex
