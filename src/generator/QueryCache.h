// The generation-time reads of one document, each asked of the database once.
// A document of ten levels asks for the same monster's encounter row and
// treasure types hundreds of times, and preparing and running a statement costs
// far more than writing the row it returns. The answers depend only on the
// reference database, which the program never changes, so they are kept for the
// document being written and forgotten before the next one (an edit made to the
// database between two documents is seen by the second, as before). A read that
// fails is not kept: it fails again, with the same message, when asked again.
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

    // Forgets every answer: the start of a new document.
    void Clear();

    std::optional<EncounterMonster> EncounterMonsterRow(const std::string& creature) override;
    std::vector<AppendixMonster> AppendixMonsterRows(const std::vector<std::string>& creatures) override;
    std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) override;
    std::vector<HoardEntry> HoardRows() override;
    std::vector<std::string> ContainerRows() override;

  private:
    GenerationQueries& mSource;
    std::map<std::string, std::optional<EncounterMonster>> mEncounterRows;
    std::map<std::pair<std::int32_t, bool>, std::vector<TreasureRow>> mTreasureRows;
};

}  // namespace mirvex
