/*
 * Passes each level's number, room count and key to WriteRoomKey, with the room-type picker and
 * hoard state kept across levels.
 */
#include "contents/ClassicRoomKey.h"

#include "contents/RoomKey.h"

namespace mirvex {

void ClassicRoomKey::WriteLevelKey(LevelKeyContext& context, Level& level) {
    WriteRoomKey(context.Room, mRoomTypes, mHoard, level.Number,
                 static_cast<std::int32_t>(level.Rooms.size()), level.RoomKey);
}

}  // namespace mirvex
