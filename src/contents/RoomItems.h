// What lies about in a room: 1 to 20 distinct items, drawn from the generic
// items and the items linked to the room's type. The document lists them on
// one line under the room's "   Contents:" heading.
#pragma once

#include "contents/RoomContext.h"
#include "model/RoomEntry.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

void WriteRoomItems(RoomContext& room, const RoomType& type, RoomEntry& entry);

}  // namespace mirvex
