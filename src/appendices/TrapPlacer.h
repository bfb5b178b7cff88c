// Trap placement. Every room, hall and door the layout builds is offered here;
// with a fixed chance a trap that suits the kind of place is chosen, marked on
// the map with its letter, and added to the level's trap list. The placer also
// remembers every distinct trap of the document, in order of first placement,
// for the trap appendix.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appendices/TrapPlacement.h"
#include "base/RandomSource.h"
#include "model/LevelMap.h"
#include "model/MapDrawing.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

class TrapPlacer : public TrapPlacement {
public:
    // Labels run a-z, A-Z, 0-9: one character each, never an RTF delimiter.
    static constexpr std::int32_t kMaxTrapsPerLevel = 62;
    static char Label(std::int32_t position);  // position from 0

    // Trap letters are drawn into the drawing given, the level's map.
    TrapPlacer(MapDrawing& drawing, RandomSource& random, const std::vector<TrapDef>& trapDefs,
               std::int32_t cellSize, std::int32_t mapOffset, std::int32_t mapFontSize);

    // Empties the level's list; labels start again at "a".
    void ResetLevel();

    void PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height, std::int32_t width,
                   std::string_view where) override;

    // The ready-to-run key's own traps, set after the layout: a placed trap
    // exchanged for another (same letter, same place), and a trap set on a
    // given cell with the level's next letter (none once the letters run out).
    void SetTrap(std::size_t levelIndex, std::int32_t trapNumber);
    bool AddTrap(std::int32_t row, std::int32_t column, std::int32_t trapNumber, std::string_view where);

    const std::vector<LevelTrap>& LevelTraps() const { return mLevelTraps; }
    std::int32_t TrapCount() const { return static_cast<std::int32_t>(mLevelTraps.size()); }
    // Every distinct trap placed in this document, in order of first placement.
    const std::vector<std::int32_t>& DocumentTraps() const { return mDocumentTraps; }

private:
    // Draws the letter centred on the cell and lists the trap.
    void Mark(std::int32_t row, std::int32_t column, std::int32_t trapNumber, std::string_view where);
    // The document's traps: those of the earlier levels, then this level's.
    void RecountDocumentTraps();

    MapDrawing& mDrawing;
    RandomSource& mRandom;
    const std::vector<TrapDef>& mTrapDefs;
    std::int32_t mCellSize;
    std::int32_t mMapOffset;
    std::int32_t mMapFontSize;
    std::vector<LevelTrap> mLevelTraps;
    std::vector<std::int32_t> mDocumentTraps;
    std::vector<std::int32_t> mEarlierLevelsTraps;
};

}  // namespace mirvex
