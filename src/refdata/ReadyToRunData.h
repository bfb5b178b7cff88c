// The reference data only the ready-to-run key reads: what each room type is
// (built or natural, wet or dry, what it keeps), how each creature lives, what
// each hoard entry is worth and does, and the texts the key is written from.
// The classic key never reads any of it, so a database without these tables
// still makes classic dungeons; ready-to-run generation then refuses with the
// reason the data could not be read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

class Database;

// ---- room tags ---------------------------------------------------------------

// A room's tags as bits: its nature, its water and what it holds.
using RoomTags = std::uint32_t;

// The tag words in bit order; Needs and Holds columns are written with them.
inline constexpr std::string_view kRoomTagNames[] = {
    "built", "natural", "dry",   "wet",    "books",     "food",   "drink", "weapons", "tools",
    "fire",  "beds",    "furniture", "altar", "dead", "prison", "animals", "valuables", "refuse",
    "art",   "magic",   "fungus"};
// The first four are a type's Nature and Water; the rest may stand in Holds.
inline constexpr std::size_t kFirstHoldsTag = 4;

std::optional<RoomTags> RoomTagBit(std::string_view word);

// Which rooms a row fits: every required tag present, every excluded one absent.
struct RoomNeeds {
    RoomTags Required = 0;
    RoomTags Excluded = 0;
    bool Fits(RoomTags room) const { return (room & Required) == Required && (room & Excluded) == 0; }
};

// Reads "built !furniture"; on a word that is no tag, sets problem and gives nullopt.
std::optional<RoomNeeds> ParseNeeds(std::string_view text, std::string& problem);

// ---- the rows ----------------------------------------------------------------

enum class Stocking { Normal, Lair, Empty, Vault };
enum class RoomSize { Any, Small, Large };

struct RoomTraits {
    RoomTags Tags = 0;  // nature, water and holds
    Stocking Stock = Stocking::Normal;
    RoomSize Size = RoomSize::Any;
};

enum class Habitat { Land, Swim, Amphibious, Fly };
enum class Dwelling { Any, Built, Natural };
enum class Mind { Any, Animal, Mindless, Thinking };

struct MonsterLife {
    std::string Plural;
    Habitat Where = Habitat::Land;
    Dwelling Lair = Dwelling::Any;
    std::int32_t GroupMin = 1;
    std::int32_t GroupMax = 4;
    Mind Thinks = Mind::Animal;
    std::optional<std::int32_t> LeaderID;
    std::string LeaderNote;
};

struct Activity {
    Mind ForMind = Mind::Any;
    bool InWater = false;  // only for creatures in water
    std::string Text;
};

enum class TreasureKind { Coins, Gem, Jewellery, Art, Goods, Gear, Potion, Scroll, Magic, Document };
enum class Bulk { Tiny, Small, Large };
enum class ContainerSize { None, Small, Medium, Large };

struct ContainerTrait {
    ContainerSize Size = ContainerSize::None;
    bool Lockable = false;  // shuts with a lock whose key someone else can carry
};

struct HoardDetail {
    TreasureKind Kind = TreasureKind::Goods;
    std::string Plural;
    Bulk Size = Bulk::Small;
    double ListPrice = 0;
    std::string Effect;  // empty for none; "{bonus}" stands for the bonus
    std::string Curse;
};

// A text with the rooms it fits: a look, a hiding place, a special, a value.
struct FittingText {
    std::string Text;
    RoomNeeds Needs;
};

struct TrapFit {
    RoomNeeds Needs;
    std::string KeyLine;
};

enum class HookKind { Key, Prisoner, Rivalry };

struct Hook {
    HookKind Kind = HookKind::Key;
    std::string Text;
};

struct ReadyToRunData {
    // Reads every table of the ready-to-run key. Raises a MirvexError naming
    // the table, row and column of the first thing it cannot use.
    static ReadyToRunData Load(const Database& database);

    std::map<std::int32_t, RoomTraits> Rooms;                      // by Rooms.ID
    std::map<std::int32_t, std::vector<std::string>> Looks;        // by Rooms.ID
    std::map<std::string, RoomNeeds> FeatureFits;                  // by folded feature name
    std::map<std::string, std::vector<FittingText>> FeatureValues;  // by folded feature name
    std::map<std::int32_t, RoomNeeds> ItemFits;                    // by Items.ID
    std::map<std::int32_t, MonsterLife> Monsters;                  // by Monster.ID
    std::map<std::int32_t, std::string> CreatureNames;             // by Monster.ID, for leaders
    std::vector<Activity> Activities;
    std::map<std::string, HoardDetail> Hoard;  // by Hoard.Description
    std::map<std::string, ContainerTrait> Containers;  // by Containers.Description
    std::vector<FittingText> HidingPlaces;
    std::vector<FittingText> Specials;
    std::map<std::string, TrapFit> Traps;  // by folded trap name
    std::vector<Hook> Hooks;
    std::int32_t FeetPerSquare = 10;
};

// The vocabulary of the key's tables, one word list per column, in the order of
// the enumerations above; the database check and the reader share them.
inline constexpr std::string_view kStockingNames[] = {"normal", "lair", "empty", "vault"};
inline constexpr std::string_view kRoomSizeNames[] = {"any", "small", "large"};
inline constexpr std::string_view kHabitatNames[] = {"land", "swim", "amphibious", "fly"};
inline constexpr std::string_view kDwellingNames[] = {"any", "built", "natural"};
inline constexpr std::string_view kMindNames[] = {"any", "animal", "mindless", "thinking"};
inline constexpr std::string_view kTreasureKindNames[] = {"coins", "gem",    "jewellery", "art",
                                                          "goods", "gear",   "potion",    "scroll",
                                                          "magic", "document"};
inline constexpr std::string_view kBulkNames[] = {"tiny", "small", "large"};
inline constexpr std::string_view kContainerSizeNames[] = {"none", "small", "medium", "large"};
inline constexpr std::string_view kYesNoNames[] = {"no", "yes"};
inline constexpr std::string_view kHookKindNames[] = {"key", "prisoner", "rivalry"};

// The placeholders each kind of hook holds, every one exactly once.
std::vector<std::string_view> HookPlaceholders(HookKind kind);

// The tables the reader needs, in the order it reads them.
inline constexpr std::string_view kReadyToRunTables[] = {
    "RoomTraits", "RoomLooks",    "FeatureFit",      "KeyFeatureValues", "ItemFit",
    "MonsterHabitat", "Activities", "HoardDetails", "ContainerTraits",  "HidingPlaces",
    "TrapFit",    "Specials",     "Hooks",           "KeySettings"};

}  // namespace mirvex
