// The room key of a level: one entry per room, in room-number order. Each opens
// with a heading that carries the room number inside a bookmark named
// x<level>_<room>, so a word processor can jump to it, and the room's type;
// then its description and features, contents, encounter and hoard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contents/RoomContext.h"
#include "contents/RoomTypePicker.h"
#include "contents/Treasure.h"
#include "model/RoomEntry.h"

namespace mirvex {

std::string BookmarkName(std::int32_t level, std::int32_t room);

// The description, features and items of a room of the given type (from 1).
void WriteRoomContents(RoomContext& room, std::int32_t type, RoomEntry& entry);

// Makes the entries of rooms 1 to roomCount into key. The room-type counts
// start again for every level. An error ends the room key where it happened:
// the entry being made stays, incomplete, and the error is passed on.
void WriteRoomKey(RoomContext& room, RoomTypePicker& picker, HoardState& hoard, std::int32_t level,
                  std::int32_t roomCount, std::vector<RoomEntry>& key);

}  // namespace mirvex
