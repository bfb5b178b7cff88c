// The reads made while a document is generated, on a small database: the rows
// each returns, their order, the conversions of shown and computed columns, and
// names with apostrophes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Error.h"
#include "refdata/Database.h"
#include "refdata/DatabaseFixture.h"
#include "refdata/GenerationQueries.h"

namespace mirvex {
namespace {

using test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The rows cover every conversion. HD and HDSides are fractional for rounding; numbers sit where
// text is read and text where numbers are read; Nulls are left in optional and required columns.
// The table also holds an apostrophe in a name, two Zombie rows (IDs 1 and 4), a Ghoul with a Null
// AC, treasure links in another letter case ('den'), and Hoard rows with Null Coins and Magical.
constexpr const char* kRows = R"sql(
    INSERT INTO Monster (ID, Creature, Terrain, Climate, HD, HDSides, [hd+], AC, [Att #], Damage,
                         Move, XP, THAC0, Size, Treasure, Align, Description, Remarks, Notes) VALUES
        (1, 'Zombie', 'Any', 'Any', 2.5, 8, NULL, 8, '1', '1d8', NULL, 1500, 19, 'M', 'Nil', 'Chaotic',
         'Slow.', NULL, 'Turned as undead.'),
        (2, 'Ogre''s Hound', 'Hills', 'Cold', 3, 6.5, 1, '6', 2, NULL, '15', NULL, NULL, NULL, NULL, NULL,
         NULL, 'Loyal.', NULL),
        (3, 'bat', 'Any', 'Any', -3, 8, 0, '8', '1', '1d2', '1, fly 18', '5', '20', 'S', NULL, 'Neutral',
         NULL, NULL, NULL),
        (4, 'Zombie', 'Swamp', 'Any', 4, 8, NULL, 9, '1', '1d6', NULL, NULL, NULL, NULL, NULL, NULL,
         NULL, NULL, NULL),
        (5, 'Ghoul', 'Any', 'Any', 2, 8, NULL, NULL, '3', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
         NULL, NULL, NULL);
    INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min,
        Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT,
        Platinum_Max, Gems_Min, Gems_PCT, Gems_Max) VALUES
        (1, 'Pouch', 0, 1, 0.5, 21, 2, 0.25, 11, 0, 0, 0, 0, 0, 0, 1, 0.1, 4),
        (2, 'Den', -1, 50, 0.6, 501, 0, 0, 0, 10, 0.3, 101, 1, 0.1, 21, 0, 0, 0),
        (3, 'Sack', 0, 5, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    INSERT INTO M2Treas (MonsterID, Treasure, Multiplier, Roll) VALUES
        (2, 'Pouch', 1, NULL), (2, 'den', 1, NULL), (2, 'Sack', 2, 'x'), (1, 'Den', 1, NULL);
    INSERT INTO Hoard (Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES
        ('gold pieces', 2, 30, 1, 'N', 0, 0),
        ('dagger', 0, 2, NULL, 'M', 2, 10.5),
        ('ring', 0, 1, 0, NULL, 50, 200);
    INSERT INTO Containers (Description) VALUES ('None'), ('a chest');
)sql";

class GenerationReads : public ::testing::Test {
  protected:
    // mDir is declared before mDatabase, and members are initialised in declaration order. So the
    // folder exists when this initialiser builds the database in it; swapping the two declarations
    // would use mDir before it is constructed.
    GenerationReads() : mDatabase(test::MakeDatabase(mDir, test::LooseSchemaSql() + kRows)) {}
    TempDir mDir;
    Database mDatabase;
};

TEST_F(GenerationReads, EncounterRowConvertsItsColumns) {
    // Two rows are named Zombie; the read returns the one with ID 1.
    const auto zombie = ReadEncounterMonster(mDatabase, "Zombie");
    ASSERT_TRUE(zombie.has_value());
    EXPECT_EQ(zombie->Creature, "Zombie");
    EXPECT_EQ(zombie->ID, 1) << "the first row of the name";
    // AC stored as the number 8 comes back as the text "8", and XP 1500 as "1500".
    EXPECT_EQ(zombie->AC, "8");
    EXPECT_EQ(zombie->HD, 2) << "2.5 rounds half to even";
    EXPECT_EQ(zombie->HDSides, 8);
    // A Null hd+ is an empty optional rather than 0.
    EXPECT_EQ(zombie->HdPlus, std::nullopt);
    EXPECT_EQ(zombie->Attacks, "1");
    EXPECT_EQ(zombie->Damage, "1d8");
    EXPECT_EQ(zombie->Move, std::nullopt);
    EXPECT_EQ(zombie->XP, "1500");
    EXPECT_EQ(zombie->THAC0, "19");
    EXPECT_EQ(zombie->Size, "M");

    const auto hound = ReadEncounterMonster(mDatabase, "Ogre's Hound");
    ASSERT_TRUE(hound.has_value());
    // HDSides 6.5 rounds half to even to 6, while hd+ 1 is kept.
    EXPECT_EQ(hound->HDSides, 6) << "6.5 rounds half to even";
    EXPECT_EQ(hound->HdPlus, 1);
    EXPECT_EQ(hound->Damage, std::nullopt);

    // An unknown creature gives no row rather than an error.
    EXPECT_EQ(ReadEncounterMonster(mDatabase, "Nobody"), std::nullopt);
    try {
        // The Ghoul row has a Null AC, a column this read requires. The refusal names its ID, 5,
        // and the column.
        ReadEncounterMonster(mDatabase, "Ghoul");
        FAIL();
    } catch (const MirvexError& error) {
        EXPECT_THAT(error.Description(),
                    HasSubstr(", table Monster, the row with ID 5, column AC: Null"));
    }
}

TEST_F(GenerationReads, AppendixRowsAreAlphabeticalWhateverTheChosenOrder) {
    // The input holds "Zombie" twice and an unknown "Nobody". The result has one row per matching
    // table row: bat, the hound and the two Zombie rows. A name asked twice does not double its
    // rows, and the unknown name adds none.
    const auto monsters =
        ReadAppendixMonsters(mDatabase, {"Zombie", "Ogre's Hound", "bat", "Zombie", "Nobody"});
    ASSERT_EQ(monsters.size(), 4u);
    EXPECT_EQ(monsters[0].Creature, "bat") << "letter case aside";
    EXPECT_EQ(monsters[1].Creature, "Ogre's Hound");
    EXPECT_EQ(monsters[2].Creature, "Zombie");
    EXPECT_EQ(monsters[3].Creature, "Zombie") << "a name with two rows gives two";

    const auto& bat = monsters[0];
    // Each column is given as its stored text plus, for HD and hd+, a number: "-3" with -3.0, "0"
    // with 0.0.
    EXPECT_EQ(bat.HD, "-3");
    EXPECT_EQ(bat.HDValue, -3.0);
    EXPECT_EQ(bat.HdPlus, "0");
    EXPECT_EQ(bat.HdPlusValue, 0.0);
    EXPECT_EQ(bat.Move, "1, fly 18");
    EXPECT_EQ(bat.Description, std::nullopt);

    const auto& hound = monsters[1];
    // Unlike the encounter read, HDSides is kept as the stored text "6.5", unrounded.
    EXPECT_EQ(hound.HDSides, "6.5");
    EXPECT_EQ(hound.Attacks, "2");
    EXPECT_EQ(hound.XP, std::nullopt);
    EXPECT_EQ(hound.Remarks, "Loyal.");
    EXPECT_EQ(hound.Terrain, "Hills");
    EXPECT_EQ(hound.Climate, "Cold");

    // The order between the two Zombie rows is left open, so the one with HD "2.5" is picked by
    // its value.
    const auto& zombie = monsters[2].HD == "2.5" ? monsters[2] : monsters[3];
    EXPECT_EQ(zombie.HD, "2.5");
    EXPECT_EQ(zombie.HdPlus, std::nullopt);
    EXPECT_EQ(zombie.HdPlusValue, std::nullopt);
    EXPECT_EQ(zombie.Treasure, "Nil");
    EXPECT_EQ(zombie.Align, "Chaotic");
    EXPECT_EQ(zombie.Description, "Slow.");
    EXPECT_EQ(zombie.Notes, "Turned as undead.");

    EXPECT_TRUE(ReadAppendixMonsters(mDatabase, {}).empty());
    // A name holding a quote and SQL text matches no creature, instead of widening the query to
    // every row.
    EXPECT_TRUE(ReadAppendixMonsters(mDatabase, {"x') OR 1=1 --"}).empty());
}

TEST_F(GenerationReads, TreasureRowsMatchTheMonsterAndTheLairState) {
    // Monster 2 links to Pouch, den and Sack; Den is a lair type (InLair -1), so outside a lair
    // only Pouch and Sack remain, in that order. Each vector has five entries, following the
    // column groups Copper, Silver, Gold, Platinum and Gems.
    const auto outside = ReadTreasureRows(mDatabase, 2, false);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_THAT(outside[0].Min, ElementsAre(1, 2, 0, 0, 1));
    EXPECT_THAT(outside[0].PCT, ElementsAre(0.5, 0.25, 0, 0, 0.1));
    EXPECT_THAT(outside[0].Max, ElementsAre(21, 11, 0, 0, 4));
    // The Sack row comes second, with its stored minimum of 5.
    EXPECT_THAT(outside[1].Min, ElementsAre(5, 0, 0, 0, 0));

    const auto inLair = ReadTreasureRows(mDatabase, 2, true);
    ASSERT_EQ(inLair.size(), 1u) << "linked as 'den', letter case aside; -1 is yes";
    // In the lair only the Den row matches, even though its link is spelled 'den'; its five maxima
    // are 501, 0, 101, 21 and 0.
    EXPECT_THAT(inLair[0].Max, ElementsAre(501, 0, 101, 21, 0));

    // Monster 1 links only to Den, a lair type, so outside a lair it has nothing; monster 9 has no
    // links at all.
    EXPECT_TRUE(ReadTreasureRows(mDatabase, 1, false).empty());
    EXPECT_TRUE(ReadTreasureRows(mDatabase, 9, true).empty());
}

TEST_F(GenerationReads, HoardEntriesAndContainersInTableOrder) {
    // The three rows come back in table order.
    const auto hoard = ReadHoardEntries(mDatabase);
    ASSERT_EQ(hoard.size(), 3u);
    EXPECT_EQ(hoard[0].Description, "gold pieces");
    EXPECT_TRUE(hoard[0].Coins);
    EXPECT_EQ(hoard[0].NumLow, 2);
    EXPECT_EQ(hoard[0].NumHigh, 30);
    // A Null Coins reads as false rather than failing.
    EXPECT_FALSE(hoard[1].Coins) << "Null reads as no";
    EXPECT_EQ(hoard[1].Magical, "M");
    EXPECT_EQ(hoard[1].ValueHigh, 10.5) << "kept as stored";
    // A Null Magical reads as the empty text.
    EXPECT_EQ(hoard[2].Magical, "") << "Null: never magical";
    EXPECT_EQ(hoard[2].ValueLow, 50);
    EXPECT_THAT(ReadContainers(mDatabase), ElementsAre("None", "a chest"));
}

TEST(GenerationReadsRefusal, NamesTheHoardRowWithANullAmount) {
    TempDir dir;
    const Database database(test::MakeDatabase(
        dir,
        test::LooseSchemaSql() + "INSERT INTO Hoard VALUES (4, 'gems', NULL, 3, 0, 'N', 1, 2);"));
    try {
        ReadHoardEntries(database);
        FAIL();
    } catch (const MirvexError& error) {
        EXPECT_THAT(
            error.Description(),
            HasSubstr(", table Hoard, the row with ID 4, column NumLow: Null where a number "
                      "is needed."));
    }
}

}  // namespace
}  // namespace mirvex
