/*
 * Reads the ready-to-run tables into one ReadyToRunData, table by table in a fixed order, turning
 * each row's words into enumeration values and tag bits. Word maps a column's text onto an index
 * of a vocabulary array. Needs and ParseNeeds turn a space-separated tag list into required and
 * excluded bits through RoomTagBit. Unique refuses a second row with the same key before it is
 * stored. Every refusal goes through the query's FailAt, so the first unusable value ends the load
 * with its table, row and column named.
 */
#include "refdata/ReadyToRunData.h"

#include <iterator>

#include "base/Error.h"
#include "refdata/Database.h"
#include "refdata/KeyedCollection.h"
#include "refdata/Statements.h"

namespace mirvex {

namespace {

// The position of a word in a column's vocabulary (letter case aside); a word
// outside it is refused, naming the words that would do.
template <std::size_t N>
std::size_t Word(const Query& rows, std::string_view column, const std::string_view (&words)[N]) {
    // The text is folded before comparing and every vocabulary array is written in small letters,
    // so "Wet" and "WET" both match "wet"; the index returned is the enumeration value, since the
    // arrays follow the enumerations' order.
    const std::string value = FoldCase(rows.Text(column));
    for (std::size_t i = 0; i < N; ++i) {
        if (value == words[i]) return i;
    }
    std::string allowed;
    // Builds the choices in the form "normal, lair, empty or vault"; with two words it reads "dry
    // or wet".
    for (std::size_t i = 0; i < N; ++i) allowed += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(words[i]);
    rows.FailAt(column, "\"" + rows.Text(column) + "\" is none of " + allowed, ErrorNumber::InvalidArgument);
}

RoomNeeds Needs(const Query& rows, std::string_view column) {
    std::string problem;
    // ParseNeeds reports the bad word through problem, which becomes the message of the row's
    // failure.
    const std::optional<RoomNeeds> needs = ParseNeeds(rows.Text(column), problem);
    if (!needs) rows.FailAt(column, problem, ErrorNumber::InvalidArgument);
    return *needs;
}

// Each key names one row of a table only once.
template <typename Map, typename Key>
void Unique(const Query& rows, std::string_view column, const Map& map, const Key& key) {
    // Checked before the row is stored, against the map filled by earlier rows; where the map is
    // keyed by folded names the caller passes a folded key, so two rows differing only in letter
    // case count as the same.
    if (map.count(key) != 0) {
        rows.FailAt(column, "an earlier row names the same " + std::string(column) + "; keep one",
                    ErrorNumber::DuplicateKey);
    }
}

}  // namespace

std::optional<RoomTags> RoomTagBit(std::string_view word) {
    const std::string folded = FoldCase(word);
    // A tag's index in kRoomTagNames is its bit: "wet", index 3, gives 1 << 3 = 8; the 21 names
    // fit within the 32 bits of RoomTags.
    for (std::size_t i = 0; i < std::size(kRoomTagNames); ++i) {
        if (folded == kRoomTagNames[i]) return RoomTags{1} << i;
    }
    return std::nullopt;
}

std::optional<RoomNeeds> ParseNeeds(std::string_view text, std::string& problem) {
    RoomNeeds needs;
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of spaces are skipped, so words may be separated by any number of spaces; other
        // white space does not separate words.
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        // A leading "!" moves the tag to Excluded: "built !furniture" gives Required 1 (bit 0) and
        // Excluded 2048 (bit 11).
        const bool excluded = word.front() == '!';
        if (excluded) word.remove_prefix(1);
        const std::optional<RoomTags> bit = RoomTagBit(word);
        if (!bit) {
            problem = "\"" + std::string(word) + "\" is no room tag; the tags are built, natural, dry, wet and "
                      "those of RoomTraits.Holds";
            return std::nullopt;
        }
        (excluded ? needs.Excluded : needs.Required) |= *bit;
        at = end;
    }
    return needs;
}

std::vector<std::string_view> HookPlaceholders(HookKind kind) {
    switch (kind) {
        case HookKind::Key:
        case HookKind::Prisoner:
            // Load checks that each placeholder listed here occurs in a hook's text; Key and
            // Prisoner hooks share one set.
            return {"{first}", "{first_room}", "{place_room}"};
        case HookKind::Rivalry:
            return {"{first}", "{first_room}", "{second}", "{second_room}"};
    }
    return {};
}

