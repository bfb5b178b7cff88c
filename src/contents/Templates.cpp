#include "contents/Templates.h"

#include "base/Dice.h"
#include "base/Error.h"
#include "base/TextLength.h"

namespace mirvex {

namespace {

MirvexError CannotExpand(std::string_view what, std::string_view text, std::string_view reason) {
    return MirvexError("The " + std::string(what) + " \"" + std::string(text) + "\" cannot be expanded: " +
                           std::string(reason) + ".",
                       ErrorNumber::InvalidArgument);
}

}  // namespace

std::string ResolveToken(std::string_view token, RandomSource& random, const ReferenceData& data,
                         const std::vector<std::string>& monsters) {
    if (token == "monster") {
        const std::int32_t k = RollDice(random, static_cast<std::int32_t>(monsters.size()), 1);
        // With no chosen monster the draw lands past the end, which reads as empty.
        return static_cast<std::size_t>(k - 1) < monsters.size() ? monsters[static_cast<std::size_t>(k - 1)]
                                                                 : std::string();
    }
    const KeyedCollection<std::string>* list = data.WordLists.Find(token);
    if (list == nullptr) {
        throw MirvexError("No word list is named \"" + std::string(token) + "\".", ErrorNumber::InvalidArgument);
    }
    const std::int32_t k = RollDice(random, list->Count(), 1);
    return list->Item(std::to_string(k));
}

std::string ExpandTemplate(std::string text, RandomSource& random, const ReferenceData& data,
                           const std::vector<std::string>& monsters) {
    const std::string original = text;
    for (int replacements = 0;; ++replacements) {
        const std::size_t open = text.find('<');
        if (open == std::string::npos) return text;
        if (replacements == kMaxTemplateReplacements) {
            throw CannotExpand("room description", original, "its word lists keep naming each other without end");
        }
        const std::size_t close = text.find('>');
        if (close == std::string::npos || close < open) {
            throw CannotExpand("room description", original, "a \"<\" has no \">\" after it");
        }
        const std::string token = text.substr(open + 1, close - open - 1);
        try {
            text = text.substr(0, open) + ResolveToken(token, random, data, monsters) + text.substr(close + 1);
        } catch (const MirvexError& error) {
            throw CannotExpand("room description", original, error.Description());
        }
    }
}

std::string RandomRoomDescription(RandomSource& random, const ReferenceData& data,
                                  const std::vector<std::string>& monsters) {
    const auto count = static_cast<std::int32_t>(data.DescTemplates.size());
    if (count == 0) throw MirvexError("There are no room description templates.", ErrorNumber::SubscriptOutOfRange);
    if (monsters.empty()) {
        // With no monster chosen, a template naming one would read "the marks of
        // the , score the walls": the draw is among the others (among all, should
        // every template name one). With a monster chosen every template is
        // offered and the draw is the one below, as it always was.
        constexpr std::string_view kMonsterPlaceholder = "<monster>";
        std::vector<const std::string*> offered;
        for (const std::string& text : data.DescTemplates) {
            if (text.find(kMonsterPlaceholder) == std::string::npos) offered.push_back(&text);
        }
        if (!offered.empty()) {
            const std::int32_t k = RollDice(random, static_cast<std::int32_t>(offered.size()), 1);
            return ExpandTemplate(*offered[static_cast<std::size_t>(k - 1)], random, data, monsters);
        }
    }
    const std::int32_t k = RollDice(random, count, 1);
    return ExpandTemplate(data.DescTemplates[static_cast<std::size_t>(k - 1)], random, data, monsters);
}

std::string FeatureText(std::string_view featureName, std::string_view tagLine, RandomSource& random,
                        const ReferenceData& data) {
    const std::vector<std::string>& values = data.FeatureValueLists.Item(featureName);
    const std::string placeholder = "<" + std::string(featureName) + ">";
    const std::size_t at = tagLine.find(placeholder);
    if (at == std::string_view::npos) {
        throw CannotExpand("tag line", tagLine, "it does not hold " + placeholder);
    }
    const std::string_view rest = tagLine.substr(at + placeholder.size());
    if (rest.empty()) throw CannotExpand("tag line", tagLine, "nothing follows " + placeholder);
    const std::string_view before = tagLine.substr(0, at);
    const std::string_view after = DropFirstCharacter(rest);
    // A failed value draw is tried once more before the failure is passed on.
    for (int attempt = 0;; ++attempt) {
        const std::int32_t k = RollDice(random, static_cast<std::int32_t>(values.size()), 1);
        if (static_cast<std::size_t>(k) <= values.size()) {
            return std::string(before) + values[static_cast<std::size_t>(k - 1)] + " " + std::string(after);
        }
        if (attempt == 1) throw CannotExpand("tag line", tagLine, "the feature has no values");
    }
}

void WriteDescriptionAndFeatures(RoomContext& room, RoomEntry& entry) {
    entry.Description = RandomRoomDescription(room.Random, room.Data, room.Monsters);
    for (const FeatureDef& feature : room.Data.FeatureDefs) {
        const std::int32_t roll = RollDice(room.Random, 100, 1);
        if (roll <= feature.Chance) {
            entry.Features.push_back(FeatureText(feature.FeatureName, feature.TagLine, room.Random, room.Data));
        }
    }
}

}  // namespace mirvex
