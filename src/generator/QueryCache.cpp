/*
 * Answers the encounter and treasure reads from maps keyed by their arguments, and the appendix
 * read from the last creature list asked for; on a miss it asks mSource and stores the answer.
 */
#include "generator/QueryCache.h"

namespace mirvex {

std::optional<EncounterMonster> QueryCache::EncounterMonsterRow(const std::string& creature) {
    const auto found = mEncounterRows.find(creature);
    if (found != mEncounterRows.end()) return found->second;
    // The source is asked before emplace runs, so a read that throws stores nothing; an empty
    // optional for a creature without a row is stored and returned like any other row.
    return mEncounterRows.emplace(creature, mSource.EncounterMonsterRow(creature)).first->second;
}

std::vector<TreasureRow> QueryCache::TreasureRows(std::int32_t monsterId, bool inLair) {
    const std::pair<std::int32_t, bool> key{monsterId, inLair};
    const auto found = mTreasureRows.find(key);
    if (found != mTreasureRows.end()) return found->second;
    // The lair flag is part of the key, so one monster in and out of its lair is read twice.
    return mTreasureRows.emplace(key, mSource.TreasureRows(monsterId, inLair)).first->second;
}

std::vector<AppendixMonster> QueryCache::AppendixMonsterRows(
    const std::vector<std::string>& creatures) {
    // Only the same names in the same order reuse the stored appendix.
    if (!mAppendix || mAppendix->first != creatures) {
        mAppendix.reset();  // a failed read keeps nothing
        mAppendix.emplace(creatures, mSource.AppendixMonsterRows(creatures));
    }
    return mAppendix->second;
}

// Read once per document or run by their callers already: passed straight through.
std::vector<HoardEntry> QueryCache::HoardRows() {
    return mSource.HoardRows();
}

std::vector<std::string> QueryCache::ContainerRows() {
    return mSource.ContainerRows();
}

}  // namespace mirvex
