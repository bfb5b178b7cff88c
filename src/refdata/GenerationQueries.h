// The statements the generator runs while it writes a document, as one small
// interface: the encounter table, the monster appendix and the treasure steps
// ask through it, so they do not depend on how the connection is held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "refdata/ReferenceData.h"

namespace mirvex {

class GenerationQueries {
public:
    virtual ~GenerationQueries() = default;
    // The rows of one creature for an encounter, first row first.
    virtual std::vector<EncounterMonster> EncounterMonsterRows(const std::string& creature) = 0;
    // The appendix rows of the chosen creatures, ordered by name.
    virtual std::vector<AppendixMonster> AppendixMonsterRows(const std::vector<std::string>& creatures) = 0;
    // The treasure types of a monster whose lair flag matches.
    virtual std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) = 0;
    virtual std::vector<HoardEntry> HoardRows() = 0;
    virtual std::vector<std::string> ContainerRows() = 0;
};

}  // namespace mirvex
