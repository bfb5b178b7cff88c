// The number reading of the option texts (levels, rooms, monster levels) and
// the rendering the level boxes show: any text reads without failing, a text
// that does not start with a number reads as 0, and what FormatNumber writes
// reads back to the very same rendering, so a level box that normalises its
// text twice shows the same thing twice. Arbitrary doubles are formatted too,
// and read back within the fifteen digits the rendering keeps. A text read
// whole (a profile's or a flag's level) is a finite number whose rendering
// reads whole as itself, and the levels rule passes only whole numbers from 0
// to 100.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "base/NumberText.h"
#include "generator/AnswerRules.h"

namespace {

using mirvex::FormatNumber;
using mirvex::ReadLeadingNumber;
using mirvex::fuzz::Check;
using mirvex::fuzz::Visible;

void CheckRendering(const std::string& shown, const std::string& from) {
    Check(mirvex::StartsWithNumber(shown), "a rendering reads as a number",
          "from " + from + " -> " + shown);
    const std::string again = FormatNumber(ReadLeadingNumber(shown));
    Check(again == shown, "a rendering reads back to itself",
          "from " + from + " -> " + shown + " -> " + again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ReadLeadingNumber(text);
    Check(!std::isnan(value), "reading never gives NaN", Visible(text));
    Check(mirvex::StartsWithNumber(text) || value == 0.0, "a text without a number reads as 0",
          Visible(text));
    CheckRendering(FormatNumber(value), "text " + Visible(text));
    if (const std::optional<double> whole = mirvex::ReadWholeNumber(text)) {
        Check(std::isfinite(*whole) && *whole == value, "a whole number is its leading number", Visible(text));
        Check(mirvex::ReadWholeNumber(FormatNumber(*whole)).has_value(), "a rendering reads whole",
              Visible(text));
    }
    if (mirvex::LevelsProblem(text).empty()) {
        const double levels = ReadLeadingNumber(text);
        Check(levels >= 0 && levels <= mirvex::kLevelsHighest && levels == std::floor(levels),
              "the levels taken are a whole number from 0 to 100", Visible(text));
    }

    if (size >= sizeof(double)) {
        double any = 0;
        std::memcpy(&any, data, sizeof any);
        const std::string shown = FormatNumber(any);
        CheckRendering(shown, "double");
        if (std::isfinite(any) && std::fabs(any) >= 1e-300) {
            const double back = ReadLeadingNumber(shown);
            Check(std::fabs(back - any) <= std::fabs(any) * 1e-14,
                  "a rendering keeps fifteen significant digits", shown);
        }
    }
    return 0;
}
