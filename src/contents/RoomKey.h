// The room key of a level: one entry per room, in room-number order. Each opens
// with a bold heading that carries the room number inside a bookmark named
// x<level>_<room>, so a word processor can jump to it, and the room's type; then
// its description and features, contents, encounter and hoard.
#pragma once

#include <cstdint>
#include <string>

#include "contents/RoomContext.h"
#include "contents/RoomTypePicker.h"
#include "contents/Treasure.h"

namespace mirvex {

std::string BookmarkName(std::int32_t level, std::int32_t room);

void WriteRoomContents(RoomContext& room, std::int32_t type);

// Writes the entries of rooms 1 to roomCount. The room-type counts start again
// for every level. An error ends the room key where it happened.
void WriteRoomKey(RoomContext& room, RoomTypePicker& picker, HoardState& hoard, std::int32_t level,
                  std::int32_t roomCount);

}  // namespace mirvex
