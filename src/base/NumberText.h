// How the program reads numbers typed into its text fields, and how it writes
// them back. Reading takes the longest leading part of the text that reads as a
// number: blanks, tabs and line feeds are ignored anywhere ("1 2" is 12), a sign,
// a decimal point and an exponent are accepted, and so are hexadecimal and octal
// numbers written &H1F and &O17. A text with no such part reads as 0.
#pragma once

#include <string>
#include <string_view>

namespace mirvex {

double ReadLeadingNumber(std::string_view text);

// True when the text starts with something that reads as a number (after the
// ignored blanks), so "abc" and "" are not numbers but "12abc" is.
bool StartsWithNumber(std::string_view text);

// The canonical rendering: a minus sign when negative, no leading zeros, no
// trailing zeros after the point, no point for whole numbers, and exponent form
// (1E+15, 1E-05) for very large or very small magnitudes. 15 significant digits.
std::string FormatNumber(double value);

}  // namespace mirvex
