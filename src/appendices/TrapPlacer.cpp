/*
 * Decides, for each place the layout offers, whether it gets a trap and which one, draws the
 * trap's label on the level's map, and keeps two lists: the level's placed traps and the
 * document's distinct trap numbers. PlaceTrap rolls the chance, draws trap numbers until one suits
 * the kind of place, picks a cell inside the place and hands all of it to Mark, which labels,
 * draws and records. SetTrap and AddTrap change the level's list afterwards; because an exchange
 * can drop a number, the document list is then rebuilt from the snapshot ResetLevel took of the
 * earlier levels. ResetLevel starts each level: without it, labels would carry on from the last
 * level and the snapshot would be stale.
 */
#include "appendices/TrapPlacer.h"

#include <algorithm>

#include "base/Dice.h"

namespace mirvex {

namespace {

// Index draws per place before giving up: a level can offer a kind of place for
// which no trap suits at all, and that must not hang.
constexpr int kIndexDraws = 499;

// Changes only the ASCII letters a to z, so "Door" becomes "DOOR" and matches a Location written
// in capitals; every other byte is left as it is.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

// Example: position 0 gives 'a', 27 gives 'B', 52 gives '0' and 61 gives '9', the last label
// kMaxTrapsPerLevel allows.
char TrapPlacer::Label(std::int32_t position) {
    if (position < 26) return static_cast<char>('a' + position);
    if (position < 52) return static_cast<char>('A' + position - 26);
    return static_cast<char>('0' + position - 52);
}

// The drawing, the random source and trapDefs are held by reference, so each must outlive the
// placer.
TrapPlacer::TrapPlacer(MapDrawing& drawing, RandomSource& random, const std::vector<TrapDef>& trapDefs,
                       std::int32_t cellSize, std::int32_t mapOffset, std::int32_t mapFontSize)
    : mDrawing(drawing),
      mRandom(random),
      mTrapDefs(trapDefs),
      mCellSize(cellSize),
      mMapOffset(mapOffset),
      mMapFontSize(mapFontSize) {}

// Snapshots the document list as it stands before this level, which RecountDocumentTraps starts
// from after a SetTrap.
void TrapPlacer::ResetLevel() {
    mLevelTraps.clear();
    mEarlierLevelsTraps = mDocumentTraps;
}

void TrapPlacer::PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height,
                           std::int32_t width, std::string_view where) {
    // Once every label of the level is used, further places get no trap.
    if (TrapCount() >= kMaxTrapsPerLevel || mTrapDefs.empty()) return;
    // Only a roll of 1 to 19 on a hundred-sided die gives the place a trap.
    if (RollDice(mRandom, 100, 1) >= 20) return;

    const std::string wanted = UpperCase(where);
    const auto upper = static_cast<std::int32_t>(mTrapDefs.size());
    std::int32_t chosen = 0;
    for (int draw = 0; draw < kIndexDraws && chosen == 0; ++draw) {
        const std::int32_t k = RollDice(mRandom, upper, 1);
        const std::string& location = mTrapDefs[static_cast<std::size_t>(k - 1)].Location;
        // A trap suits when its Location is the upper-cased kind of place, so "Hall" matches
        // "HALL", or when its Location is "ANY"; chosen stays 0 if none of the 499 draws suits.
        if (location == wanted || location == "ANY") chosen = k;
    }
    if (chosen == 0) return;

    // The offsets run from 1 to one less than the extent, so for a place five cells high dy is 1
    // to 4 and the trap never sits on the place's top row or left column.
    const std::int32_t dy = RollDice(mRandom, height - 1, 1);
    const std::int32_t dx = RollDice(mRandom, width - 1, 1);
    Mark(row + dy, column + dx, chosen, where);
}

void TrapPlacer::Mark(std::int32_t row, std::int32_t column, std::int32_t trapNumber, std::string_view where) {
    const std::int32_t c = mCellSize;
    // The label is taken before the trap is listed, so the first trap of a level is 'a' and the
    // second 'b'.
    const char label = Label(TrapCount());
    // A box four cells square, centred on the cell.
    mDrawing.Box(MapPart::TrapLetter,
                 {c * (column - 2) + mMapOffset + c / 2, c * (row - 2) + mMapOffset + c / 2},
                 {c * (column + 2) + mMapOffset + c / 2, c * (row + 2) + mMapOffset + c / 2},
                 std::string(1, label), mMapFontSize, true);
    // The trap's name is copied into the entry here, which is why SetTrap has to copy it again
    // when the number changes.
    mLevelTraps.push_back(LevelTrap{label, std::string(where), row, column, trapNumber,
                                    mTrapDefs[static_cast<std::size_t>(trapNumber - 1)].Name});
    if (std::find(mDocumentTraps.begin(), mDocumentTraps.end(), trapNumber) == mDocumentTraps.end()) {
        mDocumentTraps.push_back(trapNumber);
    }
}

// at() throws std::out_of_range for an index outside the level's list or a trap number outside the
// table.
void TrapPlacer::SetTrap(std::size_t levelIndex, std::int32_t trapNumber) {
    LevelTrap& trap = mLevelTraps.at(levelIndex);
    trap.TrapNumber = trapNumber;
    trap.Name = mTrapDefs.at(static_cast<std::size_t>(trapNumber - 1)).Name;
    // The replaced number may have been this document's only use of it, so the document list is
    // rebuilt rather than just appended to.
    RecountDocumentTraps();
}

bool TrapPlacer::AddTrap(std::int32_t row, std::int32_t column, std::int32_t trapNumber, std::string_view where) {
    if (TrapCount() >= kMaxTrapsPerLevel) return false;
    Mark(row, column, trapNumber, where);
    return true;
}

// Order is kept: the earlier levels' traps first, then this level's in list order, each number
// only once.
void TrapPlacer::RecountDocumentTraps() {
    mDocumentTraps = mEarlierLevelsTraps;
    for (const LevelTrap& trap : mLevelTraps) {
        if (std::find(mDocumentTraps.begin(), mDocumentTraps.end(), trap.TrapNumber) == mDocumentTraps.end()) {
            mDocumentTraps.push_back(trap.TrapNumber);
        }
    }
}

}  // namespace mirvex
