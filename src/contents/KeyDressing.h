// The words of a ready-to-run room: what the party sees on entering, its
// features and items, a special feature, where hidden treasure lies and what
// the monsters are doing. Every text fits the room (a natural cave has no
// furniture, a trap of books only where books are kept), none claims what the
// map may lack, and none repeats itself: no sentence twice on a level, a
// feature sentence at most five times in a dungeon, and where a choice is left,
// the text used least so far.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "refdata/ReadyToRunData.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

// How often each text has been used, in the dungeon and on the level.
class KeyUsage {
  public:
    void BeginDungeon() { mDungeon.clear(), mLevel.clear(); }
    void BeginLevel() { mLevel.clear(); }
    int InDungeon(const std::string& text) const { return Count(mDungeon, text); }
    int OnLevel(const std::string& text) const { return Count(mLevel, text); }
    void Use(const std::string& text) {
        ++mDungeon[text];
        ++mLevel[text];
    }

  private:
    static int Count(const std::unordered_map<std::string, int>& counts, const std::string& text) {
        const auto found = counts.find(text);
        return found == counts.end() ? 0 : found->second;
    }
    // Only looked up, never walked: their order decides nothing.
    std::unordered_map<std::string, int> mDungeon;
    std::unordered_map<std::string, int> mLevel;
};

// A feature sentence appears at most this often in a dungeon.
inline constexpr int kMostFeatureUses = 5;

// The texts the key dresses rooms with, read out of the data once a run: every
// feature sentence already made, and only the texts that claim nothing the map
// may lack.
struct DressingTables {
    struct Feature {
        std::int32_t Chance = 0;
        RoomNeeds Needs;
        std::vector<FittingText> Sentences;
    };
    std::vector<Feature> Features;
    std::map<std::int32_t, std::vector<std::string>> Looks;  // by Rooms.ID
    std::vector<FittingText> Specials;
    std::vector<FittingText> HidingPlaces;
    std::vector<Activity> Activities;
    // The items a room may list, by ID: none that claims what the map may lack
    // or is itself a door. One that speaks of standing water fits wet rooms only.
    struct Item {
        std::string Text;
        bool WetOnly = false;
    };
    std::map<std::int32_t, Item> Items;

    static DressingTables From(const ReferenceData& data, const ReadyToRunData& key);
};

struct RoomDressingInput {
    RandomSource& Random;
    const ReferenceData& Data;
    const ReadyToRunData& Key;
    const DressingTables& Tables;
    KeyUsage& Usage;
};

// What the party sees: the type's look, then perhaps a description whose
// monster, if it names one, is among nearbyMonsters (those living in the room or
// one it opens into).
std::string RoomDescription(RoomDressingInput& in, std::int32_t roomTypeId, RoomTags room,
                            const std::vector<std::string>& nearbyMonsters);

// Up to `wanted` feature sentences that fit the room.
std::vector<std::string> RoomFeatures(RoomDressingInput& in, RoomTags room, int wanted);

// `wanted` items: at least two of the type's own where it has them, the rest
// generic items that fit the room.
std::vector<std::string> RoomItemList(RoomDressingInput& in, const RoomType& type, RoomTags room, int wanted);

// A special feature that fits, empty when none is left.
std::string RoomSpecial(RoomDressingInput& in, RoomTags room);

// Where hidden treasure lies, empty when nothing fits.
std::string HidingPlace(RoomDressingInput& in, RoomTags room);

// What a group of monsters of that mind is doing; in water when inWater.
std::string GroupActivity(RoomDressingInput& in, Mind mind, bool inWater);

// The tag line with the value in place of the placeholder and the character
// after it, and a space after the value: how every feature sentence is made.
std::string FillTagLine(const std::string& featureName, const std::string& tagLine, const std::string& value);

}  // namespace mirvex
