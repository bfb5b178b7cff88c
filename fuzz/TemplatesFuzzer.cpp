// Template expansion over arbitrary word lists, as a hand-edited reference
// database can hold them: lists that name themselves or each other, names with
// odd characters, placeholders that never close, features whose tag lines lack
// their placeholder. Each input builds the reference data the start-up reads
// would build (list items keyed 1, 2, ...; names unique without regard to
// letter case) and seeds the random source. Expansion either returns a text
// with no placeholder left or raises the program's error; it never hangs.
// It returns what the plain way of expanding returns (replace the first
// placeholder in the whole text, again and again) with the same draws, and it
// stays within the bounds the database check works out from the same lists:
// no text is longer, and none is refused for its size that the check passes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/Error.h"
#include "base/RandomSource.h"
#include "contents/Templates.h"
#include "refdata/DataLimits.h"
#include "refdata/ExpansionBounds.h"
#include "refdata/KeyedCollection.h"
#include "refdata/Placeholders.h"
#include "refdata/ReferenceData.h"

namespace {

using mirvex::fuzz::Check;
using mirvex::fuzz::Visible;

// The data, and its word lists' items by name folded to small letters.
mirvex::ReferenceData BuildData(FuzzedDataProvider& input,
                                std::map<std::string, std::vector<std::string>>& listItems) {
    mirvex::ReferenceData data;
    const int lists = input.ConsumeIntegralInRange(0, 6);
    for (int list = 0; list < lists; ++list) {
        const std::string name = input.ConsumeRandomLengthString(12);
        const int count = input.ConsumeIntegralInRange(1, 5);
        mirvex::KeyedCollection<std::string> items;
        std::vector<std::string> texts;
        for (int k = 1; k <= count; ++k) {
            texts.push_back(input.ConsumeRandomLengthString(200));
            items.Add(texts.back(), std::to_string(k));
        }
        if (data.WordLists.Contains(name)) continue;
        data.WordLists.Add(std::move(items), name);
        listItems[mirvex::FoldCase(name)] = std::move(texts);
    }
    const int features = input.ConsumeIntegralInRange(0, 3);
    for (int feature = 0; feature < features; ++feature) {
        const std::string name = input.ConsumeRandomLengthString(12);
        const std::string tagLine = input.ConsumeRandomLengthString(60);
        std::vector<std::string> values;
        const int count = input.ConsumeIntegralInRange(0, 3);
        for (int k = 0; k < count; ++k) values.push_back(input.ConsumeRandomLengthString(30));
        if (data.FeatureValueLists.Contains(name)) continue;
        data.FeatureValueLists.Add(std::move(values), name);
        data.FeatureDefs.push_back({name, tagLine, input.ConsumeIntegralInRange(0, 100)});
    }
    return data;
}

// The expansion as plainly as it can be written: the whole text searched and
// copied at every replacement, within the same limits.
std::string PlainExpansion(std::string text, mirvex::RandomSource& random,
                           const mirvex::ReferenceData& data,
                           const std::vector<std::string>& monsters) {
    if (text.size() > mirvex::kTemplateBytesMost)
        throw mirvex::MirvexError("too long", mirvex::ErrorNumber::Overflow);
    for (int replacements = 0;; ++replacements) {
        const std::size_t open = text.find('<');
        if (open == std::string::npos) return text;
        if (replacements == mirvex::kTemplateReplacementsMost)
            throw mirvex::MirvexError("too many", mirvex::ErrorNumber::Overflow);
        const std::size_t close = text.find('>');
        if (close == std::string::npos || close < open) throw mirvex::MirvexError("unclosed");
        text =
            text.substr(0, open) +
            mirvex::ResolveToken(text.substr(open + 1, close - open - 1), random, data, monsters) +
            text.substr(close + 1);
        if (text.size() > mirvex::kTemplateBytesMost)
            throw mirvex::MirvexError("too long", mirvex::ErrorNumber::Overflow);
    }
}

struct Refusal {
    std::string Words;
    bool ForItsSize = false;  // beyond the limits of the expansion
};

// The text, or nullopt with the refusal.
std::optional<std::string> Expanded(const std::function<std::string()>& expand, Refusal& refusal) {
    try {
        return expand();
    } catch (const mirvex::MirvexError& error) {
        refusal.Words = error.Description();
        refusal.ForItsSize =
            error.Number() == static_cast<std::int32_t>(mirvex::ErrorNumber::Overflow);
        return std::nullopt;
    }
}

// The database check's bounds hold for data it would pass in these respects:
// every item's brackets pair up, no list's name holds one, and the names
// <monster> stands for do not expand further.
void CheckBounds(const std::map<std::string, std::vector<std::string>>& listItems,
                 const std::vector<std::string>& monsters, const std::string& text,
                 const std::optional<std::string>& expanded, const Refusal& refusal) {
    std::size_t longestMonster = 0;
    for (const std::string& name : monsters) {
        if (name.find_first_of("<>") != std::string::npos) return;
        longestMonster = std::max(longestMonster, name.size());
    }
    for (const auto& [name, items] : listItems) {
        if (name.find_first_of("<>") != std::string::npos) return;
        for (const std::string& item : items) {
            if (!mirvex::ScanPlaceholders(item).Problem.empty()) return;
        }
    }
    const mirvex::ExpansionBounds bounds(listItems, longestMonster);
    const auto bound = bounds.Of(text);
    if (!bound) return;
    if (expanded) {
        Check(static_cast<double>(expanded->size()) <= bound->FinalBytes,
              "an expanded template is no longer than its bound", Visible(text));
    } else if (refusal.ForItsSize) {
        Check(mirvex::ExpansionBounds::Exceeds(*bound),
              "a template refused for its size has a bound beyond the limits", Visible(text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const auto seed = input.ConsumeIntegral<std::uint64_t>();
    std::map<std::string, std::vector<std::string>> listItems;
    const mirvex::ReferenceData data = BuildData(input, listItems);
    std::vector<std::string> monsters;
    const int monsterCount = input.ConsumeIntegralInRange(0, 3);
    for (int k = 0; k < monsterCount; ++k) monsters.push_back(input.ConsumeRandomLengthString(20));
    const std::string text = input.ConsumeRemainingBytesAsString();

    mirvex::SeededRandomSource plainRandom(seed);
    mirvex::SeededRandomSource random(seed);
    Refusal plainRefusal;
    Refusal refusal;
    const auto plain =
        Expanded([&] { return PlainExpansion(text, plainRandom, data, monsters); }, plainRefusal);
    const auto expanded =
        Expanded([&] { return mirvex::ExpandTemplate(text, random, data, monsters); }, refusal);
    Check(plain == expanded && plainRefusal.ForItsSize == refusal.ForItsSize,
          "the expansion returns what the plain way returns, or is refused as it is",
          Visible(text) + " -> " + Visible(expanded.value_or(refusal.Words)) + " / " +
              Visible(plain.value_or(plainRefusal.Words)));
    if (expanded) {
        Check(expanded->find('<') == std::string::npos, "an expanded template holds no placeholder",
              Visible(text) + " -> " + Visible(*expanded));
    }
    CheckBounds(listItems, monsters, text, expanded, refusal);
    for (const mirvex::FeatureDef& feature : data.FeatureDefs) {
        try {
            (void)mirvex::FeatureText(feature.FeatureName, feature.TagLine, random, data);
        } catch (const mirvex::MirvexError&) {
        }
    }
    return 0;
}
