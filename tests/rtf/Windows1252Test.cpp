#include <gtest/gtest.h>

#include "rtf/RtfEscape.h"
#include "rtf/Windows1252.h"

namespace mirvex {
namespace {

TEST(EncodeRtfLine, MapsEveryCharacterToOneByteOrAnEscape) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\xC3\xA9\xC3\xBF", "\xE9\xFF"},                // é ÿ
        {"\xE2\x80\x9C" "q" "\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
        {"\xC5\x92", "\x8C"},                            // Œ
        {"\xE4\xB8\xAD", "\\u20013?"},                    // 中
        {"\xEF\xBF\xBF", "\\u-1?"},                       // U+FFFF as signed 16-bit
        {"\xFF", "\\u-3?"},                               // an invalid byte becomes U+FFFD
        {"\xC2\x81", "\\u129?"},                          // a C1 control has no 1252 form
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(EncodeRtfLine(input), expected) << input;
}

TEST(Windows1252, DecodesToUtf8AndValidatesUtf8) {
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_TRUE(IsValidUtf8("Caf\xC3\xA9 \xEF\xBF\xBD"));
    EXPECT_FALSE(IsValidUtf8("Caf\xE9"));
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

TEST(EscapeRtf, EscapesOnlyTheThreeDelimiters) {
    EXPECT_EQ(EscapeRtf("{The Pit} \\ 50%"), "\\{The Pit\\} \\\\ 50%");
}

TEST(EscapeRtf, LineBreaksInsideOutsideTextBecomeLinesReadersShow) {
    // CR LF, a lone LF and a lone CR each count as one break, and breaks at the very end are
    // dropped, so trailing breaks, or input that is only a break, write no \line.
    const std::pair<std::string, std::string> cases[] = {
        {"One line {braced}", "One line \\{braced\\}"},
        {"First\r\nSecond", "First\\line Second"},
        {"First\nSecond\rThird", "First\\line Second\\line Third"},
        {"Gap\r\n\r\nafter", "Gap\\line \\line after"},
        {"\nLeading", "\\line Leading"},
        {"Trailing\r\n\n", "Trailing"},
        {"\r\n", ""},
        {"", ""},
    };
    for (const auto& [text, rtf] : cases) EXPECT_EQ(EscapeRtfLines(text), rtf) << text;
}

}  // namespace
}  // namespace mirvex
