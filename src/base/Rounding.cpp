/*
 * Converts doubles to whole numbers by rounding half to even or by taking the floor, and does
 * 32-bit arithmetic that raises an Overflow MirvexError instead of wrapping.
 */
#include "base/Rounding.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/Error.h"

namespace mirvex {

// Splits off the floor and decides by the fraction alone; only an exact .5 reaches the tie rule,
// so 2.4999 gives 2 and 2.5001 gives 3.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    // A tie goes to the even neighbour; for -2.5 the floor is -3, fmod gives -1, so the result is
    // -3 + 1 = -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double Int(double value) { return std::floor(value); }

namespace {

template <typename T>
T ToChecked(double value) {
    // Rounding comes before the range check, so 2147483647.4 still fits an int32, while NaN and
    // infinities fail isfinite and raise Overflow.
    const double rounded = RoundHalfEven(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<T>::min() ||
        rounded > std::numeric_limits<T>::max()) {
        throw MirvexError("The number " + std::to_string(value) + " is too large for its field.",
                          ErrorNumber::Overflow);
    }
    return static_cast<T>(rounded);
}

}  // namespace

std::int32_t ToInt32(double value) { return ToChecked<std::int32_t>(value); }
std::int16_t ToInt16(double value) { return ToChecked<std::int16_t>(value); }

std::int32_t CheckedMultiply(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    // The compiler builtin reports overflow without the undefined behaviour of a signed multiply
    // that wraps.
    if (__builtin_mul_overflow(a, b, &result)) {
        throw MirvexError("A product of " + std::to_string(a) + " and " + std::to_string(b) +
                              " does not fit in 32 bits.",
                          ErrorNumber::Overflow);
    }
    return result;
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        throw MirvexError("A sum of " + std::to_string(a) + " and " + std::to_string(b) +
                              " does not fit in 32 bits.",
                          ErrorNumber::Overflow);
    }
    return result;
}

}  // namespace mirvex
