// The database check on small databases: a complete one gives no finding, and
// each fault planted in it gives exactly the finding that names its table, row
// and column. The loose schema lets a test store the Nulls, repeated IDs and
// missing columns a hand-edited file may hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "refdata/Database.h"
#include "refdata/DatabaseCheck.h"
#include "refdata/DatabaseFixture.h"
#include "refdata/Placeholders.h"

namespace mirvex {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every table with rows the generator can use, the awkward but valid cases
// included: a nested list, the monster placeholder, a lower-case location, a
// treasure link in another letter case, a hoard count of 1 and 1, "None".
constexpr const char* kComplete = R"sql(
INSERT INTO RoomDescriptions (ID, Description) VALUES (2, 'A <mood> room where <monster> waits.');
INSERT INTO Lists (ID, Name, Item) VALUES (2, 'Mood', 'gloomy and <Air>'), (3, 'Mood', 'calm');
INSERT INTO Features (ID, FeatureName, TagLine, Chance) VALUES (2, 'Noise', '<Noise> can be heard.', 10);
INSERT INTO FeatureValues (ID, FeatureName, Name) VALUES (2, 'noise', 'dripping');
INSERT INTO Items (ID, Description, Generic) VALUES (2, 'a rusty nail', 0), (3, 'a rusty key', 0);
INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES (2, 1, 2), (3, 1, 3);
INSERT INTO TreasureTypes (ID, Type, InLair, Copper_Min, Copper_PCT, Copper_Max, Silver_Min,
    Silver_PCT, Silver_Max, Gold_Min, Gold_PCT, Gold_Max, Platinum_Min, Platinum_PCT,
    Platinum_Max, Gems_Min, Gems_PCT, Gems_Max)
    VALUES (1, 'A', 0, 0, 0, 0, 0, 0, 0, 10, 0.5, 100, 0, 5, 0, 1, 0.1, 5);
INSERT INTO M2Treas (ID, MonsterID, Treasure, Multiplier, Roll) VALUES (1, 1, 'a', 1, 'd%');
INSERT INTO Hoard (ID, Description, NumLow, NumHigh, Coins, Magical, ValueLow, ValueHigh) VALUES
    (1, 'gold pieces', 10, 100, 1, 'N', 0, 0),
    (2, 'healing draught', 1, 1, 0, 'Y', 25, 75),
    (3, 'silver comb', 0.1, 1.5, 0, 'N', 0, 0);
INSERT INTO Containers (ID, Description) VALUES (1, 'None'), (2, 'a chest.');
INSERT INTO Traps (ID, Name, Context, Location, Description) VALUES (2, 'Dart', 'On a sill.', 'any', 'A dart.');
)sql";

// Test fixture that turns an SQL change into the list of finding lines that CheckDatabase gives.
// Each TEST_F gets a new instance, so the temporary directory and the file counter start fresh in
// every test, and within one test each Findings call writes a database file of its own.
class DatabaseCheck : public ::testing::Test {
  protected:
    // Builds the database from the loose schema, then the minimal rows, then kComplete, and then
    // the change. The change comes last, so an UPDATE, DELETE, DROP or ALTER acts on tables and
    // rows that already exist. If any statement fails, MakeDatabase throws std::runtime_error with
    // SQLite's message, and the test stops there instead of comparing findings.
    std::vector<std::string> Findings(const std::string& changes) {
        // The counter gives every call its own file name (case1.mdb, case2.mdb and so on). Reusing
        // a name would run the whole script again on the earlier file, which already holds the
        // previous case's tables and rows.
        const Database database(test::MakeDatabase(
            mDir, test::LooseSchemaSql() + test::MinimalRowsSql() + kComplete + changes,
            "case" + std::to_string(++mCount) + ".mdb"));
        std::vector<std::string> lines;
        // Each finding becomes its one-line text, kept in the order the check returns, so tests
        // compare both the exact wording and the order.
        for (const DatabaseFinding& finding : CheckDatabase(database))
            lines.push_back(finding.Line());
        return lines;
    }
    // Directory that holds every database file this test writes; MakeDatabase asks it for each
    // file's path.
    test::TempDir mDir;
    // Count of databases built so far in this test. It is raised before use, so the first file is
    // case1.mdb.
    int mCount = 0;
};

