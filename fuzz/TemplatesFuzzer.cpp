// Template expansion over arbitrary word lists, as a hand-edited reference
// database can hold them: lists that name themselves or each other, names with
// odd characters, placeholders that never close, features whose tag lines lack
// their placeholder. Each input builds the reference data the start-up reads
// would build (list items keyed 1, 2, ...; names unique without regard to
// letter case) and seeds the random source. Expansion either returns a text
// with no placeholder left or raises the program's error; it never hangs.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/Error.h"
#include "base/RandomSource.h"
#include "contents/Templates.h"
#include "refdata/ReferenceData.h"

namespace {

using mirvex::fuzz::Check;
using mirvex::fuzz::Visible;

mirvex::ReferenceData BuildData(FuzzedDataProvider& input) {
    mirvex::ReferenceData data;
    const int lists = input.ConsumeIntegralInRange(0, 6);
    for (int list = 0; list < lists; ++list) {
        const std::string name = input.ConsumeRandomLengthString(12);
        const int count = input.ConsumeIntegralInRange(1, 5);
        mirvex::KeyedCollection<std::string> items;
        for (int k = 1; k <= count; ++k)
            items.Add(input.ConsumeRandomLengthString(200), std::to_string(k));
        if (!data.WordLists.Contains(name)) data.WordLists.Add(std::move(items), name);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    mirvex::SeededRandomSource random(input.ConsumeIntegral<std::uint64_t>());
    const mirvex::ReferenceData data = BuildData(input);
    std::vector<std::string> monsters;
    const int monsterCount = input.ConsumeIntegralInRange(0, 3);
    for (int k = 0; k < monsterCount; ++k) monsters.push_back(input.ConsumeRandomLengthString(20));
    const std::string text = input.ConsumeRemainingBytesAsString();

    try {
        const std::string expanded = mirvex::ExpandTemplate(text, random, data, monsters);
        Check(expanded.find('<') == std::string::npos, "an expanded template holds no placeholder",
              Visible(text) + " -> " + Visible(expanded));
    } catch (const mirvex::MirvexError&) {
        // a template the data cannot expand is refused with a message: fine
    }
    for (const mirvex::FeatureDef& feature : data.FeatureDefs) {
        try {
            (void)mirvex::FeatureText(feature.FeatureName, feature.TagLine, random, data);
        } catch (const mirvex::MirvexError&) {
        }
    }
    return 0;
}
