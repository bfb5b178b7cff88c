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
INSERT INTO FeatureFit (ID, FeatureName, Needs) VALUES (2, 'noise', 'built !fire');
INSERT INTO ItemFit (ID, ItemID, Needs) VALUES (1, 2, 'built');
INSERT INTO HoardDetails (ID, Description, Kind, Plural, Bulk, ListPrice, Effect, Curse) VALUES
    (1, 'gold pieces', 'coins', 'gold pieces', 'tiny', 1, NULL, NULL),
    (2, 'healing draught', 'magic', 'healing draughts', 'tiny', 50, 'Heals {bonus}.', 'Hurts {bonus}.'),
    (3, 'silver comb', 'art', 'silver combs', 'tiny', 0, NULL, NULL);
INSERT INTO ContainerTraits (ID, Description, Size, Lockable) VALUES (2, 'a chest.', 'large', 'yes');
INSERT INTO HidingPlaces (ID, Text, Needs) VALUES (2, 'in a crack', 'natural');
INSERT INTO TrapFit (ID, TrapName, Needs, KeyLine) VALUES (2, 'dart', '', 'A dart.');
)sql";

// The key's tables describing the minimal rows, and these: the feature Noise
// with its twenty values as well.
std::string KeyRows() {
    std::string sql = test::MinimalKeyRowsSql() +
                      "INSERT INTO KeyFeatureValues (ID, FeatureName, Name, Needs) VALUES (20, 'Smell', 'smell 20', '');\n";
    for (int i = 21; i <= 40; ++i) {
        sql += "INSERT INTO KeyFeatureValues (ID, FeatureName, Name, Needs) VALUES (" + std::to_string(i) +
               ", 'Noise', 'value " + std::to_string(i) + "', '');\n";
    }
    return sql;
}

class DatabaseCheck : public ::testing::Test {
  protected:
    std::vector<std::string> Findings(const std::string& changes) {
        const Database database(test::MakeDatabase(
            mDir, test::LooseSchemaSql() + test::MinimalRowsSql() + kComplete + KeyRows() + changes,
            "case" + std::to_string(++mCount) + ".mdb"));
        std::vector<std::string> lines;
        for (const DatabaseFinding& finding : CheckDatabase(database))
            lines.push_back(finding.Line());
        return lines;
    }
    test::TempDir mDir;
    int mCount = 0;
};

TEST_F(DatabaseCheck, ACompleteDatabaseGivesNoFinding) {
    EXPECT_THAT(Findings(""), IsEmpty());
}

TEST_F(DatabaseCheck, EachPlantedFaultGivesItsFinding) {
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
        {"UPDATE Traps SET Location = 'Ceiling' WHERE ID = 1; DELETE FROM TrapFit WHERE ID = 1;",
         "Traps, the row with ID 1, column Location: the location \"Ceiling\" is none of Room, "
         "Hall, Door and Any, so the trap is never placed"},
        {"UPDATE Containers SET Description = 'none' WHERE ID = 1;"
         "UPDATE ContainerTraits SET Description = 'none', Size = 'medium' WHERE ID = 1;",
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
         "VALUES (2, 'rat', 'Hills', 'Cold', 1, 8, '7', '1');"
         "INSERT INTO MonsterHabitat (ID, MonsterID, Plural, Habitat, Dwelling, GroupMin, GroupMax, Mind) "
         "VALUES (2, 2, 'rats', 'land', 'any', 1, 2, 'animal');",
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
        {"UPDATE Hoard SET Description = printf('%.101c', 'x') WHERE ID = 3;"
         "UPDATE HoardDetails SET Description = printf('%.101c', 'x') WHERE Description = 'silver comb';",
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
         "VALUES (4, 'gold', 1, 10, 1, 'N', 0, 0);"
         "INSERT INTO HoardDetails (ID, Description, Kind, Plural, Bulk, ListPrice) "
         "VALUES (4, 'gold', 'coins', 'gold', 'tiny', 1);",
         "Hoard, the row with ID 4, column Description: the description is part of that of the "
         "row with ID 1 (\"gold pieces\"), so a hoard holding that entry never takes this one"},
    };
    for (const auto& [change, finding] : cases) {
        EXPECT_THAT(Findings(change), ElementsAre(finding)) << change;
    }
}

