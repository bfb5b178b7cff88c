// The most the reference data may ask of the generator. Amounts that grow
// with the level are taken as they stand on the deepest level a dungeon has;
// the database check refuses a value beyond a limit, and the reads made while
// a document is generated refuse the same values with the same words, so a
// database the check passes never stops a run, and what a run holds in memory
// and writes grows with the answers (levels, rooms), not with a number typed
// into a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace mirvex {

// The deepest level of any dungeon: the generator's own limit on the answers
// may not exceed it.
inline constexpr std::int32_t kDeepestLevel = 100;

// Coins of one hoard entry, a hoard piece's worth in gold pieces and a
// treasure type's amounts, either sign: whole numbers every reader of the
// document and the JSON holds exactly, a 32-bit field included. The shipped
// data reaches 6,700 coins and 300,000 gp at level 100, and 8,000 in a
// treasure type.
inline constexpr double kAmountMost = 1e9;

// Pieces of one hoard entry that is not coins. Each piece is listed on its
// own, so this bounds how long a hoard's list grows. The shipped data reaches
// 22.5 at level 100, the tests' starter data 103 (one a level, and up to
// three more).
inline constexpr double kHoardPiecesMost = 200;

// A hoard entry's description is written again for every piece it counts
// (the shipped data's longest is 47 bytes).
inline constexpr std::size_t kHoardDescriptionLongest = 100;

// Expanding one room description: the placeholders replaced in all, and the
// longest its text may be at any step, in bytes. The shipped data needs 4
// replacements and 196 bytes.
inline constexpr int kTemplateReplacementsMost = 1000;
inline constexpr std::size_t kTemplateBytesMost = 4000;

// The draws a treasure amount may take on average.
inline constexpr double kAmountDrawsMost = 100;

// What is wrong with a value, and in which column, in words a person who
// edits the database can act on.
struct LimitProblem {
    std::string Column;
    std::string Problem;
};

// A Hoard row: the count it makes on the deepest level (coins, or pieces
// listed one by one), the worth of a piece there, and the description every
// piece repeats.
std::optional<LimitProblem> HoardRowProblem(const std::string& description, double numLow,
                                            double numHigh, bool coins, double valueLow,
                                            double valueHigh);

// A creature's hit points: HD dice of HDSides sides (none for the codes -1 to
// -3) plus hd+, all of whose sums must be whole numbers of 32 bits.
std::optional<LimitProblem> HitPointsProblem(double hitDice, double sides, double plus);

// One kind of a treasure type ("Gold": columns Gold_Min and Gold_Max). The
// amount is drawn from 0 up to the maximum again until it reaches the
// minimum, so a minimum close to the maximum takes many draws; the shipped
// data takes 2 at most.
std::optional<LimitProblem> TreasureKindProblem(const std::string& kind, double minimum,
                                                double maximum);

}  // namespace mirvex
