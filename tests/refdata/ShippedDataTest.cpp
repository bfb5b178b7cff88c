// What the shipped reference database (built from data/) offers a game master:
// enough creatures at every level, room types, templates, word lists, features,
// items, treasure, traps and contributed descriptions, in the shape the
// generator and the documents rely on. The counts are floors: the data may grow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "refdata/Database.h"
#include "refdata/DatabaseCheck.h"

namespace mirvex {
namespace {

// Tests here run against the file named by the build's MIRVEX_DATABASE_PATH, not against a
// database the test builds.
class ShippedData : public ::testing::Test {
  protected:
    // The number the statement yields in its column n.
    double Number(const std::string& sql) {
        // Each statement must name its value n. "shipped" is the table label that any error
        // reports.
        Query rows(mDatabase, sql, "shipped");
        EXPECT_TRUE(rows.Next()) << sql;
        return rows.Number("n");
    }
    // Collects column t of every row, in the statement's own order.
    std::vector<std::string> Texts(const std::string& sql) {
        Query rows(mDatabase, sql, "shipped");
        std::vector<std::string> texts;
        while (rows.Next()) texts.push_back(rows.Text("t"));
        return texts;
    }
    Database mDatabase{MIRVEX_DATABASE_PATH};
};

TEST_F(ShippedData, PassesTheCheck) {
    std::vector<std::string> lines;
    // Each finding is turned into its printed line, so a failure lists readable findings, not
    // objects.
    for (const DatabaseFinding& finding : CheckDatabase(mDatabase)) lines.push_back(finding.Line());
    EXPECT_THAT(lines, ::testing::IsEmpty());
}

TEST_F(ShippedData, CreaturesAtEveryLevelInEveryTerrainAndClimate) {
    EXPECT_GE(Number("SELECT count(*) AS n FROM Monster"), 220);
    // clng rounds HD half to even, as the selection does, so each level from 0 to 20 is counted as
    // the generator would see it.
    for (int hd = 0; hd <= 20; ++hd) {
        EXPECT_GE(
            Number("SELECT count(*) AS n FROM Monster WHERE clng(HD) = " + std::to_string(hd)), 1)
            << "hit dice " << hd;
    }
    EXPECT_GE(Number("SELECT count(*) AS n FROM Monster WHERE clng(HD) = 1"), 20)
        << "the default selection offers a real choice";
    // The codes -1 to -3 are compared exactly, since they are not levels.
    for (const int code : {-1, -2, -3}) {
        EXPECT_GE(Number("SELECT count(*) AS n FROM Monster WHERE HD = " + std::to_string(code)),
                  1);
    }
    EXPECT_GE(Number("SELECT count(DISTINCT Terrain) AS n FROM Monster"), 10);
    EXPECT_GE(Number("SELECT count(DISTINCT Climate) AS n FROM Monster"), 5);
    EXPECT_EQ(
        Number("SELECT count(*) AS n FROM Monster WHERE Description IS NULL OR Description = ''"),
        0);
    // Doubling the count and comparing it with the total means more than half the creatures carry
    // remarks or notes.
    EXPECT_GT(
        Number("SELECT count(*) AS n FROM Monster WHERE Remarks IS NOT NULL OR Notes IS NOT NULL") *
            2,
        Number("SELECT count(*) AS n FROM Monster"))
        << "most creatures carry remarks or notes";
}

// THAC0 falls as hit dice rise, and the printed treasure code is what the
// creature's treasure links give.
TEST_F(ShippedData, CreatureStatisticsHangTogether) {
    // Links joins the creature's M2Treas treasure codes in link ID order, separated by ", ". It is
    // Null when there are no links; a Null Treasure also counts as "Nil", so an unlinked creature
    // passes only with Treasure Null or "Nil".
    Query rows(mDatabase,
               "SELECT Creature, HD, THAC0, Treasure, "
               "(SELECT group_concat(Treasure, ', ') FROM (SELECT Treasure FROM M2Treas "
               "WHERE MonsterID = Monster.ID ORDER BY ID)) AS Links FROM Monster",
               "Monster");
    // The map is ordered by hit dice, ascending, and each set holds every numeric THAC0 seen at
    // that HD.
    std::map<double, std::set<double>> thac0ByHitDice;
    while (rows.Next()) {
        const std::string creature = rows.Text("Creature");
        const auto thac0 = rows.NumberIfNumeric("THAC0");
        // Only HD 1 and up with a numeric THAC0 take part, which leaves out the codes and the
        // fractional hit dice below 1.
        if (rows.Number("HD") >= 1 && thac0) thac0ByHitDice[rows.Number("HD")].insert(*thac0);
        EXPECT_EQ(rows.OptionalText("Treasure").value_or("Nil"),
                  rows.OptionalText("Links").value_or("Nil"))
            << creature;
    }
    // The ceiling starts at 21. At each hit dice the largest THAC0 must not exceed the smallest of
    // the level before. Example: HD 1 holding {19, 20} and HD 2 holding {17, 19} pass, since 19 is
    // not above 19.
    double previousBest = 21;
    for (const auto& [hitDice, values] : thac0ByHitDice) {
        EXPECT_LE(*values.rbegin(), previousBest) << "hit dice " << hitDice;
        previousBest = *values.begin();
    }
    // Both lair and non-lair treasure types exist, so both branches of the treasure read find
    // rows.
    EXPECT_GT(Number("SELECT count(*) AS n FROM TreasureTypes WHERE InLair <> 0"), 0);
    EXPECT_GT(Number("SELECT count(*) AS n FROM TreasureTypes WHERE InLair = 0"), 0);
}

TEST_F(ShippedData, RoomsTemplatesListsFeaturesAndItems) {
    EXPECT_GE(Number("SELECT count(*) AS n FROM Rooms"), 60);
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Rooms WHERE MaxPerLevel < 0"), 0);
    EXPECT_GE(Number("SELECT count(*) AS n FROM RoomDescriptions"), 120);
    EXPECT_GE(
        Number("SELECT count(*) AS n FROM RoomDescriptions WHERE Description LIKE '%<monster>%'"),
        1);
    EXPECT_GE(Number("SELECT count(DISTINCT Name) AS n FROM Lists"), 30);
    EXPECT_GE(Number("SELECT count(*) AS n FROM Lists"), 600);
    // A list item holding <...> shows that lists nest.
    EXPECT_GE(Number("SELECT count(DISTINCT Name) AS n FROM Lists WHERE Item LIKE '%<%>%'"), 1)
        << "nested lists";
    EXPECT_GE(Number("SELECT count(*) AS n FROM Features"), 35);
    // Values are matched to their feature with the case ignored, so a value spelled in another
    // case still counts toward the six.
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Features WHERE (SELECT count(*) FROM FeatureValues "
                     "WHERE FeatureValues.FeatureName = Features.FeatureName COLLATE NOCASE) < 6"),
              0)
        << "six values or more per feature";
    EXPECT_GE(Number("SELECT count(*) AS n FROM Items"), 350);
    EXPECT_GE(Number("SELECT count(*) AS n FROM Items WHERE Generic <> 0"), 70);
    // Each room type needs at least eight linked items.
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Rooms WHERE "
                     "(SELECT count(*) FROM RoomToItems WHERE RoomID = Rooms.ID) < 8"),
              0)
        << "eight items or more per room type";
}

