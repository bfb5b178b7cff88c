/*
 * Pins down the number text helpers: how much of a typed string counts as its leading number, how
 * a double is written back, that a written value reads back to the same text, and that neither
 * reading nor writing follows the C numeric locale.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "base/NumberText.h"

namespace mirvex {
namespace {

TEST(ReadLeadingNumber, LongestLeadingNumber) {
    // Blanks before the number, after its sign and between digits are skipped ("1 2" is 12, "- 4"
    // is -4), but a leading carriage return ends the read at 0; D marks an exponent as E does;
    // four hex digits read as a signed 16-bit value, so &HFFFF is -1 while &H10000 stays 65536.
    const std::pair<const char*, double> cases[] = {
        {"5", 5},         {"12abc", 12},     {"07", 7},         {"1.50", 1.5},   {"", 0},
        {"x", 0},         {"abc", 0},        {"2 levels", 2},   {"1 2", 12},     {" \t\n3", 3},
        {"-4", -4},       {"+4", 4},         {"- 4", -4},       {".5", 0.5},     {"5.", 5},
        {"1e3", 1000},    {"1E+2x", 100},    {"2e", 2},         {"2e+", 2},      {"1D2", 100},
        {"&H10", 16},     {"&h1f", 31},      {"&HFFFF", -1},    {"&H10000", 65536},
        {"&O17", 15},     {"&O", 0},         {"&X1", 0},        {"30.5", 30.5},  {"-", 0},
        {"1,000", 1},     {"$5", 0},         {"3.5.6", 3.5},    {"\r5", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(text), expected) << '"' << text << '"';
    }
    // Leading blanks are allowed, but an empty text or a lone point does not start a number.
    EXPECT_TRUE(StartsWithNumber("12abc"));
    EXPECT_TRUE(StartsWithNumber(" 0"));
    EXPECT_FALSE(StartsWithNumber("abc"));
    EXPECT_FALSE(StartsWithNumber(""));
    EXPECT_FALSE(StartsWithNumber("."));
}

TEST(FormatNumber, CanonicalRendering) {
    // Whole values below 1E+15 are written in full and larger ones in E notation; fractions stay
    // plain down to 0.00001 and switch at 1E-06, with the exponent signed and at least two digits;
    // 0.1 + 0.2 shows as 0.3.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {7, "7"},          {-7, "-7"},          {1.5, "1.5"},
        {0.25, "0.25"},     {-0.5, "-0.5"},    {100, "100"},        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},    {2.5e20, "2.5E+20"}, {0.0001, "0.0001"}, {0.00001, "0.00001"},
        {1e-6, "1E-06"},    {-1.25e-7, "-1.25E-07"}, {0.1 + 0.2, "0.3"}, {1e300, "1E+300"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatNumber(value), expected) << value;
}

TEST(LevelBoxRule, RenderingOfTheReadingIsStable) {
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"}, {"a", "0"}, {"12abc", "12"}, {"07", "7"}, {"1.50", "1.5"}, {"&H10", "16"}, {"", "0"},
    };
    for (const auto& [typed, shown] : cases) {
        const std::string rendered = FormatNumber(ReadLeadingNumber(typed));
        EXPECT_EQ(rendered, shown) << typed;
        EXPECT_EQ(FormatNumber(ReadLeadingNumber(rendered)), rendered) << "second change keeps it";
    }
}

}  // namespace
}  // namespace mirvex

namespace mirvex {
namespace {

TEST(NumberText, ReadingAndWritingIgnoreTheLocale) {
    // A nullptr argument only queries the setting; the result is copied because the next setlocale
    // call may overwrite that buffer.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    // Any installed locale that writes a decimal comma will do; skip when none is.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "C.UTF-8") == nullptr) {
        GTEST_SKIP();
    }
    EXPECT_DOUBLE_EQ(ReadLeadingNumber("1.5"), 1.5);
    EXPECT_EQ(FormatNumber(2.25), "2.25");
    // Overflowing exponents clamp to the largest finite double and underflowing ones to 0, not to
    // infinity.
    EXPECT_DOUBLE_EQ(ReadLeadingNumber("1e999"), 1.7976931348623157e308);
    EXPECT_DOUBLE_EQ(ReadLeadingNumber("-1e999"), -1.7976931348623157e308);
    EXPECT_DOUBLE_EQ(ReadLeadingNumber("1e-999"), 0.0);
    // EXPECT does not return on failure, so the saved locale is always restored once a switch has
    // taken place.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace mirvex
