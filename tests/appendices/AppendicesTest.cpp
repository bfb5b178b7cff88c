/*
 * Checks the trap placer, the two-column trap list, the trap and monster appendices and the
 * Quillbook section. Each test writes into a real RTF document in a temporary folder and compares
 * its text line by line. Written is the one path to a document: it opens the file, runs a body and
 * reads the file back. Drawn first fills a map drawing, then has WriteDrawing put it into such a
 * document. Scripted random sources fix every draw, and because running out throws, a Remaining
 * count of zero proves exactly how many draws the code took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "appendices/MonsterAppendix.h"
#include "appendices/Quillbook.h"
#include "appendices/TrapAppendix.h"
#include "appendices/TrapPlacer.h"
#include "base/RandomSource.h"
#include "generator/AppendixParagraphs.h"
#include "generator/DocumentWriter.h"
#include "support/FakeQueries.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

// Runs the body against an open document and returns the lines it wrote.
std::vector<std::string> Written(const std::function<void(cRTFFile&)>& body) {
    test::TempDir dir;
    cRTFFile doc;
    doc.InitClass(dir.File("a.rtf"));
    // Scale 1 fixes the shape coordinates that the trap-box test compares.
    doc.SetDrawScale(1);
    body(doc);
    doc.CloseFile();
    const auto lines = test::SplitLines(test::ReadFile(dir.File("a.rtf")));
    // The slice assumes exactly six lines before the body's output and one after it; if opening or
    // closing a document writes a different number, every expected line in these tests shifts.
    return {lines.begin() + 6, lines.end() - 1};
}

// Runs the body against a map drawing and returns the lines the drawing makes
// in a document at scale 1.
std::vector<std::string> Drawn(const std::function<void(MapDrawing&)>& body) {
    MapDrawing drawing;
    body(drawing);
    // The body finishes the drawing before any document exists, and WriteDrawing then turns it
    // into shapes, which is why trap letters appear as shape text in the returned lines.
    return Written([&](cRTFFile& doc) { WriteDrawing(doc, drawing); });
}

// One trap per kind of place: ROOM, HALL, DOOR and ANY. Trap numbers in the tests are one-based
// positions in this list, so 3 is Needle. The dart's braces exercise escaping in the list.
std::vector<TrapDef> Traps() {
    return {{"Pit", "Underfoot.", "ROOM", "A pit."},
            {"Dart {volley}", "", "HALL", "Darts."},
            {"Needle", "In the lock.", "DOOR", "A needle."},
            {"Glyph", "Anywhere.", "ANY", "A glyph."}};
}

TEST(TrapPlacer, DoorMarkerAndTheDrawsItTakes) {
    const auto traps = Traps();
    // d100 of 1; index draw 0.6 * 4 = 2.4 -> 2 -> trap 3 (DOOR); dy and dx from dice of 0 sides.
    ScriptedRandomSource random({0.0f, 0.6f, 0.9f, 0.9f});
    std::vector<LevelTrap> placed;
    const auto lines = Drawn([&](MapDrawing& drawing) {
        TrapPlacer placer(drawing, random, traps, 6, 0, 16);
        placer.PlaceTrap(10, 20, 1, 1, "Door");
        placed = placer.LevelTraps();
    });
    EXPECT_EQ(random.Remaining(), 0u);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].TrapNumber, 3);
    EXPECT_EQ(placed[0].Name, "Needle");
    EXPECT_EQ(placed[0].Where, "Door");
    EXPECT_EQ(placed[0].Label, 'a');
    // With a 1-by-1 place each offset comes from a die of no sides, which shows 1 (see the dice
    // tests), so the row is 10 + 1 = 11 and the column 20 + 1 = 21.
    EXPECT_EQ(placed[0].Row, 11) << "the cell the letter's box is centred on";
    EXPECT_EQ(placed[0].Column, 21);
    const std::vector<std::string> box = {lines[1], lines[2], lines[3], lines[4]};
    EXPECT_EQ(box, (std::vector<std::string>{"\\shpleft117", "\\shptop57", "\\shpright141", "\\shpbottom81"}));
    // In RTF drawing properties, shapeType 1 is a rectangle and fLine 0 turns its outline off.
    EXPECT_EQ(lines[5], "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}");
    // The trap's letter is the box's text, at \fs16 (eight points).
    EXPECT_EQ(lines[7], "{\\shptxt \\pard\\plain \\widctlpar\\adjustright \\fs16\\cgrid {a \\par }}");
}

TEST(TrapPlacer, TheD100DecidesAndUnsuitedPlacesGiveUp) {
    const std::vector<TrapDef> roomOnly = {{"Pit", "", "ROOM", "A pit."}};
    // 0.18 -> 19 places (index draw, dy, dx); 0.19 -> 20 places nothing and draws nothing more.
    ScriptedRandomSource random({0.18f, 0.5f, 0.5f, 0.5f, 0.19f});
    std::int32_t count = 0;
    Drawn([&](MapDrawing& drawing) {
        // With a single trap, the index draw 0.5 * 1 = 0.5 rounds half-even to 0, so the pit is
        // picked.
        TrapPlacer placer(drawing, random, roomOnly, 4, -8, 10);
        placer.PlaceTrap(5, 5, 6, 4, "Room");
        placer.PlaceTrap(5, 5, 6, 4, "Room");
        count = placer.TrapCount();
    });
    EXPECT_EQ(count, 1);
    EXPECT_EQ(random.Remaining(), 0u);

    // One d100 draw of 0 rolls a 1, so the placer tries to place. Then 499 index draws follow, and
    // each picks the room-only pit. A 500th draw would throw, so the call must give up after
    // exactly 499 tries.
    std::vector<float> draws = {0.0f};
    draws.insert(draws.end(), 499, 0.5f);
    ScriptedRandomSource hallDraws(draws);
    Drawn([&](MapDrawing& drawing) {
        TrapPlacer placer(drawing, hallDraws, roomOnly, 6, 0, 16);
        placer.PlaceTrap(5, 5, 1, 3, "Hall");
        EXPECT_EQ(placer.TrapCount(), 0) << "no trap suits a hall";
    });
    EXPECT_EQ(hallDraws.Remaining(), 0u) << "exactly 499 index draws";
}

TEST(TrapPlacer, LabelsRestartPerLevelAndStopAfterSixtyTwo) {
    // Labels run a to z, then A to Z, then 0 to 9: 62 in all, matching the cap of 62 traps checked
    // below.
    EXPECT_EQ(TrapPlacer::Label(0), 'a');
    EXPECT_EQ(TrapPlacer::Label(25), 'z');
    EXPECT_EQ(TrapPlacer::Label(26), 'A');
    EXPECT_EQ(TrapPlacer::Label(51), 'Z');
    EXPECT_EQ(TrapPlacer::Label(52), '0');
    EXPECT_EQ(TrapPlacer::Label(61), '9');

    const auto traps = Traps();
    SeededRandomSource random(3);
    Drawn([&](MapDrawing& drawing) {
        TrapPlacer placer(drawing, random, traps, 6, 0, 16);
        // With this seed, 2000 tries are well beyond what the cap needs, and the count must stay
        // at 62.
        for (int i = 0; i < 2000; ++i) placer.PlaceTrap(10, 10, 4, 4, "Room");
        EXPECT_EQ(placer.TrapCount(), 62);
        // ResetLevel starts the next level's count, and so its labels, again from zero.
        placer.ResetLevel();
        EXPECT_EQ(placer.TrapCount(), 0);
        EXPECT_LE(placer.DocumentTraps().size(), 2u) << "only the room and any traps suit rooms";
    });
}

// The list prints only the label, the name and the place, so the three numbers do not affect these
// tests.
LevelTrap Trap(std::int32_t position, const TrapDef& trap, const char* where) {
    return LevelTrap{TrapPlacer::Label(position), where, 1, 1, 1, trap.Name};
}

// Even positions are a Pit in a Room and odd positions a Glyph in a Hall, labelled a, b, c in
// order.
std::vector<LevelTrap> Placed(int count) {
    const auto traps = Traps();
    std::vector<LevelTrap> placed;
    for (int i = 0; i < count; ++i) placed.push_back(Trap(i, traps[i % 2 == 0 ? 0 : 3], i % 2 == 0 ? "Room" : "Hall"));
    return placed;
}

TEST(TrapList, TwoColumnsPaddedToForty) {
    const auto traps = Traps();
    cTextAttributes attributes;
    // Eight points comes out as \fs16, because RTF counts font size in half points.
    attributes.Set(8, false, false);
    const auto list = [&](const std::vector<LevelTrap>& placed) {
        return Written([&](cRTFFile& doc) { WriteTrapList(doc, attributes, placed); });
    };
    // A left entry is padded with spaces to 40 characters: "a. Pit (Room)" is 13, plus 27 spaces.
    const std::string a = "a. Pit (Room)" + std::string(27, ' ');
    EXPECT_EQ(list(Placed(1)), std::vector<std::string>{"{\\fs16 " + a + "\t\t\t \\par }"});
    EXPECT_EQ(list(Placed(0)), std::vector<std::string>{});

    // Entries fill the left column first, then the right. With four, the rows are a|c and b|d;
    // with five they are a|d, b|e and c alone, so the left column takes the larger half.
    const auto four = list(Placed(4));
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0], "{\\fs16 " + a + "\t\t\tc. Pit (Room) \\par }");
    EXPECT_EQ(four[1], "{\\fs16 b. Glyph (Hall)" + std::string(25, ' ') + "\t\t\td. Glyph (Hall) \\par }");

    const auto five = list(Placed(5));
    ASSERT_EQ(five.size(), 3u);
    EXPECT_NE(five[0].find("\t\t\td. "), std::string::npos);
    EXPECT_NE(five[1].find("\t\t\te. "), std::string::npos);
    EXPECT_TRUE(five[2].ends_with("\t\t\t \\par }"));

    // A left entry longer than 40 characters is written whole, with no padding.
    std::vector<TrapDef> longName = {{"The Very Long Trap Named At Length!", "", "ANY", ""}};
    const auto wide = Written([&](cRTFFile& doc) { WriteTrapList(doc, attributes, {Trap(0, longName[0], "Room")}); });
    EXPECT_EQ(wide[0], "{\\fs16 a. The Very Long Trap Named At Length! (Room)\t\t\t \\par }") << "45 characters, not cut";

    // Padding counts the name before escaping: "a. Dart {volley} (Hall)" is 23 characters, plus 17
    // spaces makes 40, although the escaped text is two characters longer.
    const auto escaped = Written([&](cRTFFile& doc) { WriteTrapList(doc, attributes, {Trap(0, traps[1], "Hall")}); });
    EXPECT_EQ(escaped[0], "{\\fs16 a. Dart \\{volley\\} (Hall)" + std::string(17, ' ') + "\t\t\t \\par }");
}

TEST(TrapAppendix, EachTrapOnceInOrderOfFirstPlacement) {
    const auto traps = Traps();
    cTextAttributes attr;
    // Entries come out in the order of the numbers given, {3, 1}, not sorted: Needle, then Pit.
    // Each has an empty paragraph, its name, its context and its description.
    const auto lines = Written([&](cRTFFile& doc) { WriteTrapAppendix(doc, attr, TrapAppendixEntries({3, 1}, traps)); });
    const std::vector<std::string> expected = {
        "{\\b\\fs28 Appendix 2: Traps \\par }", "{\\par }", "{\\b\\fs20 Needle \\par }",
        "{\\fs16 In the lock. \\par }",         "{\\fs16 A needle. \\par }", "{\\par }",
        "{\\b\\fs20 Pit \\par }",               "{\\fs16 Underfoot. \\par }", "{\\fs16 A pit. \\par }",
    };
    EXPECT_EQ(lines, expected);
    // With no entries only the heading is written, without even the empty paragraph.
    const auto none = Written([&](cRTFFile& doc) { WriteTrapAppendix(doc, attr, TrapAppendixEntries({}, traps)); });
    EXPECT_EQ(none, std::vector<std::string>{"{\\b\\fs28 Appendix 2: Traps \\par }"});

    const std::vector<TrapDef> emptyContext = {{"Pit", "", "ROOM", "A pit."}};
    const auto withEmpty = Written([&](cRTFFile& doc) { WriteTrapAppendix(doc, attr, TrapAppendixEntries({1}, emptyContext)); });
    // Index 3 is the context: heading, empty paragraph, name, then context.
    EXPECT_EQ(withEmpty[3], "{\\fs16  \\par }") << "an empty context still has its paragraph";

    // The same trap placed three times is described once.
    SeededRandomSource random(11);
    const std::vector<TrapDef> one = {{"Pit", "", "ANY", "A pit."}};
    Drawn([&](MapDrawing& drawing) {
        TrapPlacer placer(drawing, random, one, 6, 0, 16);
        // With an ANY trap every d100 of 19 or less places the pit, so 100 tries place it several
        // times.
        for (int i = 0; i < 100; ++i) placer.PlaceTrap(10, 10, 2, 2, "Room");
        EXPECT_GT(placer.TrapCount(), 2);
        EXPECT_EQ(placer.DocumentTraps(), std::vector<std::int32_t>{1});
    });
}

// HD and HdPlus hold the value truncated to an integer as text, while HDValue and HdPlusValue keep
// the number. HdPlus stays unset when there is no bonus.
AppendixMonster Monster(const std::string& name, double hd, std::optional<double> hdPlus) {
    AppendixMonster monster;
    monster.Creature = name;
    monster.AC = "5";
    monster.HDSides = "8";
    monster.HD = std::to_string(static_cast<int>(hd));
    monster.HDValue = hd;
    if (hdPlus) {
        monster.HdPlus = std::to_string(static_cast<int>(*hdPlus));
        monster.HdPlusValue = *hdPlus;
    }
    return monster;
}

TEST(MonsterAppendix, BlocksWithLabelsHitDiceAndFreeText) {
    test::FakeQueries queries;
    AppendixMonster full = Monster("Ash Hound", 4, 1);
    full.Description = "A hound {of ash}.";
    full.Notes = "Hunts in packs.";
    // Bog Wight, with HD -3, is the only monster that can give the "HD: Same as Level" line
    // checked below. Cave Rat has no bonus, and Dust Mote has a bonus of 0.
    queries.Appendix = {full, Monster("Bog Wight", -3, 2), Monster("Cave Rat", 2, std::nullopt),
                        Monster("Dust Mote", 1, 0)};
    cTextAttributes attr;
    const std::vector<std::string> chosen = {"Dust Mote", "Ash Hound", "Cave Rat", "Bog Wight"};
    const auto lines = Written([&](cRTFFile& doc) { WriteMonsterAppendix(doc, attr, MonsterAppendixBlocks(queries, chosen)); });
    ASSERT_EQ(queries.AppendixRequests.size(), 1u);
    EXPECT_EQ(queries.AppendixRequests[0], chosen) << "asked in list order; the statement sorts";

    // The fake answers in its stored order, which is already by name, so Ash Hound's block comes
    // first even though Dust Mote was chosen first.
    const std::vector<std::string> firstBlock = {
        "{\\b\\fs28 Appendix 1: Monsters \\par }",
        "{\\par }",
        "{\\b\\fs20 Ash Hound \\par }",
        "{\\fs16 AC:   5\r\n \\par }",
        "{\\fs16 Att#: \r\n \\par }",
        "{\\fs16 Damage: \r\n \\par }",
        "{\\fs16 Move: \r\n \\par }",
        "{\\fs16 Size: \r\n \\par }",
        "{\\fs16 XP \r\n \\par }",
        "{\\fs16 HD(8): 4+1\r\n \\par }",
        "{\\fs16 Treasure: \r\n \\par }",
        "{\\fs16 Align: \r\n \\par }",
        "{\\fs16 Climate: \r\n \\par }",
        "{\\fs16 Terrain: \r\n \\par }",
        "{\\fs16 A hound \\{of ash\\}. \\par }",
        "{\\fs16 Hunts in packs. \\par }",
        "{\\par }",
    };
    // Lines are split at CR LF, so each labelled paragraph spans two lines here.
    std::string joined;
    for (const auto& line : lines) joined += line + "\r\n";
    std::string expected;
    for (const auto& line : firstBlock) expected += line + "\r\n";
    EXPECT_EQ(joined.substr(0, expected.size()), expected);
    EXPECT_NE(joined.find("HD: Same as Level\r\n"), std::string::npos);
    EXPECT_NE(joined.find("HD(8): 2\r\n \\par"), std::string::npos) << "a Null bonus shows no plus";
    EXPECT_NE(joined.find("HD(8): 1\r\n \\par"), std::string::npos) << "a bonus of 0 shows no plus";

    queries.AppendixRequests.clear();
    // No chosen monster gives the heading alone and no query at all.
    const auto empty = Written([&](cRTFFile& doc) { WriteMonsterAppendix(doc, attr, MonsterAppendixBlocks(queries, {})); });
    EXPECT_EQ(empty, std::vector<std::string>{"{\\b\\fs28 Appendix 1: Monsters \\par }"});
    EXPECT_TRUE(queries.AppendixRequests.empty()) << "no statement without chosen monsters";
}

TEST(Quillbook, OpeningBlocksThenFiveNPlusTwoEmptyParagraphs) {
    const std::vector<QuillbookEntry> entries = {{"Wren Ashdown", "A quiet room."}};
    cTextAttributes attr;
    // The first draw sets how many descriptions follow: 0.0 gives 1, 0.2 gives 2 and 0.9 gives 3.
    // One draw of 0.3 follows per description, so a Remaining of zero proves count + 1 draws.
    for (const auto& [draw, count] : {std::pair{0.0f, 1}, std::pair{0.2f, 2}, std::pair{0.9f, 3}}) {
        std::vector<float> draws = {draw};
        draws.insert(draws.end(), static_cast<std::size_t>(count), 0.3f);
        ScriptedRandomSource random(draws);
        Level level;
        WriteQuillbook(random, entries, level);
        const auto lines = Written([&](cRTFFile& doc) { WriteContributions(doc, attr, level); });
        EXPECT_EQ(random.Remaining(), 0u);
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "{\\b\\fs24 Quillbook Room Descriptions \\par }");
        EXPECT_EQ(lines[2],
                  "{\\fs20     The following room descriptions are courtesy of the Velmora Quillbook project.  "
                  "Cut and paste the descriptions to an appropriate room or use as inspiration. \\par }");
        EXPECT_EQ(lines[4], std::string("{\\fs20     For more information goto ") + kQuillbookWebAddress + " \\par }");
        const std::vector<std::string> rest(lines.begin() + 7, lines.end());
        // After the opening blocks, the rest holds five empty paragraphs per description plus two
        // more, and one author line per description.
        EXPECT_EQ(std::count(rest.begin(), rest.end(), "{\\par }"), 5 * count + 2);
        EXPECT_EQ(std::count(rest.begin(), rest.end(), "{\\b\\fs20     Author: Wren Ashdown \\par }"), count);
    }
}

}  // namespace
}  // namespace mirvex
