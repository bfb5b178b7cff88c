// The ASCII spelling compiled into the core against GLib's own, which it was
// written from: every character alone, and names of several scripts.
#include <glib.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/AsciiSpelling.h"
#include "base/Utf8.h"

namespace mirvex {
namespace {

std::string GlibSpelling(const std::string& text) {
    const std::unique_ptr<gchar, decltype(&g_free)> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    const std::unique_ptr<gchar, decltype(&g_free)> ascii(g_str_to_ascii(valid.get(), "C"), g_free);
    return ascii.get();
}

TEST(AsciiSpelling, EveryCharacterIsSpeltAsGlibSpellsIt) {
    for (std::uint32_t codePoint = 1; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        std::string text;
        AppendUtf8(text, codePoint);
        ASSERT_EQ(SpellInAscii(text), GlibSpelling(text)) << "U+" << std::hex << codePoint;
    }
}

TEST(AsciiSpelling, NamesAreSpeltAsGlibSpellsThem) {
    for (const std::string name :
         {"Crypte d'\u00c9lo\u00efse \u00abnoire\u00bb", "\U0001F409 Drachenh\u00f6hle \u2122 \u4e2d\u6587",
          "\u00c6r\u00f8sk\u00f8bing", "Stra\u00dfe", "e\u0301x", "\u0417\u0433\u0438\u0440",
          "\ufb01re \u00bd", "plain ASCII"}) {
        EXPECT_EQ(SpellInAscii(name), GlibSpelling(name)) << name;
    }
    EXPECT_EQ(SpellInAscii("Drachenh\u00f6hle \u2122"), "Drachenhohle (TM)");
    // Bytes that are not UTF-8 stand for no letter.
    EXPECT_EQ(SpellInAscii("a\xff\xfe" "b"), "a??b");
}

}  // namespace
}  // namespace mirvex
