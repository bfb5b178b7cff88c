/*
 * Turns the reference and ready-to-run data into DressingTables once, then draws each part of a
 * room's words from those tables. Building the tables drops every text that MapClaim flags, every
 * item whose last word is door or doors, and repeated feature sentences. Every draw goes through a
 * shared KeyUsage: each text picked is recorded with Use, and later draws prefer the texts with
 * the fewest uses. Those counts carry across rooms and calls until the caller clears them with
 * BeginLevel or BeginDungeon. Whether a text fits is judged by the room's tag bits, checked
 * against the text's RoomNeeds and against the wet tag.
 */
#include "contents/KeyDressing.h"

#include "base/Error.h"
#include "base/TextLength.h"
#include "contents/KeyDraws.h"
#include "contents/Templates.h"
#include "contents/UsedText.h"
#include "refdata/KeyedCollection.h"
#include "refdata/MapClaims.h"

namespace mirvex {

namespace {

// Draws for a description before the room keeps its look alone.
constexpr int kDescriptionDraws = 8;

// Level uses weigh far more than dungeon uses: a text is repeated on a level
// only when every other has been used there too.
int Uses(const KeyUsage& usage, const std::string& text) {
    // For example, a text used once on this level and three times in the dungeon scores 100003,
    // while one unused on the level but used 40 times elsewhere scores 40 and is preferred.
    return usage.OnLevel(text) * 100000 + usage.InDungeon(text);
}

// Keeps the texts in their order, less those MapClaim flags; the RoomNeeds of each text go with it
// unchanged.
std::vector<FittingText> ClaimFree(const std::vector<FittingText>& texts) {
    std::vector<FittingText> kept;
    for (const FittingText& text : texts) {
        if (!MapClaim(text.Text)) kept.push_back(text);
    }
    return kept;
}

// Words that put water a creature could swim in into a room.
bool SpeaksOfStandingWater(const std::string& text) {
    // A plain substring search with case as written, so a word inside a longer word also counts.
    for (const char* word : {"flood", "pool", "stagnant", "ankle-deep", "knee-deep", "waist-deep", "standing water"}) {
        if (text.find(word) != std::string::npos) return true;
    }
    return false;
}

// An item that is itself a door would read as one of the room's exits.
bool IsADoor(const std::string& item) {
    // Only the last word, after the final space, is compared, or the whole item when it has no
    // space: "iron door" and "double doors" count, "doorway" and "door knocker" do not.
    const std::size_t last = item.find_last_of(' ');
    const std::string word = item.substr(last == std::string::npos ? 0 : last + 1);
    return word == "door" || word == "doors";
}

// Of the texts that fit the room, one used least; empty when none fits.
std::string LeastUsedFitting(RoomDressingInput& in, const std::vector<FittingText>& texts, RoomTags room) {
    // Only texts whose needs fit the room compete; among them the lowest Uses score wins, so the
    // level count decides before the dungeon count.
    const std::size_t pick = PickLeastUsed(
        in.Random, texts.size(), [&](std::size_t i) { return texts[i].Needs.Fits(room); },
        [&](std::size_t i) { return Uses(in.Usage, texts[i].Text); });
    // PickLeastUsed returns the count itself when no candidate was allowed.
    if (pick == texts.size()) return {};
    in.Usage.Use(texts[pick].Text);
    return texts[pick].Text;
}

}  // namespace

std::string FillTagLine(const std::string& featureName, const std::string& tagLine, const std::string& value) {
    // The placeholder is the feature's name in angle brackets, matched as written; only its first
    // occurrence is replaced.
    const std::string placeholder = "<" + featureName + ">";
    const std::size_t at = tagLine.find(placeholder);
    // A tag line without the placeholder gives an empty sentence, which the add step in From
    // skips.
    if (at == std::string::npos) return {};
    const std::string_view rest = std::string_view(tagLine).substr(at + placeholder.size());
    // The result is the text before the placeholder, the value, a space, and whatever follows the
    // placeholder less its first character.
    return tagLine.substr(0, at) + value + " " + std::string(DropFirstCharacter(rest));
}

DressingTables DressingTables::From(const ReferenceData& data, const ReadyToRunData& key) {
    DressingTables tables;
    for (const FeatureDef& feature : data.FeatureDefs) {
        // Every feature definition gets an entry, even one that ends up with no sentences;
        // RoomFeatures gives such an entry weight 0.
        Feature& made = tables.Features.emplace_back();
        made.Chance = feature.Chance;
        const std::string folded = FoldCase(feature.FeatureName);
        // The key's room needs for a whole feature are looked up by the case-folded name, while
        // the reference value list below is looked up by the name as written.
        if (const auto fit = key.FeatureFits.find(folded); fit != key.FeatureFits.end()) made.Needs = fit->second;
        const auto add = [&](const std::string& value, RoomNeeds needs) {
            const std::string sentence = FillTagLine(feature.FeatureName, feature.TagLine, value);
            if (sentence.empty() || MapClaim(sentence)) return;
            // A sentence already made is not added twice; the first copy keeps its place in the
            // list.
            for (FittingText& other : made.Sentences) {
                if (other.Text != sentence) continue;
                // A key row that repeats an older value narrows the rooms it fits.
                if (needs.Required != 0 || needs.Excluded != 0) other.Needs = needs;
                return;
            }
            made.Sentences.push_back(FittingText{sentence, needs});
        };
        if (const auto* values = data.FeatureValueLists.Find(feature.FeatureName)) {
            // Reference values come first and fit every room; key values come after them, so a key
            // row that gives the same sentence with needs replaces the needs of the reference one.
            for (const std::string& value : *values) add(value, RoomNeeds{});
        }
        if (const auto more = key.FeatureValues.find(folded); more != key.FeatureValues.end()) {
            for (const FittingText& value : more->second) add(value.Text, value.Needs);
        }
    }
    for (const auto& [room, looks] : key.Looks) {
        for (const std::string& look : looks) {
            if (!MapClaim(look)) tables.Looks[room].push_back(look);
        }
    }
    // Items are keyed by ID, and emplace keeps the first entry, so an ID listed both as generic
    // and under a room type, or under several types, is made once.
    const auto addItem = [&](std::int32_t id) {
        const std::string* text = data.ItemNames.Find(std::to_string(id));
        if (text == nullptr || text->empty() || MapClaim(*text) || IsADoor(*text)) return;
        tables.Items.emplace(id, Item{*text, SpeaksOfStandingWater(*text)});
    };
    for (const std::int32_t id : data.GenericItemIDs) addItem(id);
    for (const RoomType& type : data.RoomTypes) {
        for (const std::int32_t id : type.ItemIDs) addItem(id);
    }
    tables.Specials = ClaimFree(key.Specials);
    tables.HidingPlaces = ClaimFree(key.HidingPlaces);
    for (const Activity& activity : key.Activities) {
        if (!MapClaim(activity.Text)) tables.Activities.push_back(activity);
    }
    return tables;
}

std::string RoomDescription(RoomDressingInput& in, std::int32_t roomTypeId, RoomTags room,
                            const std::vector<std::string>& nearbyMonsters) {
    std::string description;
    // The type's look is drawn least-used with every look allowed, and the pick is recorded at
    // once, so the next room of this type leans to another look.
    if (const auto looks = in.Tables.Looks.find(roomTypeId); looks != in.Tables.Looks.end()) {
        const std::vector<std::string>& texts = looks->second;
        const std::size_t pick = PickLeastUsed(
            in.Random, texts.size(), [](std::size_t) { return true; },
            [&](std::size_t i) { return Uses(in.Usage, texts[i]); });
        description = texts[pick];
        in.Usage.Use(description);
    }
    // Half the rooms add a line of atmosphere, the rooms without a look always.
    if (!description.empty() && !Chance(in.Random, 0.5)) return description;
    const std::vector<std::string>& templates = in.Data.DescTemplates;
    // With no templates, the look is returned alone, and it may be empty.
    if (templates.empty()) return description;
    // Up to kDescriptionDraws templates are drawn uniformly, repeats possible; a template that
    // fails any check is passed over for the next draw, and after eight failures the look is
    // returned alone.
    for (int draw = 0; draw < kDescriptionDraws; ++draw) {
        const std::string& chosen = templates[PickIndex(in.Random, templates.size())];
        // A creature named must live in the room or next door.
        if (nearbyMonsters.empty() && chosen.find("<monster>") != std::string::npos) continue;
        std::string expanded;
        // A template that ExpandTemplate cannot expand throws MirvexError, which only costs this
        // draw.
        try {
            expanded = ExpandTemplate(chosen, in.Random, in.Data, nearbyMonsters);
        } catch (const MirvexError&) {
            continue;
        }
        // An expansion already used anywhere on this level is refused outright rather than
        // weighed, unlike the look.
        if (expanded.empty() || MapClaim(expanded) || in.Usage.OnLevel(expanded) > 0) continue;
        // Standing water belongs where the room has some.
        if ((room & *RoomTagBit("wet")) == 0 && SpeaksOfStandingWater(expanded)) continue;
        in.Usage.Use(expanded);
        // The look and the added line are joined with one space; without a look, the line stands
        // alone.
        return description.empty() ? expanded : description + " " + expanded;
    }
    return description;
}

std::vector<std::string> RoomFeatures(RoomDressingInput& in, RoomTags room, int wanted) {
    std::vector<std::string> sentences;
    // taken marks the features already used in this room, so each feature gives at most one
    // sentence per room.
    std::vector<bool> taken(in.Tables.Features.size(), false);
    // A sentence is usable when it fits the room, is unused on this level, and has been used in
    // the dungeon fewer than kMostFeatureUses times.
    const auto allowed = [&](const FittingText& sentence) {
        return sentence.Needs.Fits(room) && in.Usage.OnLevel(sentence.Text) == 0 &&
               in.Usage.InDungeon(sentence.Text) < kMostFeatureUses;
    };
    for (int n = 0; n < wanted; ++n) {
        // The weights are rebuilt each round, since the last pick changed both taken and the usage
        // counts.
        std::vector<double> weights(in.Tables.Features.size(), 0.0);
        for (std::size_t f = 0; f < weights.size(); ++f) {
            const DressingTables::Feature& feature = in.Tables.Features[f];
            // A feature competes, with its Chance as weight, only when it is untaken, fits the
            // room, has a positive Chance and has at least one usable sentence.
            if (taken[f] || !feature.Needs.Fits(room) || feature.Chance <= 0) continue;
            for (const FittingText& sentence : feature.Sentences) {
                if (allowed(sentence)) {
                    weights[f] = feature.Chance;
                    break;
                }
            }
        }
        const std::size_t f = PickWeighted(in.Random, weights);
        // When no feature can give a sentence, the list ends short of wanted.
        if (f == weights.size()) break;
        taken[f] = true;
        const std::vector<FittingText>& options = in.Tables.Features[f].Sentences;
        // A weight is set only when a usable sentence exists, so this pick always finds one; every
        // allowed sentence already has a level count of zero, so only dungeon use is compared.
        const std::size_t pick = PickLeastUsed(
            in.Random, options.size(), [&](std::size_t i) { return allowed(options[i]); },
            [&](std::size_t i) { return in.Usage.InDungeon(options[i].Text); });
        sentences.push_back(options[pick].Text);
        in.Usage.Use(options[pick].Text);
    }
    return sentences;
}

std::vector<std::string> RoomItemList(RoomDressingInput& in, const RoomType& type, RoomTags room, int wanted) {
    // Both pools come from the tables, so flagged items, doors and unnamed IDs are already gone;
    // water items are dropped here for dry rooms.
    const bool wet = (room & *RoomTagBit("wet")) != 0;
    const auto texts = [&](const std::vector<std::int32_t>& ids, bool generic) {
        std::vector<std::string> found;
        for (const std::int32_t id : ids) {
            const auto item = in.Tables.Items.find(id);
            if (item == in.Tables.Items.end() || (item->second.WetOnly && !wet)) continue;
            // The key's per-item room needs are checked only for generic items; the type's own
            // items are taken as fitting.
            if (generic) {
                const auto fit = in.Key.ItemFits.find(id);
                if (fit != in.Key.ItemFits.end() && !fit->second.Fits(room)) continue;
            }
            found.push_back(item->second.Text);
        }
        return found;
    };
    const std::vector<std::string> own = texts(type.ItemIDs, false);
    const std::vector<std::string> generic = texts(in.Data.GenericItemIDs, true);

    std::vector<std::string> items;
    std::string line;  // what is listed, to refuse an item held in another's words
    const auto take = [&](const std::vector<std::string>& pool, std::size_t count) {
        for (std::size_t n = 0; n < count; ++n) {
            // Each pick prefers the item used least on this level and refuses any that AlreadyUsed
            // reports as already in the line; when nothing is allowed, take stops early.
            const std::size_t pick = PickLeastUsed(
                in.Random, pool.size(),
                [&](std::size_t i) { return !AlreadyUsed(line, pool[i]); },
                [&](std::size_t i) { return in.Usage.OnLevel(pool[i]); });
            if (pick == pool.size()) return;
            items.push_back(pool[pick]);
            line += pool[pick] + "; ";
            in.Usage.Use(pool[pick]);
        }
    };
    // wanted must be at least 2, because PickIndex receives count - 1 and needs a count above 0.
    const auto count = static_cast<std::size_t>(wanted);
    // The type's own share is 2 plus a uniform draw from 0 to wanted - 2, capped by how many own
    // items there are: with wanted 5 and three own items, a draw of 0 asks for two and a draw of 1
    // for three.
    const std::size_t ownWanted = std::min(own.size(), 2 + PickIndex(in.Random, count - 1));
    take(own, ownWanted);
    // Generic items fill the rest; if they run short, a last pass tops up from the type's own
    // items, and the list can still come out shorter than wanted.
    take(generic, count - items.size());
    take(own, count - items.size());
    return items;
}

// RoomSpecial and HidingPlace both draw from their table by room fit and Uses score, and record
// the text they pick.
std::string RoomSpecial(RoomDressingInput& in, RoomTags room) { return LeastUsedFitting(in, in.Tables.Specials, room); }

std::string HidingPlace(RoomDressingInput& in, RoomTags room) {
    return LeastUsedFitting(in, in.Tables.HidingPlaces, room);
}

std::string GroupActivity(RoomDressingInput& in, Mind mind, bool inWater) {
    const std::vector<Activity>& activities = in.Tables.Activities;
    // An activity is allowed only when its InWater matches the group's exactly and it is meant for
    // this mind or for Mind::Any; the least used wins, and when none is allowed the result is
    // empty.
    const std::size_t pick = PickLeastUsed(
        in.Random, activities.size(),
        [&](std::size_t i) {
            const Activity& activity = activities[i];
            return activity.InWater == inWater && (activity.ForMind == Mind::Any || activity.ForMind == mind);
        },
        [&](std::size_t i) { return Uses(in.Usage, activities[i].Text); });
    if (pick == activities.size()) return {};
    in.Usage.Use(activities[pick].Text);
    return activities[pick].Text;
}

}  // namespace mirvex
