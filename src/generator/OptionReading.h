// Reading the numeric answers out of the option texts, and the limits that keep
// every run fast and bounded. Checked before the output file is touched, so bad
// answers never leave a file behind.
#pragma once

#include <cstdint>

#include "generator/GenerationOptions.h"

namespace mirvex {

// Upper bounds of the accepted answers. A 90-cell grid holds at most a few
// hundred of the smallest rooms, and a hundred levels is far beyond any use;
// these keep a document within seconds and a few tens of megabytes.
constexpr double kMaxRoomsLowest = 5;
constexpr double kMaxRoomsHighest = 250;
constexpr std::int32_t kLevelsHighest = 100;

// The label the wizard shows beside the rooms field, used in messages.
inline constexpr const char* kMaxRoomsField = "Max # Rooms/Level (Min=5)";
inline constexpr const char* kLevelsField = "Levels in Dungeon";

// Raises a MirvexError naming the field when MaxRooms or Levels is unusable.
void ValidateOptions(const GenerationOptions& options);

// The number of levels: the leading number of the text, rounded half to even.
// A text without a number gives 0 levels; so does a negative number.
std::int32_t LevelCount(const GenerationOptions& options);

// The whole MaxRooms value chooses the geometry; its whole part bounds the
// number of rooms per level.
double MaxRoomsValue(const GenerationOptions& options);
std::int32_t RoomLimit(const GenerationOptions& options);

}  // namespace mirvex
