// The reads made while a document is generated: a monster's encounter row, the
// monster appendix, a monster's treasure types, the hoard entries and the
// containers. Names and IDs are bound, so any text (an apostrophe included) is
// looked up as it is. Values the generator computes with are refused when Null
// or not numbers, with a message naming the row and column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "refdata/ReferenceData.h"

namespace mirvex {

class Database;

// The first row of the creature of that name; nullopt when there is none.
// HD and HDSides are rounded half to even into 16 bits, hd+ into 32.
std::optional<EncounterMonster> ReadEncounterMonster(const Database& database,
                                                     const std::string& creature);

// One row per matching Monster row, alphabetical by name without regard to
// case; no statement is run when names is empty. A name given twice counts once.
std::vector<AppendixMonster> ReadAppendixMonsters(const Database& database,
                                                  const std::vector<std::string>& names);

// The treasure types linked to the monster whose InLair matches inLair.
std::vector<TreasureRow> ReadTreasureRows(const Database& database, std::int32_t monsterId,
                                          bool inLair);

// Every Hoard row in table order. A Null Coins reads as no, a Null Magical as
// never magical.
std::vector<HoardEntry> ReadHoardEntries(const Database& database);

// The Description of every Containers row in table order.
std::vector<std::string> ReadContainers(const Database& database);

}  // namespace mirvex