// The baseline: the minimal rows plus kComplete must give no finding, so in the next test every
// finding comes from the planted change alone.
TEST_F(DatabaseCheck, ACompleteDatabaseGivesNoFinding) {
    EXPECT_THAT(Findings(""), IsEmpty());
}

// Each case pairs a change with the one line it must produce. ElementsAre with one element demands
// exactly one finding, so a change must plant its fault without setting off a second one; the
// Hoard cases, for example, move NumLow and NumHigh together where one alone would swap the range.
// In the Gold_Min case, a draw from 0 up to 1000 reaches 999 with a chance of 1 in 1000, which
// gives the average of 1000 draws the line names.
TEST_F(DatabaseCheck, EachPlantedFaultGivesItsFinding) {
    // The expected counts fit NumHigh plus 100 times NumLow: 150.5 + 100 × 0.5 = 200.5, just over
    // 200, and 1e6 + 100 × 1e5 = 11000000. The hit points add HD 1 times HDSides 8 of the minimal
    // Rat to hd+: 2147483647 + 8 = 2147483655. Terrain set to 'any' in small letters still gives a
    // finding, so "Any" is matched with its letter case, unlike trap locations, where kComplete's
    // 'any' gives none. Monster, Rooms, TreasureTypes and M2Treas hold a single row each here, so
    // their changes need no WHERE.
    const std::pair<const char*, const char*> cases[] = {
        // Nulls, missing tables and columns, values that are not numbers.
        {"UPDATE Features SET TagLine = NULL WHERE ID = 1;",
         "Features, the row with ID 1, column TagLine: Null where a text is needed"},
        {"UPDATE Monster SET HDSides = NULL;",
         "Monster, the row with ID 1, column HDSides: Null where a whole number is needed"},
        {"UPDATE Hoard SET Coins = NULL WHERE ID = 1;",
         "Hoard, the row with ID 1, column Coins: Null where a yes/no value (1 or 0) is needed"},
        {"UPDATE Rooms SET MaxPerLevel = 'many';",
         "Rooms, the row with ID 1, column MaxPerLevel: the value \"many\" is not a whole number"},
        {"UPDATE Monster SET HD = 40000;",
         "Monster, the row with ID 1, column HD: the number 40000 is outside the range -32768 to "
         "32767"},
        {"DROP TABLE Containers;", "Containers: there is no such table; the program reads it"},
        {"ALTER TABLE Traps DROP COLUMN Location;",
         "Traps, column Location: there is no such column; the program reads it"},
        {"DELETE FROM Traps;", "Traps: the table is empty; the program needs at least one trap"},
        {"DELETE FROM Hoard;",
         "Hoard: the table is empty; a room's hoard draws its entries from it"},
        // "Any" among the terrains and the climates.
        {"UPDATE Monster SET Terrain = 'any';",
         "Monster, column Terrain: no creature has the value \"Any\", which the wizard's terrain "
         "list opens on; give it to at least one creature"},
        {"UPDATE Monster SET Climate = NULL;",
         "Monster, column Climate: no creature has the value \"Any\", which the wizard's climate "
         "list opens on; give it to at least one creature"},
        // Templates and word-list items that do not expand.
        {"UPDATE RoomDescriptions SET Description = 'A <Air room.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: a \"<\" has no \">\" after it"},
        {"UPDATE RoomDescriptions SET Description = 'A Air> <Air> room.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: a \">\" has no \"<\" before it"},
        {"UPDATE RoomDescriptions SET Description = 'A <<Air>> room.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: a \"<\" opens inside another "
         "placeholder"},
        {"UPDATE RoomDescriptions SET Description = 'A <> room.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: the empty placeholder \"<>\" "
         "names no word list"},
        {"UPDATE RoomDescriptions SET Description = 'A <Air> <Smoke> room.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: <Smoke> names no word list"},
        {"UPDATE RoomDescriptions SET Description = '<Monster> waits.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: <Monster> names no word list; "
         "the placeholder of a chosen monster is <monster>, in small letters"},
        {"UPDATE Lists SET Item = 'damp>' WHERE ID = 1;",
         "Lists, the row with ID 1, column Item: a \">\" has no \"<\" before it"},
        {"INSERT INTO Lists (ID, Name, Item) VALUES (4, 'Air', 'very <AIR>');",
         "Lists, the row with ID 4, column Item: the word list \"Air\" reaches itself "
         "(Air -> Air), so expanding it may never end"},
        {"INSERT INTO Lists (ID, Name, Item) VALUES (4, 'Air', 'stale, <Mood>');",
         "Lists, the row with ID 2, column Item: the word list \"Air\" reaches itself "
         "(Air -> Mood -> Air), so expanding it may never end"},
        {"UPDATE Monster SET Creature = 'Rat <King>';",
         "Monster, the row with ID 1, column Creature: the name holds \"<\" or \">\", which a room "
         "description naming this creature would try to expand"},
        // Tag lines.
        {"UPDATE Features SET TagLine = 'A smell.' WHERE ID = 1;",
         "Features, the row with ID 1, column TagLine: the tag line does not hold its placeholder "
         "<Smell>"},
        {"UPDATE Features SET TagLine = 'A <smell> smell.' WHERE ID = 1;",
         "Features, the row with ID 1, column TagLine: the tag line does not hold its placeholder "
         "<Smell>; its letters must match the feature's name exactly"},
        {"UPDATE Features SET TagLine = 'It smells of <Smell>' WHERE ID = 1;",
         "Features, the row with ID 1, column TagLine: nothing follows <Smell>; the character "
         "after "
         "the placeholder is replaced by a space, so follow it with a space and the rest of the "
         "sentence"},
        {"UPDATE Features SET TagLine = 'It smells of <Smell>, faintly.' WHERE ID = 1;",
         "Features, the row with ID 1, column TagLine: the character \",\" after <Smell> is "
         "dropped "
         "when a value is put in; put a space after the placeholder"},
        // Features without values, and references that point nowhere.
        {"DELETE FROM FeatureValues WHERE ID = 1;",
         "Features, the row with ID 1, column FeatureName: the feature \"Smell\" has no values in "
         "table FeatureValues"},
        {"INSERT INTO FeatureValues (ID, FeatureName, Name) VALUES (3, 'Smel', 'tar');",
         "FeatureValues, the row with ID 3, column FeatureName: no feature of table Features is "
         "named \"Smel\""},
        {"INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES (4, 9, 1);",
         "RoomToItems, the row with ID 4, column RoomID: no room type of table Rooms has the ID 9"},
        {"INSERT INTO RoomToItems (ID, RoomID, ItemID) VALUES (4, 1, 9);",
         "RoomToItems, the row with ID 4, column ItemID: no item of table Items has the ID 9"},
        {"UPDATE M2Treas SET MonsterID = 9;",
         "M2Treas, the row with ID 1, column MonsterID: no creature of table Monster has the ID 9"},
        {"UPDATE M2Treas SET Treasure = 'Z';",
         "M2Treas, the row with ID 1, column Treasure: no treasure type of table TreasureTypes is "
         "\"Z\""},
        // Amounts.
        {"UPDATE TreasureTypes SET Gold_Max = 10;",
         "TreasureTypes, the row with ID 1, column Gold_Max: Gold_Max 10 is not above Gold_Min 10; "
         "the amount is drawn from Gold_Min up to, not including, Gold_Max"},
        {"UPDATE TreasureTypes SET Gems_PCT = 25;",
         "TreasureTypes, the row with ID 1, column Gems_PCT: the chance 25 lies outside 0 to 1; it "
         "is a fraction of 1 (0.25 for a quarter)"},
        {"UPDATE Hoard SET NumHigh = 5 WHERE ID = 1;",
         "Hoard, the row with ID 1, column NumHigh: NumHigh 5 is below NumLow 10; the range looks "
         "swapped"},
        {"UPDATE Hoard SET NumLow = 0, NumHigh = 0.5 WHERE ID = 3;",
         "Hoard, the row with ID 3, column NumHigh: with NumLow 0 and NumHigh 0.5 the count is "
         "always 0, so the entry never appears"},
        {"UPDATE Hoard SET NumLow = -1 WHERE ID = 2;",
         "Hoard, the row with ID 2, column NumLow: the amount -1 is below 0"},
        {"UPDATE Hoard SET ValueHigh = 25 WHERE ID = 2;",
         "Hoard, the row with ID 2, column ValueHigh: ValueHigh 25 is not above ValueLow 25; give "
         "both 0 for an entry without a value"},
        {"UPDATE Hoard SET ValueLow = 5 WHERE ID = 3;",
         "Hoard, the row with ID 3, column ValueHigh: ValueHigh 0 is not above ValueLow 5; give "
         "both 0 for an entry without a value"},
        {"UPDATE Hoard SET Magical = 'y' WHERE ID = 2;",
         "Hoard, the row with ID 2, column Magical: only the capital letters Y and M make an entry "
         "magical"},
        {"UPDATE Rooms SET MaxPerLevel = -1;",
         "Rooms, the row with ID 1, column MaxPerLevel: the limit -1 is below 0, so this room type "
         "is never chosen"},
        {"UPDATE Monster SET HD = -4;",
         "Monster, the row with ID 1, column HD: the hit dice -4 are below -3; the codes are -1 "
         "special, -2 varies and -3 same as the level"},
        // Trap locations (letter case aside) and containers.
        {"UPDATE Traps SET Location = 'Ceiling' WHERE ID = 1;",
         "Traps, the row with ID 1, column Location: the location \"Ceiling\" is none of Room, "
         "Hall, Door and Any, so the trap is never placed"},
        {"UPDATE Containers SET Description = 'none' WHERE ID = 1;",
         "Containers, the row with ID 1, column Description: only \"None\", spelt so, leaves out "
         "the container sentence; \"none\" would be written as a container"},
        // Keys that collide without regard to case, and texts that crowd others out.
        {"INSERT INTO Lists (ID, Name, Item) VALUES (4, 'air', 'cold');",
         "Lists, the row with ID 4, column Name: the word list \"air\" differs from the list "
         "\"Air\" only in letter case; spell both alike or rename one"},
        {"INSERT INTO Features (ID, FeatureName, TagLine, Chance) VALUES (3, 'SMELL', '<SMELL> "
         "lingers.', 5);",
         "Features, the row with ID 3, column FeatureName: the row with ID 1 names the feature "
         "\"SMELL\" as well (letter case aside); each feature needs its own name"},
        {"INSERT INTO Monster (ID, Creature, Terrain, Climate, HD, HDSides, AC, [Att #]) "
         "VALUES (2, 'rat', 'Hills', 'Cold', 1, 8, '7', '1');",
         "Monster, the row with ID 2, column Creature: the creature \"rat\" has the name of the "
         "row with ID 1 (letter case aside); encounters always take the first of them"},
        {"INSERT INTO Items (ID, Description, Generic) VALUES (3.0, 'a lamp', 1);",
         "Items, the row with ID 3, column ID: an earlier row has the ID 3 as well; each item "
         "needs "
         "its own"},
        {"INSERT INTO Items (ID, Description, Generic) VALUES (4, 'nail', 1);",
         "Items, the row with ID 4, column Description: the text is part of item 2 (\"a rusty "
         "nail\"), so a room that lists that item never lists this one"},
        // Numbers beyond what the generator computes with: a whole run of them
        // would fail, run out of memory or write what no reader holds.
        {"UPDATE Hoard SET ValueHigh = 1e999 WHERE ID = 2;",
         "Hoard, the row with ID 2, column ValueHigh: the number Inf is too large to compute with"},
        {"UPDATE Hoard SET NumLow = 1e5, NumHigh = 1e6 WHERE ID = 2;",
         "Hoard, the row with ID 2, column NumLow: NumLow 100000 and NumHigh 1000000 count up to "
         "11000000 pieces on level 100; an entry that is not coins lists each piece on its own and "
         "may count at most 200, so lower them"},
        {"UPDATE Hoard SET NumLow = 0.5, NumHigh = 150.5 WHERE ID = 2;",
         "Hoard, the row with ID 2, column NumHigh: NumLow 0.5 and NumHigh 150.5 count up to 200.5 "
         "pieces on level 100; an entry that is not coins lists each piece on its own and may "
         "count at most 200, so lower them"},
        {"UPDATE Hoard SET NumLow = 1e7, NumHigh = 1e8 WHERE ID = 1;",
         "Hoard, the row with ID 1, column NumLow: NumLow 10000000 and NumHigh 100000000 count up "
         "to 1100000000 coins on level 100; an entry may count at most 1000000000 coins, so lower "
         "them"},
        {"UPDATE Hoard SET ValueLow = 1e300, ValueHigh = 1e308 WHERE ID = 2;",
         "Hoard, the row with ID 2, column ValueHigh: ValueLow 1E+300 and ValueHigh 1E+308 make a "
         "piece worth up to more than 1.79769313486232E+308 gp on level 100; a piece may be worth "
         "at most 1000000000 gp, so lower them"},
        {"UPDATE Hoard SET Description = printf('%.101c', 'x') WHERE ID = 3;",
         "Hoard, the row with ID 3, column Description: the description is 101 bytes long; a hoard "
         "repeats it for every piece, so it may be at most 100"},
        {"UPDATE Monster SET [hd+] = 2147483647;",
         "Monster, the row with ID 1, column hd+: with hd+ 2147483647 the hit points reach "
         "2147483655, beyond the whole numbers from -2147483648 to 2147483647 the program counts "
         "hit points in; bring hd+ nearer 0"},
        {"UPDATE TreasureTypes SET Gold_Max = 2e9;",
         "TreasureTypes, the row with ID 1, column Gold_Max: the amount 2000000000 is beyond "
         "1000000000, the most a treasure type may hold, so lower it"},
        {"UPDATE TreasureTypes SET Gold_Min = 999, Gold_Max = 1000;",
         "TreasureTypes, the row with ID 1, column Gold_Min: Gold_Min 999 lies so near Gold_Max "
         "1000 that an amount takes 1000 draws on average (100 at most), as it is drawn from 0 up "
         "to Gold_Max until it reaches Gold_Min; lower Gold_Min"},
        // Word lists that name lists that name lists: each of four lists names
        // the next ten times, so a description reaching the first takes 1110
        // replacements. The finding is where the limit is first passed.
        {"INSERT INTO Lists (ID, Name, Item) VALUES "
         "(10, 'X0', replace(printf('%.10c', '*'), '*', '<X1>')), "
         "(11, 'X1', replace(printf('%.10c', '*'), '*', '<X2>')), "
         "(12, 'X2', replace(printf('%.10c', '*'), '*', '<X3>')), (13, 'X3', 'dust');"
         "UPDATE RoomDescriptions SET Description = 'A <X0> room.' WHERE ID = 1;",
         "Lists, the row with ID 10, column Item: expanding a room description reaching this item "
         "can take 1110 replacements of a placeholder, as the word lists it names name further "
         "lists; a room description may take at most 1000, so name fewer lists here or in the "
         "lists named"},
        {"UPDATE RoomDescriptions SET Description = 'A <Mood> ' || printf('%.3990c', 'x') "
         "WHERE ID = 2;",
         "RoomDescriptions, the row with ID 2, column Description: expanding this room description "
         "can make a text of 4009 bytes; a room description may grow to at most 4000, so shorten "
         "it or the items of the lists it names"},
        {"INSERT INTO Hoard (ID, Description, NumLow, NumHigh, Coins, Magical, ValueLow, "
         "ValueHigh) "
         "VALUES (4, 'gold', 1, 10, 1, 'N', 0, 0);",
         "Hoard, the row with ID 4, column Description: the description is part of that of the "
         "row with ID 1 (\"gold pieces\"), so a hoard holding that entry never takes this one"},
    };
    // Every case builds a new database through Findings, so no change carries into the next case.
    // The Items case inserts ID 3.0 and is reported as a repeat of ID 3, so IDs are compared as
    // numbers. The change text is streamed with a failure to show which case broke.
    for (const auto& [change, finding] : cases) {
        EXPECT_THAT(Findings(change), ElementsAre(finding)) << change;
    }
}

