// Reading the numeric answers out of the option texts. The rules that refuse
// an answer (and ValidateOptions, checked before the output file is touched,
// so bad answers never leave a file behind) are in generator/AnswerRules.
#pragma once

#include <cstdint>

#include "generator/AnswerRules.h"
#include "generator/GenerationOptions.h"

namespace mirvex {

// The number of levels: the whole number the text holds (ValidateOptions has
// refused any other), kept within 0 to kLevelsHighest.
std::int32_t LevelCount(const GenerationOptions& options);

// The whole MaxRooms value chooses the geometry; its whole part bounds the
// number of rooms per level.
double MaxRoomsValue(const GenerationOptions& options);
std::int32_t RoomLimit(const GenerationOptions& options);

}  // namespace mirvex
