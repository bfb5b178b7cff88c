// The generation-time reads, each asked of the database once per run. A
// document of ten levels asks for the same monster's encounter row and treasure
// types hundreds of times, and preparing and running a statement costs far more
// than writing the row it returns. The answers depend only on the reference
// database, which the program never changes and which, like the start-up
// caches and the hoard rows, is read for the whole run (edit it while Mirvex is
// closed). A read that fails is not kept: it fails again, with the same
// message, when asked again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "refdata/GenerationQueries.h"

namespace mirvex {

class QueryCache : public GenerationQueries {
  public:
    explicit QueryCache(GenerationQueries& source) : mSource(source) {}

    std::optional<EncounterMonster> EncounterMonsterRow(const std::string& creature) override;
    std::vector<AppendixMonster> AppendixMonsterRows(
        const std::vector<std::string>& creatures) override;
    std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) override;
    std::vector<HoardEntry> HoardRows() override;
    std::vector<std::string> ContainerRows() override;

  private:
    GenerationQueries& mSource;
    std::map<std::string, std::optional<EncounterMonster>> mEncounterRows;
    std::map<std::pair<std::int32_t, bool>, std::vector<TreasureRow>> mTreasureRows;
    // The appendix of the last list asked for: a window generating again with
    // the same monsters reads nothing, and a new list replaces the old one.
    std::optional<std::pair<std::vector<std::string>, std::vector<AppendixMonster>>> mAppendix;
};

}  // namespace mirvex
