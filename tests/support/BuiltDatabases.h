// The two reference databases the build makes, each opened and read once per
// test program. The shipped one (data/) is what the programs read; the starter
// one (tests/data/starter/) is a small fixed set for tests that pin exact
// content, so editing the shipped data never changes what they expect.
#pragma once

#include "refdata/Database.h"
#include "refdata/GenerationQueries.h"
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

}  // namespace mirvex::test
