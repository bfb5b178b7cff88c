/*
 * Reads the Levels and MaxRooms option texts as numbers, taking the number each text starts with;
 * the level count is rounded half to even and kept within 0 to kLevelsHighest.
 */
#include "generator/OptionReading.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/Rounding.h"

namespace mirvex {

std::int32_t LevelCount(const GenerationOptions& options) {
    const double levels = RoundHalfEven(ReadLeadingNumber(options.Levels));
    if (levels <= 0) return 0;
    if (levels > kLevelsHighest) return kLevelsHighest;
    return static_cast<std::int32_t>(levels);
}

double MaxRoomsValue(const GenerationOptions& options) { return ReadLeadingNumber(options.MaxRooms); }

std::int32_t RoomLimit(const GenerationOptions& options) {
    // trunc drops the fraction toward zero: 12.9 gives 12 and -1.5 gives -1.
    return static_cast<std::int32_t>(std::trunc(MaxRoomsValue(options)));
}

}  // namespace mirvex
