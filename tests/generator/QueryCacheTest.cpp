// The run's query cache: each encounter row and treasure type list is asked of
// the database once, a missing creature included, and a failed read is not kept;
// the monster appendix is read again only for another list.
#include <gtest/gtest.h>

#include "base/Error.h"
#include "generator/QueryCache.h"
#include "support/FakeQueries.h"

namespace mirvex {
namespace {

// Fake source that counts encounter and treasure reads; setting Fail makes every encounter read
// throw a database MirvexError after it is counted.
class CountingQueries : public test::FakeQueries {
  public:
    int EncounterReads = 0;
    int TreasureReads = 0;
    bool Fail = false;

    std::optional<EncounterMonster> EncounterMonsterRow(const std::string& creature) override {
        ++EncounterReads;
        if (Fail) throw MirvexError("unreadable row", ErrorNumber::Database);
        return FakeQueries::EncounterMonsterRow(creature);
    }
    std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) override {
        ++TreasureReads;
        return FakeQueries::TreasureRows(monsterId, inLair);
    }
};

// Three passes ask the same four questions, but only the first pass reaches the source: "Rat" and
// "Nobody" give two encounter reads, and (7, true) and (7, false) give two treasure reads.
TEST(QueryCache, AsksOnceAndKeepsNoFailure) {
    CountingQueries source;
    EncounterMonster rat;
    rat.Creature = "Rat";
    rat.ID = 7;
    source.Encounter["Rat"] = {rat};
    source.Treasure[{7, true}] = {TreasureRow{}};
    QueryCache cache(source);

    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(cache.EncounterMonsterRow("Rat")->ID, 7);
        EXPECT_FALSE(cache.EncounterMonsterRow("Nobody").has_value());
        EXPECT_EQ(cache.TreasureRows(7, true).size(), 1u);
        EXPECT_TRUE(cache.TreasureRows(7, false).empty());
    }
    EXPECT_EQ(source.EncounterReads, 2) << "a creature that is missing is remembered as missing";
    EXPECT_EQ(source.TreasureReads, 2) << "in and out of the lair are read apart";

    // With Fail set, each ask for "Bat" reaches the source and throws, taking the count from 2 to
    // 4, so a failed read is not remembered.
    source.Fail = true;
    EXPECT_THROW(cache.EncounterMonsterRow("Bat"), MirvexError);
    EXPECT_THROW(cache.EncounterMonsterRow("Bat"), MirvexError) << "a failure is asked again";
    EXPECT_EQ(source.EncounterReads, 4);
}

// The same list twice makes one request; switching to another list and back makes two more, so the
// recorded requests are rats, bats, rats.
TEST(QueryCache, KeepsTheAppendixOfTheLastListOnly) {
    test::FakeQueries source;
    AppendixMonster rat;
    rat.Creature = "Rat";
    source.Appendix = {rat};
    QueryCache cache(source);
    const std::vector<std::string> rats = {"Rat"}, bats = {"Bat", "Rat"};

    EXPECT_EQ(cache.AppendixMonsterRows(rats).size(), 1u);
    EXPECT_EQ(cache.AppendixMonsterRows(rats).size(), 1u);
    cache.AppendixMonsterRows(bats);
    cache.AppendixMonsterRows(rats);
    EXPECT_EQ(source.AppendixRequests, (std::vector<std::vector<std::string>>{rats, bats, rats}));
}

}  // namespace
}  // namespace mirvex
