/*
 * Checks rounding, checked integer arithmetic, dice rolls and the random sources behind them.
 * Rolls take floats from a RandomSource. Scripted sources fix each draw so a roll can be traced by
 * hand, and a seeded source gives repeatable streams for the distribution checks.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/Dice.h"
#include "base/Error.h"
#include "base/RandomSource.h"
#include "base/Rounding.h"

namespace mirvex {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {0.5, 0},
                                               {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-1.5, -2}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
    // Int rounds toward negative infinity, unlike RoundHalfEven, so -0.5 gives -1.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(2.9), 2);
}

TEST(Rounding, OverflowIsAnErrorNotAWrap) {
    EXPECT_EQ(ToInt16(32767.4), 32767);
    // 32767.6 rounds to 32768, one past the int16 range.
    EXPECT_THROW(ToInt16(32767.6), MirvexError);
    // 2^20 * 2^12 = 2^32, which is beyond a 32-bit int.
    EXPECT_THROW(CheckedMultiply(1 << 20, 1 << 12), MirvexError);
    try {
        CheckedAdd(2147483647, 1);
        FAIL();
    } catch (const MirvexError& error) {
        // Overflow reports error number 6.
        EXPECT_EQ(error.Number(), 6);
    }
}

TEST(RollDice, EachDieIsRoundedProductPlusOneClamped) {
    // 6 * 0.0 -> 1; 6 * 0.25 = 1.5 -> 2 + 1 = 3; 6 * 0.99 = 5.94 -> 6 + 1 = 7, clamped to 6.
    ScriptedRandomSource random({0.0f, 0.25f, 0.99f});
    EXPECT_EQ(RollDice(random, 6, 3), 1 + 3 + 6);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(RollDice, EdgeCountsAndSides) {
    // Six draws are used: five for the sideless dice, none for the zero or negative counts, and
    // one for the single one-sided die.
    ScriptedRandomSource random({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.5f});
    EXPECT_EQ(RollDice(random, 0, 5), 5);   // a die of no sides shows 1
    EXPECT_EQ(RollDice(random, 6, 0), 0);   // no dice, no draw
    EXPECT_EQ(RollDice(random, 6, -2), 0);  // negative count: no draw either
    // 0.5 * 1 = 0.5 rounds half-even to 0, plus 1 is 1.
    EXPECT_EQ(RollDice(random, 1, 1), 1);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(RollDice, TwentyPercentBoundaryIsInSinglePrecision) {
    // 0.185f * 100 is 18.5000002 in double precision but exactly 18.5 in single
    // precision, which rounds to the even 18: the die shows 19, not 20.
    ScriptedRandomSource random({0.18499f, 0.185f, 0.1851f});
    // 0.18499 * 100 rounds to 18, so the die shows 19.
    EXPECT_EQ(RollDice(random, 100, 1), 19);
    EXPECT_EQ(RollDice(random, 100, 1), 19);
    // 0.1851 * 100 = 18.51 rounds to 19, so the die shows 20.
    EXPECT_EQ(RollDice(random, 100, 1), 20);
}

TEST(RollDice, DistributionIsLopsidedAtTheEnds) {
    SeededRandomSource random(12345);
    std::map<int, int> counts;
    const int rolls = 600000;
    for (int i = 0; i < rolls; ++i) ++counts[RollDice(random, 6, 1)];
    ASSERT_EQ(counts.size(), 6u);
    // A 1 needs 6 * draw below 0.5, that is, draws under 1/12. A 6 comes from 6 * draw above 4.5,
    // which rounds to 5 or 6; plus 1 that is 6 or a clamped 7. That means draws above 0.75, a
    // quarter of them.
    EXPECT_NEAR(counts[1] / double(rolls), 1.0 / 12, 0.003);
    for (int face = 2; face <= 5; ++face) EXPECT_NEAR(counts[face] / double(rolls), 1.0 / 6, 0.003);
    EXPECT_NEAR(counts[6] / double(rolls), 3.0 / 12, 0.003);

    int nineteenOrLess = 0;
    for (int i = 0; i < rolls; ++i) nineteenOrLess += RollDice(random, 100, 1) <= 19;
    // A roll of 19 or less needs 100 * draw to round to 18 or less, which holds for draws up to
    // 0.185.
    EXPECT_NEAR(nineteenOrLess / double(rolls), 0.185, 0.003);

    for (int i = 0; i < 10000; ++i) {
        const int sum = RollDice(random, 6, 3);
        ASSERT_GE(sum, 3);
        ASSERT_LE(sum, 18);
    }
}

TEST(SeededRandomSource, SameSeedSameDrawsAllInRange) {
    SeededRandomSource a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const float draw = a.Next();
        ASSERT_EQ(draw, b.Next());
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
    }
    // Two fresh seeds taken one after the other must differ.
    EXPECT_NE(SeededRandomSource::FreshSeed(), SeededRandomSource::FreshSeed());
}

TEST(SeededRandomSource, SkippingIsDrawingAndDropping) {
    // Across the engine's 312-step refills too.
    for (const std::uint64_t skipped : {0ull, 1ull, 311ull, 312ull, 313ull, 9003ull}) {
        SeededRandomSource skipping(7), drawing(7);
        drawing.Next();
        skipping.Next();
        // Skipping n draws must leave the stream where n calls to Next would.
        skipping.Skip(skipped);
        for (std::uint64_t n = 0; n < skipped; ++n) drawing.Next();
        for (int n = 0; n < 5; ++n) ASSERT_EQ(skipping.Next(), drawing.Next()) << skipped;
    }
}

TEST(ScriptedRandomSource, RunningOutIsAnError) {
    ScriptedRandomSource random({0.5f});
    random.Next();
    // A script that runs out throws instead of repeating, which is what lets tests count draws.
    EXPECT_THROW(random.Next(), MirvexError);
}

}  // namespace
}  // namespace mirvex
