// The start-up reads on tiny databases: what each cache holds (order, keys,
// conversions), the order of the reads with the pause between them, and every
// kind of content the reads refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Error.h"
#include "refdata/Database.h"
#include "refdata/DatabaseFixture.h"
#include "refdata/ReferenceData.h"

namespace mirvex {
namespace {

using test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A loose-schema database with the minimal rows, after the given changes.
class StartupReads : public ::testing::Test {
  protected:
    // Each database gets its own file, case1.mdb, case2.mdb and so on, so several per test share
    // one folder without overwriting one another.
    Database Make(const std::string& changes) {
        return Database(
            test::MakeDatabase(mDir, test::LooseSchemaSql() + test::MinimalRowsSql() + changes,
                               "case" + std::to_string(++mCount) + ".mdb"));
    }
    // Every refusal must quote the database path. When nothing is refused the result is "loaded",
    // which no expected message contains, so the case fails visibly.
    std::string LoadError(const std::string& changes) {
        const Database database = Make(changes);
        try {
            ReferenceData::Load(database);
        } catch (const MirvexError& error) {
            EXPECT_THAT(error.Description(), HasSubstr("\"" + database.Path() + "\""));
            return error.Description();
        }
        return "loaded";
    }
    TempDir mDir;
    int mCount = 0;
};

TEST_F(StartupReads, TerrainsAndClimatesAreDistinctAlphabeticalAndHoldAny) {
    // These rows come on top of the minimal rows.
    const Database database = Make(R"sql(
        INSERT INTO Monster (Creature, Terrain, Climate) VALUES
            ('a', 'swamp', 'Cold'), ('b', 'Forest', NULL), ('c', 'Any', 'Cold'),
            ('d', 'Forest', 'Temperate'), ('e', 'Hills', 'Any');
    )sql");
    // The single loaders are called on an empty ReferenceData, so only the Monster reads run.
    ReferenceData data;
    data.LoadTerrains(database);
    data.LoadClimates(database);
    // Lowercase 'swamp' sorts after 'Hills', so the order ignores letter case; each value appears
    // once.
    EXPECT_THAT(data.Terrains, ElementsAre("Any", "Forest", "Hills", "swamp"));
    EXPECT_THAT(data.Climates, ElementsAre("Any", "Cold", "Temperate")) << "Null left out";
}

TEST_F(StartupReads, RoomTypesKeepTableOrderAndRoundHalfToEven) {
    // IDs are inserted out of order to show that table order, not ID order, is kept. The values
    // exercise rounding: 2.5 to 2, 3.5 to 4, the text '7' to 7, -0.5 to 0. 2147483647 is the
    // largest 32-bit value and is accepted.
    const Database database = Make(R"sql(
        DELETE FROM Rooms;
        INSERT INTO Rooms (ID, Description, MaxPerLevel, MaxPerDungeon) VALUES
            (30, 'Vault', 2.5, 3.5), (10, 'Hall', '7', -0.5), (20, 'Well', 0, 2147483647);
    )sql");
    ReferenceData data;
    data.LoadRoomTypes(database);
    ASSERT_EQ(data.RoomTypes.size(), 3u);
    const auto& vault = data.RoomTypes[0];
    EXPECT_EQ(vault.Description, "Vault");
    EXPECT_EQ(vault.MaxPerLevel, 2);
    EXPECT_EQ(vault.MaxPerDungeon, 4);
    EXPECT_EQ(vault.ID, 30);
    EXPECT_EQ(data.RoomTypes[1].MaxPerLevel, 7);
    EXPECT_EQ(data.RoomTypes[1].MaxPerDungeon, 0);
    EXPECT_EQ(data.RoomTypes[2].MaxPerDungeon, 2147483647);
    // ItemIDs stays empty because LoadItems was not called.
    EXPECT_TRUE(vault.ItemIDs.empty());
}

TEST_F(StartupReads, ItemsAreKeyedByIdAndLinkedToTheirRoomTypes) {
    const Database database = Make(R"sql(
        DELETE FROM Items; DELETE FROM RoomToItems; DELETE FROM Rooms;
        INSERT INTO Rooms (ID, Description, MaxPerLevel, MaxPerDungeon) VALUES
            (5, 'Kitchen', 1, 1), (2, 'Shrine', 1, 1), (9, 'Empty', 1, 1);
        INSERT INTO Items (ID, Description, Generic) VALUES
            (12, 'a pot', 0), (3, 'a torch', 1), (7, 'an altar', 0), (1, 'bones', -1), (4.5, 'dust', 1);
        INSERT INTO RoomToItems (RoomID, ItemID) VALUES (5, 12), (2, 7), (5, 3), (2, 1);
    )sql");
    ReferenceData data;
    data.LoadRoomTypes(database);
    data.LoadItems(database);
    // ItemNames is indexed from 1 in ascending ID: 1, 3, 4, 7, 12. So At(1) is "bones" and At(5)
    // is "a pot"; Item looks up by the ID's text.
    ASSERT_EQ(data.ItemNames.Count(), 5);
    EXPECT_EQ(data.ItemNames.At(1), "bones") << "ascending ID";
    EXPECT_EQ(data.ItemNames.At(5), "a pot");
    EXPECT_EQ(data.ItemNames.Item("12"), "a pot");
    EXPECT_EQ(data.ItemNames.Item("4"), "dust") << "4.5 rounds half to even";
    // Kitchen (ID 5) gets its links in table order, 12 then 3.
    EXPECT_THAT(data.RoomTypes[0].ItemIDs, ElementsAre(12, 3)) << "table order within a type";
    EXPECT_THAT(data.RoomTypes[1].ItemIDs, ElementsAre(7, 1));
    EXPECT_TRUE(data.RoomTypes[2].ItemIDs.empty());
    // The generic IDs are those with Generic not 0 (1, 3 and 4), in ascending order.
    EXPECT_THAT(data.GenericItemIDs, ElementsAre(1, 3, 4)) << "any number but 0 is yes";
    EXPECT_EQ(data.GenericItemCount(), 3);
}

TEST_F(StartupReads, WordListsGroupTheirItemsUnderCaseInsensitiveKeys) {
    // Three lists are grouped by name: air, Ceiling, Floor. Ordered with the case ignored, air
    // comes first and Ceiling second.
    const Database database = Make(R"sql(
        DELETE FROM Lists; DELETE FROM RoomDescriptions;
        INSERT INTO RoomDescriptions (Description) VALUES ('Second <floor>.'), ('First.');
        INSERT INTO Lists (Name, Item) VALUES
            ('Floor', 'stone'), ('air', 'cold'), ('Floor', '<air> tiles'), ('Floor', 3),
            ('Ceiling', 'low');
    )sql");
    ReferenceData data;
    data.LoadWordLists(database);
    // Templates keep table order, not alphabetical order.
    EXPECT_THAT(data.DescTemplates, ElementsAre("Second <floor>.", "First."));
    ASSERT_EQ(data.WordLists.Count(), 3);
    EXPECT_EQ(data.WordLists.At(1).At(1), "cold") << "lists in order of name, case aside";
    EXPECT_EQ(data.WordLists.At(2).At(1), "low");
    // The lookup "FLOOR" finds "Floor", because keys ignore case; its items keep table order, and
    // the stored number 3 reads as "3".
    const auto& floor = data.WordLists.Item("FLOOR");
    ASSERT_EQ(floor.Count(), 3);
    EXPECT_EQ(floor.Item("1"), "stone");
    EXPECT_EQ(floor.Item("2"), "<air> tiles");
    EXPECT_EQ(floor.Item("3"), "3");
}

TEST_F(StartupReads, QuillbookEntriesAreKeptUnchanged) {
    const Database database = Make(R"sql(
        INSERT INTO Quillbook (Author, Description) VALUES ('Bo', 'Line one' || char(13, 10) || 'two');
    )sql");
    ReferenceData data;
    data.LoadQuillbook(database);
    ASSERT_EQ(data.QuillbookEntries.size(), 2u);
    EXPECT_EQ(data.QuillbookEntries[1].Author, "Bo");
    EXPECT_EQ(data.QuillbookEntries[1].Description, "Line one\r\ntwo");
}

TEST_F(StartupReads, FeaturesCollectTheirValuesByName) {
    // Chance rounds half to even: 12.5 to 12, 13.5 to 14. A value row spelled 'smell' joins Smell,
    // the case ignored, but 'Smel' joins nothing. Echo has no values and gets an empty list.
    const Database database = Make(R"sql(
        DELETE FROM Features; DELETE FROM FeatureValues;
        INSERT INTO Features (FeatureName, TagLine, Chance) VALUES
            ('Smell', 'A <Smell> smell.', 12.5), ('Ogre''s Mark', '<Ogre''s Mark> here.', 13.5),
            ('Echo', '<Echo> here.', 100);
        INSERT INTO FeatureValues (FeatureName, Name) VALUES
            ('Smell', 'sour'), ('Ogre''s Mark', 'a claw'), ('smell', 'sweet'), ('Smel', 'no');
    )sql");
    ReferenceData data;
    data.LoadFeatures(database);
    ASSERT_EQ(data.FeatureDefs.size(), 3u);
    EXPECT_EQ(data.FeatureDefs[0].FeatureName, "Smell");
    EXPECT_EQ(data.FeatureDefs[0].TagLine, "A <Smell> smell.");
    EXPECT_EQ(data.FeatureDefs[0].Chance, 12);
    EXPECT_EQ(data.FeatureDefs[1].Chance, 14);
    EXPECT_THAT(data.FeatureValueLists.Item("Smell"), ElementsAre("sour", "sweet"));
    // A lowercase key with an apostrophe finds "Ogre's Mark".
    EXPECT_THAT(data.FeatureValueLists.Item("ogre's mark"), ElementsAre("a claw"));
    EXPECT_TRUE(data.FeatureValueLists.Item("Echo").empty());
}

TEST_F(StartupReads, TrapsJoinLinesAndUpperCaseTheirLocation) {
    // Each CR LF pair becomes one space, so two pairs in a row leave two spaces. A Null Context
    // becomes the empty text and Location is upper-cased.
    const Database database = Make(R"sql(
        DELETE FROM Traps;
        INSERT INTO Traps (Name, Context, Location, Description) VALUES
            ('Net' || char(13, 10) || 'Drop', NULL, 'any', 'Falls.' || char(13, 10, 13, 10) || 'Hard.'),
            ('Dart', 'A plate' || char(13, 10) || 'below.', 'Hall', 'One' || char(10) || 'two' || char(13) || '.');
    )sql");
    ReferenceData data;
    data.LoadTraps(database);
    ASSERT_EQ(data.TrapDefs.size(), 2u);
    EXPECT_EQ(data.TrapDefs[0].Name, "Net Drop");
    EXPECT_EQ(data.TrapDefs[0].Context, "");
    EXPECT_EQ(data.TrapDefs[0].Location, "ANY");
    EXPECT_EQ(data.TrapDefs[0].Description, "Falls.  Hard.");
    EXPECT_EQ(data.TrapDefs[1].Context, "A plate below.");
    EXPECT_EQ(data.TrapDefs[1].Location, "HALL");
    // A lone LF and a lone CR are kept; only the CR LF pair is replaced.
    EXPECT_EQ(data.TrapDefs[1].Description, "One\ntwo\r.") << "only the pair is replaced";
}

// The reads run in a fixed order with the pause before the first and before
// each of the third to the eighth: with the tables created one by one in that
// order, each load fails on the next missing table after the expected pauses.
TEST(StartupReadOrder, ReadsInTheFixedOrderPausingBetween) {
    // Each step adds one table, with a row wherever an empty table would be refused. The second
    // text is the table the load should next report missing; the last step's empty text means the
    // whole load succeeds.
    const std::pair<std::string, std::string> steps[] = {
        {"CREATE TABLE Monster (Creature, Terrain, Climate);"
         "INSERT INTO Monster VALUES ('Rat', 'Any', 'Any');",
         "Rooms"},
        {"CREATE TABLE Rooms (ID, Description, MaxPerLevel, MaxPerDungeon);"
         "INSERT INTO Rooms VALUES (1, 'Cellar', 1, 1);",
         "Items"},
        {"CREATE TABLE Items (ID, Description, Generic);", "RoomToItems"},
        {"CREATE TABLE RoomToItems (RoomID, ItemID);", "RoomDescriptions"},
        {"CREATE TABLE RoomDescriptions (Description); INSERT INTO RoomDescriptions VALUES ('A');",
         "Lists"},
        {"CREATE TABLE Lists (Name, Item);", "Quillbook"},
        {"CREATE TABLE Quillbook (Author, Description); INSERT INTO Quillbook VALUES ('A', 'B');",
         "Features"},
        {"CREATE TABLE Features (FeatureName, TagLine, Chance);"
         "INSERT INTO Features VALUES ('F', '<F> x', 1);",
         "FeatureValues"},
        {"CREATE TABLE FeatureValues (FeatureName, Name);", "Traps"},
        {"CREATE TABLE Traps (Name, Context, Location, Description);"
         "INSERT INTO Traps VALUES ('T', NULL, 'Room', 'D');",
         ""},
    };
    // Traced, the eight reads take Monster twice, Rooms, Items with RoomToItems, RoomDescriptions
    // with Lists, Quillbook, Features with FeatureValues, and Traps. Step 0 therefore counts 2,
    // the pause before read one and the one before read three, which fails on Rooms. A step adding
    // the first table of a paired read keeps its count, since the next missing table is read
    // within that same read.
    const int pausesBefore[] = {2, 3, 3, 4, 4, 5, 6, 6, 7, 7};
    std::string sql;
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        sql += steps[step].first;
        // The SQL accumulates across steps, but each step builds it into a fresh folder.
        TempDir dir;
        const Database database(test::MakeDatabase(dir, sql));
        int pauses = 0;
        std::string failure;
        try {
            // The callback is the pause; counting its calls records how many pauses ran before the
            // load stopped.
            ReferenceData::Load(database, [&] { ++pauses; });
        } catch (const MirvexError& error) {
            failure = error.Description();
        }
        const std::string missing = steps[step].second;
        if (missing.empty()) {
            EXPECT_EQ(failure, "");
        } else {
            EXPECT_THAT(failure, HasSubstr(": no table " + missing + "."));
        }
        EXPECT_EQ(pauses, pausesBefore[step]) << "step " << step << ": " << failure;
    }
}

TEST_F(StartupReads, RefusesUnusableContentNamingWhatIsWrong) {
    // Each change is applied on top of the minimal rows, and the expected text must appear in the
    // refusal.
    const std::pair<std::string, std::string> cases[] = {
        // missing tables and columns
        {"DROP TABLE Traps;", ": no table Traps."},
        {"DROP TABLE Rooms; CREATE TABLE Rooms (ID, Description, MaxPerLevel);"
         "INSERT INTO Rooms VALUES (1, 'A', 1);",
         ", table Rooms: no column MaxPerDungeon."},
        {"DROP TABLE Items; CREATE TABLE Items (ID, Description);",
         ", table Items: no column Generic."},
        // empty tables the generator draws from
        {"DELETE FROM Rooms;", ", table Rooms: the table is empty"},
        {"DELETE FROM RoomDescriptions;", ", table RoomDescriptions: the table is empty"},
        {"DELETE FROM Quillbook;", ", table Quillbook: the table is empty"},
        {"DELETE FROM Features;", ", table Features: the table is empty"},
        {"DELETE FROM Traps;", ", table Traps: the table is empty"},
        {"DELETE FROM Monster;", "no creature has the value \"Any\""},
        // Nulls and values that are not numbers
        {"UPDATE Rooms SET Description = NULL;",
         ", table Rooms, the row with ID 1, column Description: Null where a text is needed."},
        {"UPDATE Rooms SET MaxPerLevel = 'many';",
         ", table Rooms, the row with ID 1, column MaxPerLevel: the text \"many\" where a whole "
         "number is needed."},
        {"UPDATE Features SET Chance = 3e9;",
         ", table Features, the row with ID 1, column Chance: the number 3000000000 is outside"},
        {"INSERT INTO Lists (ID, Name, Item) VALUES (2, 'Air', NULL);",
         ", table Lists, the row with ID 2, column Item: Null"},
        {"UPDATE Quillbook SET Author = NULL;",
         ", table Quillbook, the row with ID 1, column Author: Null"},
        {"UPDATE Traps SET Location = NULL;",
         ", table Traps, the row with ID 1, column Location: Null"},
        {"UPDATE RoomToItems SET ItemID = NULL;",
         ", table RoomToItems, the row with ID 1, column ItemID: Null"},
        {"INSERT INTO Monster (Creature, Terrain) VALUES ('Ghost', NULL);",
         ", table Monster, column Terrain: a creature has none (Null)"},
        // duplicate keys and dangling links
        {"INSERT INTO Lists (ID, Name, Item) VALUES (2, 'AIR', 'dry');",
         ", table Lists, the row with ID 2, column Name: the word list \"AIR\" differs from "
         "another "
         "list's name only in letter case"},
        {"INSERT INTO Features (ID, FeatureName, TagLine, Chance) VALUES (2, 'smell', 'x', 1);",
         ", table Features, the row with ID 2, column FeatureName: the feature \"smell\" is named "
         "by another row as well"},
        {"INSERT INTO Items (ID, Description, Generic) VALUES (1, 'a second bucket', 0);",
         ", table Items, the row with ID 1, column ID: another item has the ID 1 as well"},
        {"INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES (2, 99, 1);",
         ", table RoomToItems, the row with ID 2, column RoomID: no room type of table Rooms has "
         "the ID 99."},
        // the lists' "Any" entries
        {"UPDATE Monster SET Terrain = 'Forest';",
         ", table Monster, column Terrain: no creature has the value \"Any\""},
        {"UPDATE Monster SET Climate = 'any';",
         ", table Monster, column Climate: no creature has the value \"Any\""},
    };
    // SCOPED_TRACE prints the failing case's SQL with any mismatch.
    for (const auto& [changes, expected] : cases) {
        SCOPED_TRACE(changes);
        // LoadError also checks that each refusal quotes the database path.
        EXPECT_THAT(LoadError(changes), HasSubstr(expected));
    }
}

}  // namespace
}  // namespace mirvex
