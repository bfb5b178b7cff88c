/*
 * Rolls count dice of the given sides and returns their sum, each face chosen as the header
 * describes.
 */
#include "base/Dice.h"

#include "base/Rounding.h"

namespace mirvex {

std::int32_t RollDice(RandomSource& random, std::int32_t sides, std::int32_t count) {
    std::int32_t sum = 0;
    for (std::int32_t die = 0; die < count; ++die) {
        const float product = static_cast<float>(sides) * random.Next();
        double face = RoundHalfEven(product) + 1.0;
        // Example: with 6 sides, 5.7 rounds to 6, giving 7, which is cut back to 6.
        if (face > sides) face = sides;
        if (face < 1) face = 1;
        sum = CheckedAdd(sum, static_cast<std::int32_t>(face));
    }
    return sum;
}

}  // namespace mirvex
