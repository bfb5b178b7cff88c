// The two reference databases the build makes, each opened and read once per
// test program. The shipped one (data/) is what the programs read; the starter
// one (tests/data/starter/) is a small fixed set for tests that pin exact
// content, so editing the shipped data never changes what they expect.
#pragma once

#include <string>
#include <vector>

#include "refdata/Database.h"
#include "refdata/GenerationQueries.h"
#include "refdata/MonsterSelection.h"
#include "refdata/ReferenceData.h"

namespace mirvex::test {

struct BuiltDatabase {
    explicit BuiltDatabase(const char* path) : Connection(path) {}
    Database Connection;
    ReferenceData Data = ReferenceData::Load(Connection);
    DatabaseQueries Queries{Connection};
};

// Shared instances: loading is read-only, so tests may share them.
inline BuiltDatabase& Shipped() {
    static BuiltDatabase shipped(MIRVEX_DATABASE_PATH);
    return shipped;
}

inline BuiltDatabase& Starter() {
    static BuiltDatabase starter(MIRVEX_STARTER_DATABASE_PATH);
    return starter;
}

// Every monster of any terrain and climate whose level lies from `from` to
// `to`, as the chosen list holds them: sorted, each once.
inline std::vector<std::string> ChosenMonsters(BuiltDatabase& database, const std::string& from,
                                               const std::string& to) {
    std::vector<std::string> names =
        SelectMonsterCandidates(database.Connection, MonsterFilter{"Any", "Any", true, from, to});
    SortPickList(names);
    std::vector<std::string> chosen;
    for (const std::string& name : names) AddToChosenList(chosen, name);
    return chosen;
}

}  // namespace mirvex::test
