// The reads made while a document is generated: a monster's encounter row, the
// monster appendix, a monster's treasure types, the hoard entries and the
// containers. Names and IDs are bound, so any text (an apostrophe included) is
// looked up as it is. Values the generator computes with are refused when Null,
// not numbers or beyond the limits of DataLimits.h, with a message naming the
// row and column.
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

// The same reads as one small interface, so the encounter table, the monster
// appendix and the treasure steps do not depend on how the connection is held.
class GenerationQueries {
public:
    virtual ~GenerationQueries() = default;
    virtual std::optional<EncounterMonster> EncounterMonsterRow(const std::string& creature) = 0;
    virtual std::vector<AppendixMonster> AppendixMonsterRows(const std::vector<std::string>& creatures) = 0;
    virtual std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) = 0;
    virtual std::vector<HoardEntry> HoardRows() = 0;
    virtual std::vector<std::string> ContainerRows() = 0;
};

// The reads on the run's one connection.
class DatabaseQueries : public GenerationQueries {
public:
    explicit DatabaseQueries(const Database& database) : mDatabase(database) {}
    std::optional<EncounterMonster> EncounterMonsterRow(const std::string& creature) override {
        return ReadEncounterMonster(mDatabase, creature);
    }
    std::vector<AppendixMonster> AppendixMonsterRows(const std::vector<std::string>& creatures) override {
        return ReadAppendixMonsters(mDatabase, creatures);
    }
    std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) override {
        return ReadTreasureRows(mDatabase, monsterId, inLair);
    }
    std::vector<HoardEntry> HoardRows() override { return ReadHoardEntries(mDatabase); }
    std::vector<std::string> ContainerRows() override { return ReadContainers(mDatabase); }

private:
    const Database& mDatabase;
};

}  // namespace mirvex
