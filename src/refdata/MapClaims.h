// What a text read inside a room may not claim. On the map every room is a
// rectangle, and its exits are drawn where the halls meet it; a text that names
// the room's door, doorway or entrance, a shape other than the rectangle, or a
// passage outside can be contradicted by the map it is printed under. The
// database check flags such texts, and the ready-to-run key never prints one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirvex {

// The first phrase of the text that makes such a claim ("the door",
// "L-shaped"), as the text spells it; nullopt when it makes none.
std::optional<std::string> MapClaim(std::string_view text);

}  // namespace mirvex
