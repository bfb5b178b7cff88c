// The two small template languages of the room key. A description template
// holds placeholders <ListName> (a word list, letter case ignored) or exactly
// <monster> (one of the chosen monsters); each is replaced by a random item, and
// items may hold placeholders of their own. A feature's tag line holds its own
// placeholder <FeatureName>, replaced by a random value of the feature.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/RandomSource.h"
#include "contents/RoomContext.h"
#include "model/RoomEntry.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

// A random template with every placeholder replaced; raw text, not yet escaped.
std::string RandomRoomDescription(RandomSource& random, const ReferenceData& data,
                                  const std::vector<std::string>& monsters);
// Expands one given template (the part of RandomRoomDescription after the draw).
// A template whose expansion outgrows the limits of refdata/DataLimits.h (a
// word list that names itself, lists that name lists many times over) is
// refused where it outgrows them, as the database check foretells.
std::string ExpandTemplate(std::string text, RandomSource& random, const ReferenceData& data,
                           const std::vector<std::string>& monsters);
std::string ResolveToken(std::string_view token, RandomSource& random, const ReferenceData& data,
                         const std::vector<std::string>& monsters);
// The tag line with a random value in place of its placeholder. The character
// right after the placeholder is dropped and a space put after the value.
std::string FeatureText(std::string_view featureName, std::string_view tagLine, RandomSource& random,
                        const ReferenceData& data);

// The description line and the feature lines of one room, each set in the
// entry as soon as it is made.
void WriteDescriptionAndFeatures(RoomContext& room, RoomEntry& entry);

}  // namespace mirvex
