// What lies about in a room: a bold "   Contents:" heading and one small-print
// line of 1 to 20 distinct items, drawn from the generic items and the items
// linked to the room's type.
#pragma once

#include "contents/RoomContext.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

void WriteRoomItems(RoomContext& room, const RoomType& type);

}  // namespace mirvex
