#include "generator/OptionReading.h"

#include <cmath>

#include "base/Error.h"
#include "base/NumberText.h"
#include "base/Rounding.h"

namespace mirvex {

void ValidateOptions(const GenerationOptions& options) {
    if (!StartsWithNumber(options.MaxRooms)) {
        throw MirvexError(std::string(kMaxRoomsField) + ": \"" + options.MaxRooms +
                              "\" is not a number; enter a number from 5 to " +
                              FormatNumber(kMaxRoomsHighest) + ".",
                          ErrorNumber::BadInput);
    }
    const double maxRooms = MaxRoomsValue(options);
    if (maxRooms < kMaxRoomsLowest || maxRooms >= kMaxRoomsHighest + 1) {
        throw MirvexError(std::string(kMaxRoomsField) + ": " + FormatNumber(maxRooms) +
                              " is out of range; enter a number from 5 to " +
                              FormatNumber(kMaxRoomsHighest) + ".",
                          ErrorNumber::BadInput);
    }
    const double levels = ReadLeadingNumber(options.Levels);
    if (RoundHalfEven(levels) > kLevelsHighest) {
        throw MirvexError(std::string(kLevelsField) + ": " + FormatNumber(levels) +
                              " levels is too many; enter at most " + std::to_string(kLevelsHighest) + ".",
                          ErrorNumber::BadInput);
    }
}

std::int32_t LevelCount(const GenerationOptions& options) {
    const double levels = RoundHalfEven(ReadLeadingNumber(options.Levels));
    if (levels <= 0) return 0;
    if (levels > kLevelsHighest) return kLevelsHighest;
    return static_cast<std::int32_t>(levels);
}

double MaxRoomsValue(const GenerationOptions& options) { return ReadLeadingNumber(options.MaxRooms); }

std::int32_t RoomLimit(const GenerationOptions& options) {
    return static_cast<std::int32_t>(std::trunc(MaxRoomsValue(options)));
}

}  // namespace mirvex