// The faults are planted in the reverse of the expected order, Quillbook first and Monster Terrain
// last. The order of the findings therefore comes from the check itself, not from when each fault
// was made. StartsWith limits this test to order and location; the full wording is checked case by
// case above.
TEST_F(DatabaseCheck, EveryFaultIsListedInTableOrder) {
    // After Terrain becomes 'Hills', no creature has "Any", so that finding names only the column
    // and no row.
    EXPECT_THAT(Findings("DELETE FROM Quillbook; UPDATE Traps SET Location = 'Roof' WHERE ID = 1;"
                         "UPDATE Lists SET Item = '<Nowhere>' WHERE ID = 1;"
                         "UPDATE Monster SET Terrain = 'Hills';"),
                ElementsAre(::testing::StartsWith("Monster, column Terrain:"),
                            ::testing::StartsWith("Lists, the row with ID 1, column Item:"),
                            ::testing::StartsWith("Traps, the row with ID 1, column Location:"),
                            ::testing::StartsWith("Quillbook: the table is empty")));
}

// A chain of a hundred thousand lists, each naming the next: walked without
// exhausting the stack, and found where it passes 1000 replacements.
TEST_F(DatabaseCheck, AChainOfAHundredThousandListsIsWalkedWhole) {
    // The recursive query inserts lists C0 to C99999 with no ID; each names the next, and the last
    // holds "end". Counting the three rows Lists already holds, row 99002 is C98998. From there,
    // the placeholders <C98999> through <C99999> take 1001 replacements, the first count past 1000
    // when counting from the end of the chain. Exactly one finding is expected, although every
    // earlier list of the chain reaches further.
    EXPECT_THAT(
        Findings("INSERT INTO Lists (Name, Item) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                 "SELECT i + 1 FROM n WHERE i < 99999) SELECT 'C' || i, CASE WHEN i < 99999 THEN "
                 "'<C' || (i + 1) || '>' ELSE 'end' END FROM n;"),
        ElementsAre(::testing::StartsWith("Lists, row 99002, column Item: expanding a room "
                                          "description reaching this item can take 1001 "
                                          "replacements")));
}

// ScanPlaceholders returns the placeholder names without their brackets, in the order they appear
// and with inner spaces kept. Problem is empty when the text is well formed.
TEST(Placeholders, TokensInOrderAndTheFirstProblem) {
    const PlaceholderScan scan = ScanPlaceholders("<a> and <monster>, then <b c>.");
    EXPECT_THAT(scan.Tokens, ElementsAre("a", "monster", "b c"));
    EXPECT_EQ(scan.Problem, "");
    EXPECT_THAT(ScanPlaceholders("no placeholders").Tokens, IsEmpty());
    // The first placeholder is well formed, and the problem is reported for the trailing "<b", in
    // the same wording as the database finding for an unclosed "<".
    EXPECT_EQ(ScanPlaceholders("<a> <b").Problem, "a \"<\" has no \">\" after it");
}

}  // namespace
}  // namespace mirvex