// A change that touches what the ready-to-run key reads as well gives both findings.
TEST_F(DatabaseCheck, AChangeOfWhatTheKeyDescribesIsFoundInBoth) {
    EXPECT_THAT(Findings("INSERT INTO Monster (ID, Creature, Terrain, Climate, HD, HDSides, AC, [Att #]) "
                         "VALUES (2, 'Bat', 'Hills', 'Cold', 1, 8, '7', '1');"),
                ElementsAre("MonsterHabitat, column MonsterID: \"Bat\" has no row; the ready-to-run key takes it "
                            "for a land creature in groups of 1 to a few"));
    EXPECT_THAT(Findings("UPDATE Containers SET Description = 'a sack.' WHERE ID = 2;"),
                ElementsAre("ContainerTraits, the row with ID 2, column Description: names \"a chest.\", which "
                            "does not exist",
                            "ContainerTraits, column Description: \"a sack.\" has no row; the ready-to-run key "
                            "puts no treasure in it"));
    EXPECT_THAT(Findings("UPDATE Traps SET Location = 'Door' WHERE ID = 1;"),
                ElementsAre("TrapFit, the row with ID 1, column TrapName: the trap \"Pit\" is never set in a room "
                            "(its Location)"));
}

TEST_F(DatabaseCheck, TheReadyToRunTablesAreChecked) {
    const std::pair<const char*, const char*> cases[] = {
        {"DROP TABLE Hooks;", "Hooks: there is no such table; the program reads it"},
        {"DELETE FROM RoomTraits;",
         "RoomTraits, column RoomID: \"Cellar\" has no row; the ready-to-run key takes it for a built, dry room "
         "that keeps nothing"},
        {"UPDATE RoomTraits SET Nature = 'stone';",
         "RoomTraits, the row with ID 1, column Nature: \"stone\" is none of built or natural"},
        {"UPDATE RoomTraits SET Holds = 'food wet';",
         "RoomTraits, the row with ID 1, column Holds: Holds names only what a room keeps (books, food, ...), "
         "without \"!\"; its nature and water have columns of their own"},
        {"UPDATE RoomTraits SET Holds = 'gold';",
         "RoomTraits, the row with ID 1, column Holds: \"gold\" is no room tag; the tags are built, natural, "
         "dry, wet and those of RoomTraits.Holds"},
        {"DELETE FROM RoomLooks WHERE ID = 3;",
         "RoomLooks, column RoomID: the room type \"Cellar\" has 2 looks; it needs at least 3 so that a level "
         "need not repeat one"},
        {"UPDATE RoomLooks SET Text = 'Barrels by the door.' WHERE ID = 1;",
         "RoomLooks, the row with ID 1, column Text: the text claims \"the door\", which the map may not show: a "
         "room's text may claim only what every room has (its walls, corners, floor and ceiling), never a door, "
         "doorway, entrance, a shape other than a rectangle, or a passage outside"},
        {"UPDATE RoomDescriptions SET Description = 'An L-shaped <Air> room.' WHERE ID = 1;",
         "RoomDescriptions, the row with ID 1, column Description: the text claims \"L-shaped\", which the map "
         "may not show: a room's text may claim only what every room has (its walls, corners, floor and "
         "ceiling), never a door, doorway, entrance, a shape other than a rectangle, or a passage outside"},
        {"UPDATE FeatureFit SET Needs = 'dusty' WHERE ID = 1;",
         "FeatureFit, the row with ID 1, column Needs: \"dusty\" is no room tag; the tags are built, natural, "
         "dry, wet and those of RoomTraits.Holds"},
        {"DELETE FROM KeyFeatureValues WHERE ID IN (19, 20);",
         "KeyFeatureValues, column FeatureName: the feature \"Smell\" has 19 values in FeatureValues and "
         "KeyFeatureValues together; it needs at least 20 so that its sentences need not repeat"},
        {"UPDATE KeyFeatureValues SET Name = 'smell 2' WHERE ID = 1;",
         "KeyFeatureValues, the row with ID 2, column Name: the feature \"Smell\" has the value \"smell 2\" "
         "already"},
        {"UPDATE KeyFeatureValues SET Name = 'sour' WHERE ID = 1;",
         "KeyFeatureValues, the row with ID 1, column Needs: the feature \"Smell\" has the value \"sour\" in "
         "FeatureValues already; a row that repeats it narrows the rooms it fits and needs a Needs"},
        {"UPDATE KeyFeatureValues SET Name = 'round room' WHERE ID = 2;",
         "KeyFeatureValues, the row with ID 2, column Name: the text claims \"round room\", which the map may "
         "not show: a room's text may claim only what every room has (its walls, corners, floor and ceiling), "
         "never a door, doorway, entrance, a shape other than a rectangle, or a passage outside"},
        {"UPDATE ItemFit SET ItemID = 7;",
         "ItemFit, the row with ID 1, column ItemID: no item of table Items has the ID 7"},
        {"UPDATE MonsterHabitat SET GroupMin = 5, GroupMax = 2;",
         "MonsterHabitat, the row with ID 1, column GroupMax: a group runs from GroupMin to GroupMax within 1 to "
         "20, not 5 to 2"},
        {"UPDATE MonsterHabitat SET Mind = 'any';",
         "MonsterHabitat, the row with ID 1, column Mind: a creature's mind is animal, mindless or thinking"},
        {"UPDATE MonsterHabitat SET LeaderID = 1, LeaderNote = 'it leads';",
         "MonsterHabitat, the row with ID 1, column LeaderID: a creature cannot lead its own kind as another"},
        {"UPDATE MonsterHabitat SET LeaderNote = 'it leads';",
         "MonsterHabitat, the row with ID 1, column LeaderID: a leader needs a note saying why it leads, and a "
         "note a leader"},
        {"UPDATE Activities SET Water = 'any' WHERE ID = 2;",
         "Activities, column Water: no activity is for creatures in water (Water wet)"},
        {"UPDATE HoardDetails SET Kind = 'gem' WHERE ID = 1;",
         "HoardDetails, the row with ID 1, column Kind: the hoard entry is coins (Hoard.Coins 1), so its kind is "
         "coins"},
        {"UPDATE HoardDetails SET Kind = 'potion' WHERE ID = 2;",
         "HoardDetails, the row with ID 2, column Kind: an entry always magical (Hoard.Magical Y) is of kind "
         "magic"},
        {"UPDATE HoardDetails SET Effect = 'Heals.' WHERE ID = 2;",
         "HoardDetails, the row with ID 2, column Effect: the effect of an item with a bonus says where it goes: "
         "{bonus}"},
        {"UPDATE HoardDetails SET Curse = NULL WHERE ID = 2;",
         "HoardDetails, the row with ID 2, column Curse: an item with a bonus needs a line on what its cursed "
         "form does"},
        {"UPDATE HoardDetails SET ListPrice = 0 WHERE ID = 1;",
         "HoardDetails, the row with ID 1, column ListPrice: an entry of kind coins needs a list price above 0"},
        {"DELETE FROM HoardDetails WHERE ID = 3;",
         "HoardDetails, column Description: \"silver comb\" has no row; the ready-to-run key leaves the entry "
         "out of its hoards"},
        {"UPDATE ContainerTraits SET Lockable = 'yes' WHERE ID = 1;",
         "ContainerTraits, the row with ID 1, column Lockable: treasure lying loose cannot be locked"},
        {"UPDATE ContainerTraits SET Lockable = 'locked' WHERE ID = 2;",
         "ContainerTraits, the row with ID 2, column Lockable: \"locked\" is none of no or yes"},
        {"UPDATE ContainerTraits SET Size = 'none' WHERE ID = 2;",
         "ContainerTraits, the row with ID 2, column Size: the size none is for the row \"None\" alone, and "
         "only it"},
        {"UPDATE HidingPlaces SET Needs = 'built' WHERE ID = 1; DELETE FROM HidingPlaces WHERE ID = 2;",
         "HidingPlaces, column Needs: no row fits a natural cave that keeps nothing"},
        {"DELETE FROM TrapFit WHERE ID = 2;",
         "TrapFit, column TrapName: \"Dart\" has no row; the ready-to-run key sets it in any room with no line "
         "of its own"},
        {"UPDATE Hooks SET Text = '{first} in room {first_room} keeps a key.' WHERE ID = 1;",
         "Hooks, the row with ID 1, column Text: a hook of kind key holds {place_room} exactly once"},
        {"UPDATE Hooks SET Text = Text || ' {second}' WHERE ID = 2;",
         "Hooks, the row with ID 2, column Text: the text holds a bracket or a placeholder its kind does not "
         "fill"},
        {"DELETE FROM Hooks WHERE ID = 3;", "Hooks, column Kind: no hook is of kind rivalry"},
        {"UPDATE KeySettings SET Value = '2.5';",
         "KeySettings, the row with ID 1, column Value: FeetPerSquare is a whole number of feet from 1 to 100"},
    };
    for (const auto& [change, finding] : cases) {
        EXPECT_THAT(Findings(change), ElementsAre(finding)) << change;
    }
}

TEST_F(DatabaseCheck, EveryFaultIsListedInTableOrder) {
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
    EXPECT_THAT(
        Findings("INSERT INTO Lists (Name, Item) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                 "SELECT i + 1 FROM n WHERE i < 99999) SELECT 'C' || i, CASE WHEN i < 99999 THEN "
                 "'<C' || (i + 1) || '>' ELSE 'end' END FROM n;"),
        ElementsAre(::testing::StartsWith("Lists, row 99002, column Item: expanding a room "
                                          "description reaching this item can take 1001 "
                                          "replacements")));
}

TEST(Placeholders, TokensInOrderAndTheFirstProblem) {
    const PlaceholderScan scan = ScanPlaceholders("<a> and <monster>, then <b c>.");
    EXPECT_THAT(scan.Tokens, ElementsAre("a", "monster", "b c"));
    EXPECT_EQ(scan.Problem, "");
    EXPECT_THAT(ScanPlaceholders("no placeholders").Tokens, IsEmpty());
    EXPECT_EQ(ScanPlaceholders("<a> <b").Problem, "a \"<\" has no \">\" after it");
}

}  // namespace
}  // namespace mirvex
