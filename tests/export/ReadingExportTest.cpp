// The HTML page and the Markdown notes hold what the person and the reference
// database wrote, whatever it is: a dungeon made in code with names full of
// markup (tags, entities, stars, brackets, pipes, a byte that is not UTF-8) is
// written by both writers and read back by pandoc, an outside reader, which
// must find every text as written and none of it taken for markup.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "export/HtmlExport.h"
#include "export/HtmlText.h"
#include "export/MarkdownExport.h"
#include "export/MarkdownText.h"
#include "layout/GridDrawing.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// Both helpers escape the five characters that can end a text or an attribute, and an existing
// entity is escaped again ("&amp;" becomes "&amp;amp;"). Bytes that are not UTF-8 and control
// characters become U+FFFD, while valid UTF-8 such as é passes through. AppendHtmlText turns each
// CRLF or LF into one space, so the trailing pair leaves two spaces. AppendHtmlLines turns them
// into <br> and drops the breaks at the end.
TEST(HtmlText, EscapesWhatCouldEndATextOrAnAttribute) {
    const struct {
        std::string in;
        std::string text;
        std::string lines;
    } cases[] = {
        {"plain words", "plain words", "plain words"},
        {"<script>&amp;\"x\"'y'", "&lt;script&gt;&amp;amp;&quot;x&quot;&#39;y&#39;", "&lt;script&gt;&amp;amp;&quot;x&quot;&#39;y&#39;"},
        {"one\r\ntwo\nthree\r\n\r\n", "one two three  ", "one<br>two<br>three"},
        {std::string("bad \xFF byte, \x01 control, caf\xC3\xA9"), "bad \xEF\xBF\xBD byte, \xEF\xBF\xBD control, caf\xC3\xA9",
         "bad \xEF\xBF\xBD byte, \xEF\xBF\xBD control, caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        std::string text, lines;
        AppendHtmlText(text, c.in);
        AppendHtmlLines(lines, c.in);
        EXPECT_EQ(text, c.text) << c.in;
        EXPECT_EQ(lines, c.lines) << c.in;
    }
}

// Ids compare names without case, so "GIANT leech" and "Giant Leech" meet. A literal hyphen or
// underscore must not collide with the encoding of spaces or other characters. Other characters
// become an underscore and two hex digits: '"' gives "_22" and '<' gives "_3c".
TEST(HtmlText, IdentifiersTellNamesApartAsTheDatabaseDoes) {
    EXPECT_EQ(HtmlId("appendix-monster", "Giant Leech"), "appendix-monster-giant-leech");
    EXPECT_EQ(HtmlId("appendix-monster", "GIANT leech"), HtmlId("appendix-monster", "Giant Leech"));
    EXPECT_NE(HtmlId("m", "Giant-Leech"), HtmlId("m", "Giant Leech"));
    EXPECT_NE(HtmlId("m", "a_2d"), HtmlId("m", "a-"));
    EXPECT_EQ(HtmlId("m", "\"<x>\""), "m-_22_3cx_3e_22");
    std::string numbers;
    // AppendSvgNumber rounds to three decimals and drops trailing zeros and the point. -0.0004
    // prints "0" with no minus sign, 3.9996 prints "4", and 0.5357 prints "0.536".
    for (const double value : {0.0, -4.0, 356.0, 0.5357, -0.0004, 12.1004, 3.9996}) {
        AppendSvgNumber(numbers, value);
        numbers += ' ';
    }
    EXPECT_EQ(numbers, "0 -4 356 0.536 0 12.1 4 ");
}

// pandoc's plain-text rendering of a file of the given format.
std::string PandocPlain(const std::string& path, const std::string& format) {
    // Stderr is merged into the output, so a pandoc failure is shown next to the exit code it
    // caused.
    const auto result = RunCommand("pandoc -f " + format + " -t plain --wrap=none " + Quote(path) + " 2>&1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Runs of spaces and tabs collapse to one space, so padding in pandoc's tables cannot break
    // the substring searches below.
    return std::regex_replace(result.output, std::regex(R"([ \t]+)"), " ");
}

// Each text is written alone as CommonMark and read back by pandoc, and it must come out
// unchanged. Its escapes have to hide emphasis, links, code spans, entities, list and heading
// markers, quotes and backslashes.
TEST(MarkdownText, PandocReadsEveryTextAsWritten) {
    const std::string texts[] = {
        "*stars* and _under_ `code` [a](b) ![c](d) <b>tag</b> &amp; ~~gone~~",
        "1. not a list", "2) nor this", "- nor this", "+ nor this", "= not a heading line",
        "# not a heading", "Room # 3 - ends in hashes ##", "> not a quote", "a \\ backslash and C:\\dir",
        "    not code",
    };
    test::TempDir dir;
    for (const std::string& text : texts) {
        std::string markdown;
        AppendMarkdownText(markdown, text);
        test::WriteFile(dir.File("one.md"), markdown + "\n");
        std::string plain = PandocPlain(dir.File("one.md"), "commonmark");
        // pandoc's leading and trailing whitespace is trimmed before the comparison.
        plain = std::regex_replace(plain, std::regex(R"(^\s+|\s+$)"), "");
        // A line's leading spaces are left out: four would make it code.
        EXPECT_EQ(plain, std::regex_replace(text, std::regex("^ +"), "")) << markdown;
    }
    std::string cell;
    // A cell escapes the pipe with a backslash and turns a newline into <br>, so a value stays
    // inside one table cell.
    AppendMarkdownCell(cell, "a | b\nc");
    EXPECT_EQ(cell, "a \\| b<br>c");
}

// Names that markup would swallow, from the person and from the database.
const std::string kHostile[] = {
    "<script>alert(1)</script>", "Orc & <Goblin>", "*Pit* [of](doom) | deep", "Ann \"Quill\" O'Hara",
    "`Tick` ~~Tock~~ #1", "1. First", "</p><h1>Big</h1>",
};

// The header carries kHostile[3] alone, so the DM-name check below tests the header. Its geometry
// is passed on to the level.
DungeonHeader HostileHeader() {
    DungeonHeader header;
    header.Answers.Dungeon = kHostile[0];
    header.Answers.Adventure = kHostile[1];
    header.Answers.DMName = kHostile[3];
    header.LevelCount = 1;
    header.Geometry = MapGeometry::ForMaxRooms(30);
    return header;
}

// Between them, the header, level and appendices place all seven hostile texts. kHostile[5]
// appears only among the room's features.
Level HostileLevel(const MapGeometry& geometry) {
    Level level;
    level.Number = 1;
    level.Geometry = geometry;
    DrawGridLines(level.Drawing, geometry);
    level.Drawing.Box(MapPart::Room, geometry.Corner(5, 5), geometry.Corner(10, 12), " 1", geometry.MapFontSize, false);
    level.Drawing.Box(MapPart::TrapLetter, geometry.Corner(6, 6), geometry.Corner(10, 10), "a", geometry.MapFontSize, true);
    // Trap 'a' pairs with the "a" box drawn above, which the HTML test expects to link to
    // #trap-1-a.
    level.Traps.push_back(LevelTrap{'a', "Room", 8, 8, 1, kHostile[2]});
    RoomEntry entry;
    entry.Number = 1;
    entry.Type = kHostile[0];
    entry.Description = kHostile[4];
    entry.Features = {kHostile[5], kHostile[6]};
    entry.Items = std::vector<std::string>{kHostile[1]};
    EncounterRow row;
    row.Monster = kHostile[1];
    row.Treasure = "12gp";
    row.InLair = true;
    row.HitDice = "1+1";
    row.HitPoints = 5;
    entry.Encounter = std::vector<EncounterRow>{row};
    Hoard hoard;
    hoard.Entries.push_back(HoardEntryLine{kHostile[2], true, 12, {}});
    hoard.Container = kHostile[6];
    entry.Treasure = hoard;
    level.RoomKey.push_back(entry);
    level.Contributions.push_back(Contribution{kHostile[6], kHostile[0]});
    return level;
}

Appendices HostileAppendices() {
    Appendices appendices;
    MonsterBlock monster;
    monster.Creature = kHostile[1];
    monster.AC = kHostile[2];
    monster.Description = kHostile[0];
    appendices.Monsters.push_back(monster);
    appendices.Traps.push_back(TrapDescription{kHostile[2], kHostile[4], kHostile[6]});
    return appendices;
}

// Both writers take the same call order: begin, one level, end of levels, appendices, commit.
template <typename Writer>
void WriteHostileDungeon(Writer& writer) {
    const DungeonHeader header = HostileHeader();
    writer.BeginDungeon(header);
    writer.AddLevel(HostileLevel(header.Geometry));
    writer.EndLevels();
    writer.EndDungeon(HostileAppendices());
    writer.Commit();
}

TEST(ReadingExport, TheHtmlPageShowsEveryOutsideTextAsWritten) {
    test::TempDir dir;
    HtmlExport page(dir.File("crypt.html"));
    WriteHostileDungeon(page);
    const std::string html = test::ReadFile(dir.File("crypt.html"));
    // No text became a tag: the page's only elements are its own.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<h1>Big"), std::string::npos);
    // Reading the page as HTML must give back each hostile text literally.
    const std::string plain = PandocPlain(dir.File("crypt.html"), "html");
    for (const std::string& text : kHostile) EXPECT_NE(plain.find(text), std::string::npos) << text << "\n" << plain;
    // The links between the parts lead to their targets.
    EXPECT_NE(html.find("<a href=\"#room-1-1\" id=\"map-1-room-1\" aria-label=\"Room # 1 - &lt;script&gt;"), std::string::npos);
    EXPECT_NE(html.find("<a class=\"back\" href=\"#map-1-room-1\">"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#trap-1-a\" id=\"map-1-trap-a\""), std::string::npos);
    EXPECT_NE(html.find("<li id=\"trap-1-a\">"), std::string::npos);
    // The monster's link and its appendix article share one HtmlId, so the link reaches its
    // target.
    const std::string monster = HtmlId("appendix-monster", kHostile[1]);
    EXPECT_NE(html.find("<a href=\"#" + monster + "\">Orc &amp; &lt;Goblin&gt;</a>"), std::string::npos);
    EXPECT_NE(html.find("<article id=\"" + monster + "\">"), std::string::npos);
}

TEST(ReadingExport, TheMarkdownNotesShowEveryOutsideTextAsWritten) {
    test::TempDir dir;
    // The namer takes the name and an optional seed, and here always answers "crypt", which fixes
    // the three file names checked below.
    MarkdownExport notes(dir.Path().string(), [](std::string_view, std::optional<std::uint64_t>) {
        return std::string("crypt");
    });
    WriteHostileDungeon(notes);
    for (const char* name : {"crypt.md", "crypt-level-01.md", "crypt-appendices.md"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
    }
    std::string plain;
    for (const char* name : {"crypt.md", "crypt-level-01.md", "crypt-appendices.md"}) {
        // The gfm reader understands the pipe tables the notes use.
        plain += PandocPlain(dir.File(name), "gfm");
    }
    for (const std::string& text : kHostile) {
        // A table cell's pipe is the cell's own; everything else reads as written.
        EXPECT_NE(plain.find(text), std::string::npos) << text << "\n" << plain;
    }
    const std::string level = test::ReadFile(dir.File("crypt-level-01.md"));
    // The room heading carries its own anchor, with the angle brackets backslash-escaped.
    EXPECT_NE(level.find("## <a id=\"room-1\"></a>Room # 1 - \\<script\\>alert(1)\\</script\\>"), std::string::npos) << level;
    EXPECT_NE(level.find("![Map of level 1](crypt-level-01.svg)"), std::string::npos);
    // The monster cell links into the appendices file with the same HtmlId anchor that the HTML
    // page uses.
    EXPECT_NE(level.find("| [Orc \\& \\<Goblin\\>](crypt-appendices.md#" + HtmlId("appendix-monster", kHostile[1]) + ") |"),
              std::string::npos)
        << level;
}

// An older, deeper dungeon's level notes go; another dungeon's stay.
TEST(ReadingExport, TheNotesOfAnOlderDeeperDungeonGo) {
    // Stale files are planted first: crypt levels 1 and 7, crypt level 7's map, and another
    // dungeon's level 2.
    test::TempDir dir;
    for (const char* name : {"crypt-level-01.md", "crypt-level-07.md", "crypt-level-07.svg", "vault-level-02.md"}) {
        test::WriteFile(dir.File(name), "old\n");
    }
    MarkdownExport notes(dir.Path().string(), [](std::string_view, std::optional<std::uint64_t>) {
        return std::string("crypt");
    });
    WriteHostileDungeon(notes);
    // Writing a one-level crypt removes the notes of its level 7.
    EXPECT_FALSE(std::filesystem::exists(dir.File("crypt-level-07.md")));
    // The notes writer leaves map files where they are.
    EXPECT_TRUE(std::filesystem::exists(dir.File("crypt-level-07.svg"))) << "the map files' own to remove";
    // A different dungeon's notes are left untouched.
    EXPECT_TRUE(std::filesystem::exists(dir.File("vault-level-02.md")));
    // Level 1's notes are overwritten with the new text.
    EXPECT_NE(test::ReadFile(dir.File("crypt-level-01.md")), "old\n");
}

}  // namespace
}  // namespace mirvex
