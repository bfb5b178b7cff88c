#include "contents/Templates.h"

#include "base/Dice.h"
#include "base/Error.h"
#include "base/TextLength.h"
#include "refdata/DataLimits.h"

namespace mirvex {

namespace {

// The text is named by its start: enough to find it in its table, and a
// message of one line even when the text is pages long.
// A text that outgrows the limits is refused as an overflow.
MirvexError CannotExpand(std::string_view what, std::string_view text, std::string_view reason,
                         ErrorNumber number = ErrorNumber::InvalidArgument) {
    constexpr std::size_t kShown = 80;
    const std::string_view shown = FirstCharacters(text, kShown);
    return MirvexError("The " + std::string(what) + " \"" + std::string(shown) +
                           (shown.size() < text.size() ? "..." : "") +
                           "\" cannot be expanded: " + std::string(reason) + ".",
                       number);
}

const std::string kDescription = "room description (table RoomDescriptions)";

// The item a placeholder stands for, which lives as long as the data and the
// chosen monsters do.
const std::string& ResolvedItem(std::string_view token, RandomSource& random,
                                const ReferenceData& data,
                                const std::vector<std::string>& monsters) {
    static const std::string kNothing;
    if (token == "monster") {
        const std::int32_t k = RollDice(random, static_cast<std::int32_t>(monsters.size()), 1);
        // With no chosen monster the draw lands past the end, which reads as empty.
        return static_cast<std::size_t>(k - 1) < monsters.size()
                   ? monsters[static_cast<std::size_t>(k - 1)]
                   : kNothing;
    }
    const KeyedCollection<std::string>* list = data.WordLists.Find(token);
    if (list == nullptr) {
        throw MirvexError("table Lists has no word list named \"" + std::string(token) + "\"",
                          ErrorNumber::InvalidArgument);
    }
    const std::int32_t k = RollDice(random, list->Count(), 1);
    return list->Item(std::to_string(k));
}

}  // namespace

std::string ResolveToken(std::string_view token, RandomSource& random, const ReferenceData& data,
                         const std::vector<std::string>& monsters) {
    return ResolvedItem(token, random, data, monsters);
}

// The first "<" of the text opens a placeholder that the first ">" of the text
// closes (a ">" before it is an error, as is none after it); the placeholder
// gives way to its item, and the search starts again at the item. The text
// before the first "<" is never read again, so it is set aside as it is found,
// and what is still to be read is kept as a stack of pieces (the item put in
// last on top) rather than copied whole at every replacement: the work grows
// with the text made, not with its square.
std::string ExpandTemplate(std::string text, RandomSource& random, const ReferenceData& data,
                           const std::vector<std::string>& monsters) {
    const std::string& original = text;
    const auto tooLong = [&] {
        return CannotExpand(kDescription, original,
                            "its text grows past " + std::to_string(kTemplateBytesMost) +
                                " bytes, the most a room description may have",
                            ErrorNumber::Overflow);
    };
    if (text.size() > kTemplateBytesMost) throw tooLong();
    std::string done;        // holds no "<"
    bool closeDone = false;  // whether it holds a ">"
    std::vector<std::string_view> rest{original};
    std::size_t size = original.size();
    for (int replacements = 0;; ++replacements) {
        // Up to the next "<".
        for (;;) {
            if (rest.empty()) return done;
            std::string_view& piece = rest.back();
            const std::size_t open = piece.find('<');
            const std::string_view before = piece.substr(0, open);
            done += before;
            closeDone = closeDone || before.find('>') != std::string_view::npos;
            if (open == std::string_view::npos) {
                rest.pop_back();
                continue;
            }
            piece.remove_prefix(open + 1);
            break;
        }
        if (replacements == kTemplateReplacementsMost) {
            throw CannotExpand(kDescription, original,
                               "its word lists name further lists more than " +
                                   std::to_string(kTemplateReplacementsMost) + " times",
                               ErrorNumber::Overflow);
        }
        // The placeholder's name, up to the next ">", which may lie past the item it began in.
        std::string token;
        bool closed = false;
        while (!closeDone && !closed && !rest.empty()) {
            std::string_view& piece = rest.back();
            const std::size_t close = piece.find('>');
            token += piece.substr(0, close);
            if (close == std::string_view::npos) {
                rest.pop_back();
            } else {
                piece.remove_prefix(close + 1);
                closed = true;
            }
        }
        if (!closed) throw CannotExpand(kDescription, original, "a \"<\" has no \">\" after it");
        try {
            const std::string& item = ResolvedItem(token, random, data, monsters);
            size = size - (token.size() + 2) + item.size();
            rest.push_back(item);
        } catch (const MirvexError& error) {
            throw CannotExpand(kDescription, original, error.Description());
        }
        if (size > kTemplateBytesMost) throw tooLong();
    }
}

std::string RandomRoomDescription(RandomSource& random, const ReferenceData& data,
                                  const std::vector<std::string>& monsters) {
    const auto count = static_cast<std::int32_t>(data.DescTemplates.size());
    if (count == 0) {
        throw MirvexError("Table RoomDescriptions is empty; every room needs a description.",
                          ErrorNumber::SubscriptOutOfRange);
    }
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
    const std::string what = "tag line (table Features)";
    if (at == std::string_view::npos) {
        throw CannotExpand(what, tagLine, "it does not hold " + placeholder);
    }
    const std::string_view rest = tagLine.substr(at + placeholder.size());
    if (rest.empty()) throw CannotExpand(what, tagLine, "nothing follows " + placeholder);
    const std::string_view before = tagLine.substr(0, at);
    const std::string_view after = DropFirstCharacter(rest);
    // A failed value draw is tried once more before the failure is passed on.
    for (int attempt = 0;; ++attempt) {
        const std::int32_t k = RollDice(random, static_cast<std::int32_t>(values.size()), 1);
        if (static_cast<std::size_t>(k) <= values.size()) {
            return std::string(before) + values[static_cast<std::size_t>(k - 1)] + " " + std::string(after);
        }
        if (attempt == 1)
            throw CannotExpand(what, tagLine,
                               "table FeatureValues has no values for " + placeholder);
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
