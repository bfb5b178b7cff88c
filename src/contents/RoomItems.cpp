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

    // The die's faces: the generic items, then the room type's own; a face
    // whose item ID names no item has no text. Looked up once per room, not once
    // per draw and check.
    const std::vector<std::int32_t>& generic = room.Data.GenericItemIDs;
    std::vector<const std::string*> faceTexts;
    faceTexts.reserve(generic.size() + type.ItemIDs.size());
    for (const std::int32_t id : generic) faceTexts.push_back(ItemText(room.Data, id));
    for (const std::int32_t id : type.ItemIDs) faceTexts.push_back(ItemText(room.Data, id));
    const auto faces = static_cast<std::int32_t>(faceTexts.size());
    // Whether any face could still add a new text: when none can, the list ends
    // with what it has, instead of drawing for ever.
    const auto anyNewItem = [&](const std::string& line) {
        for (const std::string* text : faceTexts) {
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
                if (const std::string* text = faceTexts[static_cast<std::size_t>(roll - 1)]) item = *text;
            }
        } while (AlreadyListed(line, item));
        line = line.empty() ? item : line + "; " + item;
    }

    room.Attr.Set(8, false, false);
    room.Doc.InsertText("       Items in this room:  " + EscapeRtf(line), &room.Attr);
}

}  // namespace mirvex
