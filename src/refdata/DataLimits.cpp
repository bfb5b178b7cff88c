/*
 * Checks one row of the reference data against the limits declared with them. Each check works out
 * the most a row can reach on the deepest level: the count of a hoard entry, the worth of one
 * piece, a creature's hit points, or the draws a treasure amount takes. It returns the first
 * column it finds over a limit, with a message the person editing the database can act on, or
 * nothing. The checks are plain functions of the row's numbers. Within each function they run in a
 * fixed order and stop at the first problem.
 */
#include "refdata/DataLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/NumberText.h"
#include "base/Rounding.h"

namespace mirvex {

namespace {

// A product of two finite amounts may be too large for a double.
std::string Amount(double value) {
    // A product of two finite amounts can be infinite, for instance 100 times a NumLow of 1e307.
    // That cannot be written as a number, so it is shown as more than the largest double.
    if (std::isfinite(value)) return FormatNumber(value);
    return "more than " + FormatNumber(std::numeric_limits<double>::max());
}

// Built once, so every message names the deepest level the same way.
const std::string kDeepest = "level " + std::to_string(kDeepestLevel);

}  // namespace

std::optional<LimitProblem> HoardRowProblem(const std::string& description, double numLow,
                                            double numHigh, bool coins, double valueLow,
                                            double valueHigh) {
    // The count is NumHigh times a draw below 1 plus the level times NumLow.
    const double levelShare = kDeepestLevel * std::fabs(numLow);
    // Absolute values let either sign count at its size. Example: NumLow 1 and NumHigh 3 give 100
    // + 3 = 103 pieces on level 100, within the 200 allowed.
    const double count = std::fabs(numHigh) + levelShare;
    const double countMost = coins ? kAmountMost : kHoardPiecesMost;
    // The negated test also refuses a NaN count, because a comparison with NaN is always false.
    if (!(count <= countMost)) {
        return LimitProblem{
            levelShare >= std::fabs(numHigh) ? "NumLow" : "NumHigh",
            "NumLow " + FormatNumber(numLow) + " and NumHigh " + FormatNumber(numHigh) +
                " count up to " + Amount(count) + (coins ? " coins" : " pieces") + " on " +
                kDeepest + "; " +
                (coins ? "an entry may count at most " + FormatNumber(countMost) + " coins"
                       : "an entry that is not coins lists each piece on its own and may count "
                         "at most " +
                             FormatNumber(countMost)) +
                ", so lower them"};
    }
    if (!coins) {
        // A piece is worth the level times ValueHigh times a draw, never less than ValueLow.
        const double worth = std::max(std::fabs(valueLow), kDeepestLevel * std::fabs(valueHigh));
        if (!(worth <= kAmountMost)) {
            return LimitProblem{
                std::fabs(valueLow) > kDeepestLevel * std::fabs(valueHigh) ? "ValueLow"
                                                                           : "ValueHigh",
                "ValueLow " + FormatNumber(valueLow) + " and ValueHigh " + FormatNumber(valueHigh) +
                    " make a piece worth up to " + Amount(worth) + " gp on " + kDeepest +
                    "; a piece may be worth at most " + FormatNumber(kAmountMost) +
                    " gp, so lower them"};
        }
    }
    // The length is counted in bytes, not characters.
    if (description.size() > kHoardDescriptionLongest) {
        return LimitProblem{"Description", "the description is " +
                                               std::to_string(description.size()) +
                                               " bytes long; a hoard repeats it for every piece, "
                                               "so it may be at most " +
                                               std::to_string(kHoardDescriptionLongest)};
    }
    return std::nullopt;
}

std::optional<LimitProblem> HitPointsProblem(double hitDice, double sides, double plus) {
    // Each die shows 1 to its sides (1 when it has fewer than 1); the codes
    // below 0 roll no dice.
    const double dice = std::max(RoundHalfEven(hitDice), 0.0);
    const double roundedPlus = RoundHalfEven(plus);
    const double lowest = dice + roundedPlus;
    // Example: HD 4, 8 sides and hd+ 1 give lowest 4 + 1 = 5 and highest 32 + 1 = 33. A code of -2
    // gives 0 dice, so both ends are hd+ alone.
    const double highest = dice * std::max(RoundHalfEven(sides), 1.0) + roundedPlus;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (lowest >= low && highest <= high) return std::nullopt;
    // When both ends are out of range, the message shows the low end.
    return LimitProblem{"hd+", "with hd+ " + FormatNumber(plus) + " the hit points reach " +
                                   FormatNumber(lowest < low ? lowest : highest) +
                                   ", beyond the whole numbers from " + FormatNumber(low) + " to " +
                                   FormatNumber(high) +
                                   " the program counts hit points in; bring hd+ nearer 0"};
}

std::optional<LimitProblem> TreasureKindProblem(const std::string& kind, double minimum,
                                                double maximum) {
    for (const auto& [column, amount] :
         {std::pair{kind + "_Min", minimum}, std::pair{kind + "_Max", maximum}}) {
        // The minimum is checked before the maximum, and the first amount beyond 1e9 (or a NaN) is
        // the column named.
        if (!(std::fabs(amount) <= kAmountMost)) {
            return LimitProblem{column, "the amount " + Amount(amount) + " is beyond " +
                                            FormatNumber(kAmountMost) +
                                            ", the most a treasure type may hold, so lower it"};
        }
    }
    // A kind whose minimum is not above 0 is never drawn, nor one whose range
    // holds no whole number.
    const double lowest = std::ceil(minimum);
    // Example: Min 2.5 with Max 3 rounds up to 3, which is not below 3, so no whole amount lies in
    // the range and nothing is checked.
    if (minimum <= 0 || lowest >= maximum) return std::nullopt;
    // Example: Min 7950 with Max 8000 gives 8000 / 50 = 160 draws, over 100, so it is refused. Min
    // 1 with Max 8000 gives about 1.0001.
    const double draws = maximum / (maximum - lowest);
    if (draws <= kAmountDrawsMost) return std::nullopt;
    return LimitProblem{kind + "_Min",
                        kind + "_Min " + FormatNumber(minimum) + " lies so near " + kind + "_Max " +
                            FormatNumber(maximum) + " that an amount takes " +
                            FormatNumber(std::round(draws)) + " draws on average (" +
                            FormatNumber(kAmountDrawsMost) +
                            " at most), as it is drawn from 0 up to " + kind +
                            "_Max until it reaches " + kind + "_Min; lower " + kind + "_Min"};
}

}  // namespace mirvex
