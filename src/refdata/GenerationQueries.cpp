#include "refdata/GenerationQueries.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/Error.h"
#include "refdata/DataLimits.h"
#include "refdata/Database.h"
#include "refdata/Statements.h"

namespace mirvex {

std::optional<EncounterMonster> ReadEncounterMonster(const Database& database,
                                                     const std::string& creature) {
    // The Query is tied to the Monster table, so FailAt and the column reads below report against
    // that table.
    Query rows(database, sql::kEncounterMonster, "Monster");
    rows.Bind(1, creature);
    // Only the first matching row is used; further rows for the same creature are ignored.
    if (!rows.Next()) return std::nullopt;
    EncounterMonster monster;
    monster.Creature = rows.Text("Creature");
    monster.AC = rows.Text("AC");
    monster.HDSides = rows.Int16("HDSides");
    monster.HD = rows.Int16("HD");
    monster.HdPlus = rows.OptionalInt32("hd+");
    // The hit-point check runs before the remaining columns are read, with a Null hd+ counted as
    // 0. A refused value ends the read at that column.
    if (const auto problem =
            HitPointsProblem(monster.HD, monster.HDSides, monster.HdPlus.value_or(0))) {
        rows.FailAt(problem->Column, problem->Problem, ErrorNumber::Overflow);
    }
    monster.Attacks = rows.Text("Att #");
    monster.Damage = rows.OptionalText("Damage");
    monster.Size = rows.OptionalText("Size");
    monster.Move = rows.OptionalText("Move");
    monster.XP = rows.OptionalText("XP");
    monster.ID = rows.Int32("ID");
    monster.THAC0 = rows.OptionalText("THAC0");
    return monster;
}

std::vector<AppendixMonster> ReadAppendixMonsters(const Database& database,
                                                  const std::vector<std::string>& names) {
    std::vector<AppendixMonster> monsters;
    if (names.empty()) return monsters;

    // Repeats change nothing in an IN list; leaving them out keeps the number of
    // parameters within the engine's limit for any real chosen list.
    std::vector<std::string> distinct = names;
    // Sorting then unique drops repeats. For example, {"Orc", "Goblin", "Orc"} becomes {"Goblin",
    // "Orc"}, which needs two parameters. The sort is case sensitive, so "orc" and "Orc" both
    // stay.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // With a new value of -1, sqlite3_limit reports the connection's current limit without
    // changing it.
    const auto limit = sqlite3_limit(database.Handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    if (distinct.size() > static_cast<std::size_t>(limit)) {
        throw MirvexError("The monster appendix can list at most " + std::to_string(limit) +
                              " chosen monsters; " + std::to_string(distinct.size()) +
                              " are chosen.",
                          ErrorNumber::InvalidArgument);
    }

    // The statement is built with exactly one placeholder per distinct name. SQLite numbers
    // parameters from 1, hence i + 1.
    Query rows(database, sql::AppendixMonsters(distinct.size()), "Monster");
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        rows.Bind(static_cast<int>(i + 1), distinct[i]);
    }
    while (rows.Next()) {
        AppendixMonster monster;
        monster.Creature = rows.Text("Creature");
        monster.AC = rows.OptionalText("AC");
        monster.HDSides = rows.OptionalText("HDSides");
        monster.HD = rows.OptionalText("HD");
        // HD and hd+ are kept both as their text and through NumberIfNumeric.
        monster.HDValue = rows.NumberIfNumeric("HD");
        monster.HdPlus = rows.OptionalText("hd+");
        monster.HdPlusValue = rows.NumberIfNumeric("hd+");
        monster.Attacks = rows.OptionalText("Att #");
        monster.Damage = rows.OptionalText("Damage");
        monster.Size = rows.OptionalText("Size");
        monster.Move = rows.OptionalText("Move");
        monster.XP = rows.OptionalText("XP");
        monster.Treasure = rows.OptionalText("Treasure");
        monster.Align = rows.OptionalText("Align");
        monster.Climate = rows.OptionalText("Climate");
        monster.Terrain = rows.OptionalText("Terrain");
        monster.Remarks = rows.OptionalText("Remarks");
        monster.Notes = rows.OptionalText("Notes");
        monster.Description = rows.OptionalText("Description");
        monsters.push_back(std::move(monster));
    }
    return monsters;
}

std::vector<TreasureRow> ReadTreasureRows(const Database& database, std::int32_t monsterId,
                                          bool inLair) {
    // The order here fixes which index of Min, PCT and Max belongs to which kind, and the size is
    // tied to TreasureRow::kKinds.
    static constexpr const char* kKinds[TreasureRow::kKinds] = {"Copper", "Silver", "Gold",
                                                                "Platinum", "Gems"};
    Query rows(database, sql::kMonsterTreasure, "TreasureTypes");
    rows.BindInteger(1, monsterId);
    // InLair is matched as the integer 1 or 0.
    rows.BindInteger(2, inLair ? 1 : 0);
    // All fifteen columns, five kinds times _Min, _PCT and _Max (for example Gold_PCT), are
    // required before the first row is read.
    for (const char* kind : kKinds) {
        for (const char* part : {"_Min", "_PCT", "_Max"})
            rows.RequireColumn(std::string(kind) + part);
    }
    std::vector<TreasureRow> treasures;
    while (rows.Next()) {
        TreasureRow treasure;
        for (int kind = 0; kind < TreasureRow::kKinds; ++kind) {
            const std::string prefix = kKinds[kind];
            treasure.Min[kind] = rows.Number(prefix + "_Min");
            treasure.PCT[kind] = rows.Number(prefix + "_PCT");
            treasure.Max[kind] = rows.Number(prefix + "_Max");
            // Each kind's Min and Max are checked together, and the problem's own column is the
            // one reported.
            if (const auto problem =
                    TreasureKindProblem(prefix, treasure.Min[kind], treasure.Max[kind])) {
                rows.FailAt(problem->Column, problem->Problem, ErrorNumber::Overflow);
            }
        }
        treasures.push_back(treasure);
    }
    return treasures;
}

std::vector<HoardEntry> ReadHoardEntries(const Database& database) {
    Query rows(database, sql::kHoard, "Hoard");
    rows.RequireColumns(
        {"Description", "NumLow", "NumHigh", "Coins", "Magical", "ValueLow", "ValueHigh"});
    std::vector<HoardEntry> entries;
    while (rows.Next()) {
        HoardEntry entry;
        entry.Description = rows.Text("Description");
        entry.NumLow = rows.Number("NumLow");
        entry.NumHigh = rows.Number("NumHigh");
        entry.Coins = rows.YesNo("Coins", false);
        entry.Magical = rows.OptionalText("Magical").value_or("");
        entry.ValueLow = rows.Number("ValueLow");
        entry.ValueHigh = rows.Number("ValueHigh");
        // The whole entry is checked once all its columns are read, so a fault in a column read
        // early is reported only after the row is complete.
        if (const auto problem = HoardRowProblem(entry.Description, entry.NumLow, entry.NumHigh,
                                                 entry.Coins, entry.ValueLow, entry.ValueHigh)) {
            rows.FailAt(problem->Column, problem->Problem, ErrorNumber::Overflow);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> ReadContainers(const Database& database) {
    Query rows(database, sql::kContainers, "Containers");
    // Description is the only column read, and it is required before the first row.
    rows.RequireColumns({"Description"});
    std::vector<std::string> containers;
    while (rows.Next()) containers.push_back(rows.Text("Description"));
    return containers;
}

}  // namespace mirvex