TEST_F(ShippedData, TreasureTrapsAndContributedDescriptions) {
    EXPECT_GE(Number("SELECT count(*) AS n FROM Hoard"), 90);
    EXPECT_GE(Number("SELECT count(*) AS n FROM Hoard WHERE Coins <> 0"), 3);
    EXPECT_GE(Number("SELECT count(*) AS n FROM Hoard WHERE Magical = 'Y' AND ValueHigh > 0"), 5);
    EXPECT_GE(Number("SELECT count(*) AS n FROM Hoard WHERE Magical = 'M' AND ValueHigh > 0"), 5);
    EXPECT_GE(Number("SELECT count(*) AS n FROM Containers"), 20);
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Containers WHERE Description = 'None'"), 1);

    EXPECT_GE(Number("SELECT count(*) AS n FROM Traps"), 90);
    // Location is compared upper-cased, so exactly four distinct places may appear, whatever their
    // case.
    EXPECT_THAT(Texts("SELECT DISTINCT upper(Location) AS t FROM Traps ORDER BY 1"),
                ::testing::ElementsAre("ANY", "DOOR", "HALL", "ROOM"));
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Traps WHERE Name = '' OR Context IS NULL OR "
                     "Context = '' OR Description = ''"),
              0)
        << "every trap has a name, a context and a description";

    // Each contribution is split on whitespace and must run from 60 to 200 words.
    const auto entries = Texts("SELECT Description AS t FROM Quillbook");
    EXPECT_GE(entries.size(), 45u);
    for (const std::string& entry : entries) {
        std::istringstream words(entry);
        const auto count = std::distance(std::istream_iterator<std::string>(words),
                                         std::istream_iterator<std::string>());
        EXPECT_GE(count, 60) << entry;
        EXPECT_LE(count, 200) << entry;
    }
}

