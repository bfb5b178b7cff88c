#include "contents/RoomKey.h"

#include "contents/Encounter.h"
#include "contents/RoomItems.h"
#include "contents/Templates.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

std::string BookmarkName(std::int32_t level, std::int32_t room) {
    return "x" + std::to_string(level) + "_" + std::to_string(room);
}

void WriteRoomContents(RoomContext& room, std::int32_t type) {
    WriteDescriptionAndFeatures(room);
    room.Doc.InsertParagraph();
    WriteRoomItems(room, room.Data.RoomTypes[static_cast<std::size_t>(type - 1)]);
}

void WriteRoomKey(RoomContext& room, RoomTypePicker& picker, HoardState& hoard, std::int32_t level,
                  std::int32_t roomCount) {
    picker.ResetRoomTypeCounts();
    room.CurrentLevel = level;
    for (std::int32_t number = 1; number <= roomCount; ++number) {
        const std::string bookmark = BookmarkName(level, number);
        const std::int32_t type = picker.PickRoomType(room.Random);
        room.Attr.Set(12, false, true);
        // The bookmark words are the system's own RTF; only the type's name is escaped.
        room.Doc.InsertText("Room # {\\*\\bkmkstart " + bookmark + "}" + std::to_string(number) +
                                "{\\*\\bkmkend " + bookmark + "} - " +
                                EscapeRtf(room.Data.RoomTypes[static_cast<std::size_t>(type - 1)].Description),
                            &room.Attr);
        WriteRoomContents(room, type);
        room.RoomHasEncounter = false;
        room.Doc.InsertParagraph();
        WriteEncounter(room);
        WriteHoard(room, hoard);
        room.Doc.InsertParagraph();
    }
}

}  // namespace mirvex
