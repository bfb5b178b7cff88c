// Whole-number conversions used throughout the generator. Fractions convert to
// whole numbers by rounding to the nearest, halves to the even neighbour (2.5
// gives 2, 3.5 gives 4); Int(x) is the largest whole number not above x.
#pragma once

#include <cstdint>

namespace mirvex {

double RoundHalfEven(double value);
double Int(double value);

// Rounded half to even and checked against the target range; a value that does
// not fit raises the overflow error rather than wrapping.
std::int32_t ToInt32(double value);
std::int16_t ToInt16(double value);

// 32-bit products and sums that raise the overflow error instead of wrapping.
std::int32_t CheckedMultiply(std::int32_t a, std::int32_t b);
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);

}  // namespace mirvex