// What no rule of the program needs but a reader of the documents notices: every
// list and item can turn up, and the texts join into clean sentences and lists.
TEST_F(ShippedData, EveryPieceCanTurnUpAndJoinsCleanly) {
    // A list counts as used when a room template or another list names it as <Name>. SQLite's LIKE
    // ignores ASCII case, and the i.Name <> l.Name condition keeps a list from counting its own
    // reference.
    EXPECT_EQ(Number("SELECT count(*) AS n FROM (SELECT DISTINCT Name FROM Lists) AS l WHERE "
                     "NOT EXISTS (SELECT 1 FROM RoomDescriptions WHERE Description LIKE "
                     "'%<' || l.Name || '>%') AND NOT EXISTS (SELECT 1 FROM Lists AS i WHERE "
                     "i.Name <> l.Name AND i.Item LIKE '%<' || l.Name || '>%')"),
              0)
        << "a word list that no template or other list names";
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Items WHERE Generic = 0 AND "
                     "ID NOT IN (SELECT ItemID FROM RoomToItems)"),
              0)
        << "an item that is neither generic nor linked to a room type";
    // substr with -1 takes the last character.
    EXPECT_EQ(Number("SELECT count(*) AS n FROM RoomDescriptions "
                     "WHERE substr(Description, -1) NOT IN ('.', '!', '?')"),
              0)
        << "a description that does not end its sentence";
    // Hoard entries are written one after another, separated by commas.
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Hoard WHERE Description LIKE '%,%'"), 0);
    // Containers complete "The treasure is contained in ..." with their own full stop.
    EXPECT_EQ(Number("SELECT count(*) AS n FROM Containers "
                     "WHERE Description <> 'None' AND Description NOT LIKE '%.'"),
              0);
    // Each table.column must hold no doubled space and no leading or trailing spaces. trim without
    // arguments removes spaces only.
    for (const char* column : {"Monster.Description", "Monster.Remarks", "Monster.Notes",
                               "Traps.Context", "Traps.Description", "Quillbook.Description",
                               "Lists.Item", "RoomDescriptions.Description", "Items.Description",
                               "FeatureValues.Name", "Features.TagLine", "Hoard.Description"}) {
        const std::string name = column;
        // The table is the part before the dot, and the qualified name goes into the WHERE clause
        // unchanged.
        const std::string table = name.substr(0, name.find('.'));
        EXPECT_EQ(Number("SELECT count(*) AS n FROM " + table + " WHERE " + name +
                         " LIKE '%  %' OR " + name + " <> trim(" + name + ")"),
                  0)
            << "a doubled or stray space in " << column;
    }
}

}  // namespace
}  // namespace mirvex
