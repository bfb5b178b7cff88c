// The monster selection and the pick lists' rules on a small Monster table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Error.h"
#include "refdata/Database.h"
#include "refdata/DatabaseFixture.h"
#include "refdata/MonsterSelection.h"

namespace mirvex {
namespace {

using test::TempDir;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr const char* kMonsters = R"sql(
    INSERT INTO Monster (ID, Creature, Terrain, Climate, HD) VALUES
        (1, 'Rat', 'Any', 'Any', 1),
        (2, 'Boar', 'Forest', 'Temperate', 1),
        (3, 'Sprite', 'Forest', 'Cold', 0.5),
        (4, 'Hound', 'Forest', 'Temperate', 1.5),
        (5, 'Lurker', 'Swamp', 'Temperate', 2.5),
        (6, 'Mole', 'Subterranean', 'Temperate', 1),
        (7, 'Ooze', 'Subterranean', NULL, 1),
        (8, 'Wisp', 'Any', 'Any', -1),
        (9, 'Shifter', 'Forest', 'Temperate', -2),
        (10, 'Mimic', 'Forest', 'Temperate', -3),
        (11, 'Warden''s Dog', 'Miller''s Field', 'Temperate', 1),
        (12, 'Rat', 'Swamp', 'Cold', 1),
        (13, 'Hare', 'forest', 'temperate', 1);
)sql";

class Selection : public ::testing::Test {
  protected:
    Selection() : mDatabase(test::MakeDatabase(mDir, test::LooseSchemaSql() + kMonsters)) {}

    std::vector<std::string> Select(MonsterFilter filter) {
        auto names = SelectMonsterCandidates(mDatabase, filter);
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir mDir;
    Database mDatabase;
};

MonsterFilter Filter(std::string terrain, std::string climate, bool subterranean, std::string from,
                     std::string to) {
    return MonsterFilter{std::move(terrain), std::move(climate), subterranean, std::move(from),
                         std::move(to)};
}

TEST_F(Selection, AppliesTerrainClimateSubterraneanAndLevels) {
    const struct {
        MonsterFilter filter;
        std::vector<std::string> expected;
    } cases[] = {
        // Hit dice are rounded half to even: 0.5 to 0, 1.5 to 2, 2.5 to 2; the
        // codes -1 to -3 need a lower bound at or below them.
        {Filter("Any", "Any", true, "1", "1"),
         {"Boar", "Hare", "Mole", "Ooze", "Rat", "Rat", "Warden's Dog"}},
        {Filter("Any", "Any", true, "0", "0"), {"Sprite"}},
        {Filter("Any", "Any", true, "2", "2"), {"Hound", "Lurker"}},
        {Filter("Any", "Any", true, "-1", "-1"), {"Wisp"}},
        {Filter("Any", "Any", true, "-3", "-2"), {"Mimic", "Shifter"}},
        {Filter("Any", "Any", true, "3", "1"), {}},
        // A terrain; the Subterranean rows join it only when asked; letter case aside.
        {Filter("Forest", "Any", false, "1", "1"), {"Boar", "Hare"}},
        {Filter("Forest", "Any", true, "1", "1"), {"Boar", "Hare", "Mole", "Ooze"}},
        // With a climate too, the Subterranean rows are filtered by it as well.
        {Filter("Forest", "Temperate", true, "1", "1"), {"Boar", "Hare", "Mole"}},
        // A climate alone; a Null climate and "Any" rows match only "Any".
        {Filter("Any", "Cold", true, "0", "1"), {"Rat", "Sprite"}},
        // Only the exact text "Any" means every terrain; "any" is a terrain
        // like others, matching the rows of terrain "Any".
        {Filter("any", "Any", true, "1", "1"), {"Mole", "Ooze", "Rat"}},
        // Apostrophes are values like any other.
        {Filter("Miller's Field", "Any", false, "1", "1"), {"Warden's Dog"}},
        // The level texts are read for their leading number.
        {Filter("Swamp", "Any", false, "2abc", " 2 "), {"Lurker"}},
        {Filter("Any", "Any", false, "", "x"), {"Sprite"}},
    };
    for (const auto& [filter, expected] : cases) {
        SCOPED_TRACE(filter.Terrain + " / " + filter.Climate + " / " +
                     (filter.Subterranean ? "sub" : "no sub") + " / " + filter.FromLevel + " to " +
                     filter.ToLevel);
        EXPECT_THAT(Select(filter), ElementsAreArray(expected));
    }
}

TEST_F(Selection, NamesTheCreatureWhoseHitDiceCannotBeRead) {
    TempDir dir;
    for (const std::string hd : {"NULL", "'lots'"}) {
        const Database database(test::MakeDatabase(
            dir,
            test::LooseSchemaSql() + kMonsters +
                "INSERT INTO Monster (ID, Creature, Terrain, HD) VALUES (20, 'Blob', 'Any', " + hd +
                ");",
            "hd" + std::to_string(hd.size()) + ".mdb"));
        try {
            SelectMonsterCandidates(database, MonsterFilter{});
            ADD_FAILURE() << hd;
        } catch (const MirvexError& error) {
            EXPECT_THAT(error.Description(),
                        HasSubstr(", table Monster, the row with ID 20, column HD: "));
        }
    }
}

TEST_F(Selection, PickListsSortWithoutRegardToCaseAndChooseEachNameOnce) {
    std::vector<std::string> candidates = SelectMonsterCandidates(mDatabase, MonsterFilter{});
    SortPickList(candidates);
    EXPECT_THAT(candidates,
                ElementsAre("Boar", "Hare", "Mole", "Ooze", "Rat", "Rat", "Warden's Dog"));

    std::vector<std::string> chosen;
    for (const auto& name : candidates) AddToChosenList(chosen, name);
    EXPECT_THAT(chosen, ElementsAre("Boar", "Hare", "Mole", "Ooze", "Rat", "Warden's Dog"));
    EXPECT_FALSE(AddToChosenList(chosen, "Rat"));
    EXPECT_TRUE(AddToChosenList(chosen, "rat")) << "the comparison is exact";
    EXPECT_TRUE(AddToChosenList(chosen, "aardvark"));
    EXPECT_THAT(chosen, ElementsAre("aardvark", "Boar", "Hare", "Mole", "Ooze", "Rat", "rat",
                                    "Warden's Dog"));
}

TEST_F(Selection, FindsCreaturesAsStored) {
    EXPECT_EQ(FindCreature(mDatabase, "Warden's Dog"), "Warden's Dog");
    EXPECT_EQ(FindCreature(mDatabase, "warden's dog"), "Warden's Dog");
    EXPECT_EQ(FindCreature(mDatabase, "Nobody"), std::nullopt);
}

}  // namespace
}  // namespace mirvex
