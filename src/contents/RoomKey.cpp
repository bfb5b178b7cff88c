/*
 * Builds a level's room entries one room at a time. For each room, the picker chooses a type, then
 * the description, features and items are written, then the encounter and then the hoard. The
 * hoard step reads the encounter flag held in the room context.
 */
#include "contents/RoomKey.h"

#include "contents/Encounter.h"
#include "contents/RoomItems.h"
#include "contents/Templates.h"

namespace mirvex {

// Level 2, room 5 gives "x2_5".
std::string BookmarkName(std::int32_t level, std::int32_t room) {
    return "x" + std::to_string(level) + "_" + std::to_string(room);
}

void WriteRoomContents(RoomContext& room, std::int32_t type, RoomEntry& entry) {
    WriteDescriptionAndFeatures(room, entry);
    WriteRoomItems(room, room.Data.RoomTypes[static_cast<std::size_t>(type - 1)], entry);
}

void WriteRoomKey(RoomContext& room, RoomTypePicker& picker, HoardState& hoard, std::int32_t level,
                  std::int32_t roomCount, std::vector<RoomEntry>& key) {
    picker.ResetRoomTypeCounts();
    room.CurrentLevel = level;
    for (std::int32_t number = 1; number <= roomCount; ++number) {
        const std::int32_t type = picker.PickRoomType(room.Random);
        RoomEntry& entry = key.emplace_back();
        entry.Number = number;
        entry.Type = room.Data.RoomTypes[static_cast<std::size_t>(type - 1)].Description;
        entry.Bookmark = BookmarkName(level, number);
        WriteRoomContents(room, type, entry);
        // The flag is cleared before the encounter step, so the hoard step never sees the previous
        // room's flag.
        room.RoomHasEncounter = false;
        WriteEncounter(room, entry);
        WriteHoard(room, hoard, entry);
    }
}

}  // namespace mirvex
