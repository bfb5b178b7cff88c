#include "contents/RoomItems.h"

#include <optional>
#include <string>
#include <vector>

#include "base/Dice.h"
#include "contents/UsedText.h"

namespace mirvex {

namespace {

// The die's faces: the generic items, then the room type's own; a face whose
// item ID names no item has no text. A room rolls a dozen or so of its
// eighty-odd faces, so each face's text is looked up when first asked for.
class ItemFaces {
  public:
    ItemFaces(const ReferenceData& data, const RoomType& type)
        : mData(data),
          mGeneric(data.GenericItemIDs),
          mOwn(type.ItemIDs),
          mTexts(mGeneric.size() + mOwn.size()) {}

    std::int32_t Count() const { return static_cast<std::int32_t>(mTexts.size()); }

    // Face 1 to Count.
    const std::string* Text(std::int32_t face) {
        const auto index = static_cast<std::size_t>(face - 1);
        std::optional<const std::string*>& text = mTexts[index];
        if (!text) {
            const std::int32_t id =
                index < mGeneric.size() ? mGeneric[index] : mOwn[index - mGeneric.size()];
            text = mData.ItemNames.Find(std::to_string(id));
        }
        return *text;
    }

  private:
    const ReferenceData& mData;
    const std::vector<std::int32_t>& mGeneric;
    const std::vector<std::int32_t>& mOwn;
    std::vector<std::optional<const std::string*>> mTexts;  // empty until looked up
};

}  // namespace

void WriteRoomItems(RoomContext& room, const RoomType& type, RoomEntry& entry) {
    const std::int32_t wanted = RollDice(room.Random, 20, 1);

    ItemFaces faces(room.Data, type);
    // Whether any face could still add a new text: when none can, the list ends
    // with what it has, instead of drawing for ever.
    const auto anyNewItem = [&](const std::string& line) {
        for (std::int32_t face = 1; face <= faces.Count(); ++face) {
            const std::string* text = faces.Text(face);
            if (text != nullptr && !AlreadyUsed(line, *text)) return true;
        }
        return false;
    };

    // The items as the document joins them; what is used is looked for in it.
    std::string line;
    std::vector<std::string> items;
    std::string item;  // an unknown item ID leaves the previous draw's text in place
    for (std::int32_t n = 0; n < wanted; ++n) {
        if (!anyNewItem(line)) break;
        do {
            const std::int32_t roll = RollDice(room.Random, faces.Count(), 1);
            if (roll >= 1 && roll <= faces.Count()) {
                if (const std::string* text = faces.Text(roll)) item = *text;
            }
        } while (AlreadyUsed(line, item));
        line = line.empty() ? item : line + "; " + item;
        // An empty text is taken only while nothing is listed, and lists nothing.
        if (!item.empty()) items.push_back(item);
    }
    entry.Items = std::move(items);
}

}  // namespace mirvex
