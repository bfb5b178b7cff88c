// The reference database the build makes from data/, opened and read once per
// test program: what a whole document is generated from in the tests.
#pragma once

#include "refdata/Database.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReferenceData.h"

namespace mirvex::test {

struct ShippedData {
    Database Connection{MIRVEX_DATABASE_PATH};
    ReferenceData Data = ReferenceData::Load(Connection);
    DatabaseQueries Queries{Connection};
};

// One shared instance: loading is read-only, so tests may share it.
inline ShippedData& Shipped() {
    static ShippedData shipped;
    return shipped;
}

}  // namespace mirvex::test
