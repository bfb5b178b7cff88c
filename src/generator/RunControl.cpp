/*
 * Checks the cancel callback at each listener call and throws RunCancelled once it returns true,
 * and reports each level made against the count BeginDungeon stored.
 */
#include "generator/RunControl.h"

#include <utility>

namespace mirvex {

RunControl::RunControl(std::function<bool()> cancelled,
                       std::function<void(std::int32_t, std::int32_t)> levelDone)
    : mCancelled(std::move(cancelled)), mLevelDone(std::move(levelDone)) {}

void RunControl::StopIfCancelled() const {
    if (mCancelled && mCancelled()) throw RunCancelled();
}

void RunControl::BeginDungeon(const DungeonHeader& header) {
    // Stored before the check; AddLevel reports this count, which is 0 if BeginDungeon never ran.
    mLevels = header.LevelCount;
    StopIfCancelled();
}

void RunControl::AddLevel(const Level& level) {
    StopIfCancelled();
    if (mLevelDone) mLevelDone(level.Number, mLevels);
}

void RunControl::EndLevels() {
    StopIfCancelled();
}

void RunControl::EndDungeon(const Appendices&) {
    StopIfCancelled();
}

}  // namespace mirvex
