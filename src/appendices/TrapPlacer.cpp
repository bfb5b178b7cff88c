#include "appendices/TrapPlacer.h"

#include <algorithm>

#include "base/Dice.h"

namespace mirvex {

namespace {

// Index draws per place before giving up: a level can offer a kind of place for
// which no trap suits at all, and that must not hang.
constexpr int kIndexDraws = 499;

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

char TrapPlacer::Label(std::int32_t position) {
    if (position < 26) return static_cast<char>('a' + position);
    if (position < 52) return static_cast<char>('A' + position - 26);
    return static_cast<char>('0' + position - 52);
}

TrapPlacer::TrapPlacer(MapDrawing& drawing, RandomSource& random, const std::vector<TrapDef>& trapDefs,
                       std::int32_t cellSize, std::int32_t mapOffset, std::int32_t mapFontSize)
    : mDrawing(drawing),
      mRandom(random),
      mTrapDefs(trapDefs),
      mCellSize(cellSize),
      mMapOffset(mapOffset),
      mMapFontSize(mapFontSize) {}

void TrapPlacer::ResetLevel() { mLevelTraps.clear(); }

void TrapPlacer::PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height,
                           std::int32_t width, std::string_view where) {
    // Once every label of the level is used, further places get no trap.
    if (TrapCount() >= kMaxTrapsPerLevel || mTrapDefs.empty()) return;
    if (RollDice(mRandom, 100, 1) >= 20) return;

    const std::string wanted = UpperCase(where);
    const auto upper = static_cast<std::int32_t>(mTrapDefs.size());
    std::int32_t chosen = 0;
    for (int draw = 0; draw < kIndexDraws && chosen == 0; ++draw) {
        const std::int32_t k = RollDice(mRandom, upper, 1);
        const std::string& location = mTrapDefs[static_cast<std::size_t>(k - 1)].Location;
        if (location == wanted || location == "ANY") chosen = k;
    }
    if (chosen == 0) return;

    const std::int32_t dy = RollDice(mRandom, height - 1, 1);
    const std::int32_t dx = RollDice(mRandom, width - 1, 1);
    const std::int32_t c = mCellSize;
    const std::int32_t offsetY = c * dy + c / 2;
    const std::int32_t offsetX = c * dx + c / 2;
    const char label = Label(TrapCount());
    // A box four cells square, centred on cell (row + dy, column + dx).
    mDrawing.Box(MapPart::TrapLetter,
                 {c * (column - 2) + mMapOffset + offsetX, c * (row - 2) + mMapOffset + offsetY},
                 {c * (column + 2) + mMapOffset + offsetX, c * (row + 2) + mMapOffset + offsetY},
                 std::string(1, label), mMapFontSize, true);

    mLevelTraps.push_back(LevelTrap{label, std::string(where), row + dy, column + dx, chosen,
                                    mTrapDefs[static_cast<std::size_t>(chosen - 1)].Name});
    if (std::find(mDocumentTraps.begin(), mDocumentTraps.end(), chosen) == mDocumentTraps.end()) {
        mDocumentTraps.push_back(chosen);
    }
}

}  // namespace mirvex
