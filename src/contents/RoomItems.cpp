#include "contents/RoomItems.h"

#include <string>

#include "base/Dice.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

// An item is refused when its text already occurs in the line built so far; an
// empty line holds nothing, not even the empty text.
bool AlreadyListed(const std::string& line, const std::string& item) {
    return !line.empty() && line.find(item) != std::string::npos;
}

const std::string* ItemText(const ReferenceData& data, std::int32_t itemId) {
    const std::string key = std::to_string(itemId);
    return data.ItemNames.Contains(key) ? &data.ItemNames.Item(key) : nullptr;
}

}  // namespace

void WriteRoomItems(RoomContext& room, const RoomType& type) {
    room.Attr.Set(10, false, true);
    room.Doc.InsertText("   Contents:", &room.Attr);
    const std::int32_t wanted = RollDice(room.Random, 20, 1);

    const std::vector<std::int32_t>& generic = room.Data.GenericItemIDs;
    const auto genericCount = static_cast<std::int32_t>(generic.size());
    const auto faces = genericCount + static_cast<std::int32_t>(type.ItemIDs.size());
    const auto idOfFace = [&](std::int32_t roll) {
        return roll <= genericCount ? generic[static_cast<std::size_t>(roll - 1)]
                                    : type.ItemIDs[static_cast<std::size_t>(roll - genericCount - 1)];
    };
    // Whether any face could still add a new text: when none can, the list ends
    // with what it has, instead of drawing for ever.
    const auto anyNewItem = [&](const std::string& line) {
        for (std::int32_t face = 1; face <= faces; ++face) {
            const std::string* text = ItemText(room.Data, idOfFace(face));
            if (text != nullptr && !AlreadyListed(line, *text)) return true;
        }
        return false;
    };

    std::string line;
    std::string item;  // an unknown item ID leaves the previous draw's text in place
    for (std::int32_t n = 0; n < wanted; ++n) {
        if (!anyNewItem(line)) break;
        do {
            const std::int32_t roll = RollDice(room.Random, faces, 1);
            if (roll <= faces) {
                if (const std::string* text = ItemText(room.Data, idOfFace(roll))) item = *text;
            }
        } while (AlreadyListed(line, item));
        line = line.empty() ? item : line + "; " + item;
    }

    room.Attr.Set(8, false, false);
    room.Doc.InsertText("       Items in this room:  " + EscapeRtf(line), &room.Attr);
}

}  // namespace mirvex