ReadyToRunData ReadyToRunData::Load(const Database& database) {
    ReadyToRunData data;
    {
        // Each row's Tags come from one Nature word, one Water word and the Holds tags, so every
        // room carries exactly one of built and natural and exactly one of dry and wet.
        Query rows(database, sql::kRoomTraits, "RoomTraits");
        rows.RequireColumns({"RoomID", "Nature", "Water", "Holds", "Stocking", "Size"});
        while (rows.Next()) {
            const std::int32_t room = rows.Int32("RoomID");
            Unique(rows, "RoomID", data.Rooms, room);
            RoomTraits traits;
            static constexpr std::string_view kNatures[] = {"built", "natural"};
            static constexpr std::string_view kWaters[] = {"dry", "wet"};
            // RoomTagBit cannot fail here: every word of kNatures and kWaters is in kRoomTagNames.
            traits.Tags |= *RoomTagBit(kNatures[Word(rows, "Nature", kNatures)]);
            traits.Tags |= *RoomTagBit(kWaters[Word(rows, "Water", kWaters)]);
            const RoomNeeds holds = Needs(rows, "Holds");
            // (1 << 4) - 1 is 15, the bits of built, natural, dry and wet; Holds may name none of
            // those and no excluded tag, so "wet books" or "!books" is refused.
            if (holds.Excluded != 0 || (holds.Required & ((RoomTags{1} << kFirstHoldsTag) - 1)) != 0) {
                rows.FailAt("Holds", "holds only the tags of what a room keeps (books, food, ...)",
                            ErrorNumber::InvalidArgument);
            }
            traits.Tags |= holds.Required;
            traits.Stock = static_cast<Stocking>(Word(rows, "Stocking", kStockingNames));
            traits.Size = static_cast<RoomSize>(Word(rows, "Size", kRoomSizeNames));
            data.Rooms.emplace(room, traits);
        }
    }
    {
        // A room may have any number of looks, so there is no Unique check; rows are appended in
        // query order.
        Query rows(database, sql::kRoomLooks, "RoomLooks");
        rows.RequireColumns({"RoomID", "Text"});
        while (rows.Next()) data.Looks[rows.Int32("RoomID")].push_back(rows.Text("Text"));
    }
    {
        Query rows(database, sql::kFeatureFit, "FeatureFit");
        rows.RequireColumns({"FeatureName", "Needs"});
        while (rows.Next()) {
            // Feature names are stored folded, so rows that differ only in letter case name the
            // same feature and the second is refused.
            const std::string name = FoldCase(rows.Text("FeatureName"));
            Unique(rows, "FeatureName", data.FeatureFits, name);
            data.FeatureFits.emplace(name, Needs(rows, "Needs"));
        }
    }
    {
        Query rows(database, sql::kKeyFeatureValues, "KeyFeatureValues");
        rows.RequireColumns({"FeatureName", "Name", "Needs"});
        while (rows.Next()) {
            // Values gather under the folded feature name without a uniqueness check; many rows
            // may give one feature's values.
            data.FeatureValues[FoldCase(rows.Text("FeatureName"))].push_back(
                FittingText{rows.Text("Name"), Needs(rows, "Needs")});
        }
    }
    {
        Query rows(database, sql::kItemFit, "ItemFit");
        rows.RequireColumns({"ItemID", "Needs"});
        while (rows.Next()) {
            const std::int32_t item = rows.Int32("ItemID");
            Unique(rows, "ItemID", data.ItemFits, item);
            data.ItemFits.emplace(item, Needs(rows, "Needs"));
        }
    }
    {
        Query rows(database, sql::kMonsterHabitat, "MonsterHabitat");
        rows.RequireColumns({"MonsterID", "Plural", "Habitat", "Dwelling", "GroupMin", "GroupMax", "Mind",
                             "LeaderID", "LeaderNote"});
        while (rows.Next()) {
            const std::int32_t monster = rows.Int32("MonsterID");
            Unique(rows, "MonsterID", data.Monsters, monster);
            MonsterLife life;
            life.Plural = rows.Text("Plural");
            life.Where = static_cast<Habitat>(Word(rows, "Habitat", kHabitatNames));
            life.Lair = static_cast<Dwelling>(Word(rows, "Dwelling", kDwellingNames));
            life.GroupMin = rows.Int32("GroupMin");
            life.GroupMax = rows.Int32("GroupMax");
            // GroupMin 2 with GroupMax 6 passes; 0 to 4, 5 to 3 and 1 to 21 are refused.
            if (life.GroupMin < 1 || life.GroupMax < life.GroupMin || life.GroupMax > 20) {
                rows.FailAt("GroupMax", "a group runs from GroupMin to GroupMax, within 1 to 20",
                            ErrorNumber::InvalidArgument);
            }
            life.Thinks = static_cast<Mind>(Word(rows, "Mind", kMindNames));
            // kMindNames begins with "any" for the Activities table, where it fits every creature;
            // a creature itself must have a definite mind.
            if (life.Thinks == Mind::Any) {
                rows.FailAt("Mind", "a creature's mind is animal, mindless or thinking", ErrorNumber::InvalidArgument);
            }
            // LeaderID and LeaderNote may be Null; a missing note becomes the empty string.
            life.LeaderID = rows.OptionalInt32("LeaderID");
            life.LeaderNote = rows.OptionalText("LeaderNote").value_or("");
            data.Monsters.emplace(monster, std::move(life));
        }
    }
    {
        Query rows(database, sql::kCreatureNames, "Monster");
        rows.RequireColumns({"ID", "Creature"});
        while (rows.Next()) data.CreatureNames.emplace(rows.Int32("ID"), rows.Text("Creature"));
    }
    {
        Query rows(database, sql::kActivities, "Activities");
        rows.RequireColumns({"Mind", "Water", "Text"});
        while (rows.Next()) {
            // Here the Water column has its own vocabulary: "wet" marks an activity only for
            // creatures in water, "any" one for all.
            static constexpr std::string_view kWaters[] = {"any", "wet"};
            data.Activities.push_back(Activity{static_cast<Mind>(Word(rows, "Mind", kMindNames)),
                                               Word(rows, "Water", kWaters) == 1, rows.Text("Text")});
        }
    }
    {
        Query rows(database, sql::kHoardDetails, "HoardDetails");
        rows.RequireColumns({"Description", "Kind", "Plural", "Bulk", "ListPrice", "Effect", "Curse"});
        while (rows.Next()) {
            const std::string description = rows.Text("Description");
            // Hoard and Containers are keyed by the description exactly as written, so letter case
            // matters there, unlike for features and traps.
            Unique(rows, "Description", data.Hoard, description);
            HoardDetail detail;
            detail.Kind = static_cast<TreasureKind>(Word(rows, "Kind", kTreasureKindNames));
            detail.Plural = rows.Text("Plural");
            detail.Size = static_cast<Bulk>(Word(rows, "Bulk", kBulkNames));
            detail.ListPrice = rows.Number("ListPrice");
            detail.Effect = rows.OptionalText("Effect").value_or("");
            detail.Curse = rows.OptionalText("Curse").value_or("");
            data.Hoard.emplace(description, std::move(detail));
        }
    }
    {
        Query rows(database, sql::kContainerTraits, "ContainerTraits");
        rows.RequireColumns({"Description", "Size", "Lockable"});
        while (rows.Next()) {
            const std::string description = rows.Text("Description");
            Unique(rows, "Description", data.Containers, description);
            data.Containers.emplace(description,
                                    ContainerTrait{static_cast<ContainerSize>(Word(rows, "Size", kContainerSizeNames)),
                                                   Word(rows, "Lockable", kYesNoNames) == 1});
        }
    }
    {
        Query rows(database, sql::kHidingPlaces, "HidingPlaces");
        rows.RequireColumns({"Text", "Needs"});
        while (rows.Next()) data.HidingPlaces.push_back(FittingText{rows.Text("Text"), Needs(rows, "Needs")});
    }
    {
        Query rows(database, sql::kTrapFit, "TrapFit");
        rows.RequireColumns({"TrapName", "Needs", "KeyLine"});
        while (rows.Next()) {
            const std::string name = FoldCase(rows.Text("TrapName"));
            Unique(rows, "TrapName", data.Traps, name);
            data.Traps.emplace(name, TrapFit{Needs(rows, "Needs"), rows.Text("KeyLine")});
        }
    }
    {
        Query rows(database, sql::kSpecials, "Specials");
        rows.RequireColumns({"Text", "Needs"});
        while (rows.Next()) data.Specials.push_back(FittingText{rows.Text("Text"), Needs(rows, "Needs")});
    }
    {
        Query rows(database, sql::kHooks, "Hooks");
        rows.RequireColumns({"Kind", "Text"});
        while (rows.Next()) {
            const auto kind = static_cast<HookKind>(Word(rows, "Kind", kHookKindNames));
            const std::string text = rows.Text("Text");
            // Every placeholder the kind needs must appear somewhere in the text; the first
            // missing one is named in the refusal.
            for (const std::string_view placeholder : HookPlaceholders(kind)) {
                if (text.find(placeholder) == std::string::npos) {
                    rows.FailAt("Text", "a hook of kind " + std::string(kHookKindNames[static_cast<int>(kind)]) +
                                            " needs " + std::string(placeholder),
                                ErrorNumber::InvalidArgument);
                }
            }
            data.Hooks.push_back(Hook{kind, text});
        }
    }
    {
        Query rows(database, sql::kKeySettings, "KeySettings");
        rows.RequireColumns({"Name", "Value"});
        while (rows.Next()) {
            // Only the row named FeetPerSquare (letter case aside) is read and other settings are
            // skipped; a later matching row overrides an earlier one, and without any
            // FeetPerSquare keeps its default of 10.
            if (FoldCase(rows.Text("Name")) != "feetpersquare") continue;
            const std::int32_t feet = rows.Int32("Value");
            if (feet < 1 || feet > 100) {
                rows.FailAt("Value", "feet a square runs from 1 to 100", ErrorNumber::InvalidArgument);
            }
            data.FeetPerSquare = feet;
        }
    }
    return data;
}

}  // namespace mirvex
