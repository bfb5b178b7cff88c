// Real readers over a matrix of documents: several seeds on both map geometries,
// with and without the players' grid, small enough for CI. For each document
// LibreOffice must bring every drawn shape and every table into ODT, its PDF
// must have a page for every page break the document writes with each level's
// map alone on the page its heading opens, and pandoc's RTF reader must return
// every level heading and every room entry of the room keys, in order.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "support/Readers.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::CountOccurrences;
using test::Quote;

struct Case {
    std::uint64_t seed;
    int maxRooms;  // up to 30 the small map, above it the large one
    bool grid;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "seed " << c.seed << ", MaxRooms " << c.maxRooms << (c.grid ? ", grid" : ", no grid");
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return "seed" + std::to_string(info.param.seed) + "_rooms" +
           std::to_string(info.param.maxRooms) + (info.param.grid ? "_grid" : "_nogrid");
}

// What the document itself says it holds, read from its lines.
struct Outline {
    std::vector<int> mapRooms;              // per level, the numbered boxes of its map
    std::vector<std::string> levelEntries;  // per level, "Level k" then its room entries as text
    std::size_t pageBreaks = 0;
    std::size_t tables = 0;
    std::size_t tableRows = 0;
};

Outline ReadOutline(const std::string& rtf) {
    static const std::regex roomHeading(
        R"(^\{\\b\\fs24 Room # \{\\\*\\bkmkstart x\d+_\d+\}(\d+)\{\\\*\\bkmkend x\d+_\d+\} - (.+) \\par \}$)");
    static const std::regex levelHeading(R"(^\{\\b\\fs24 Level (\d+) \\par \}$)");
    Outline outline;
    std::vector<std::vector<std::string>> entries;
    for (const std::string& line : test::SplitLines(rtf)) {
        std::smatch match;
        if (std::regex_match(line, match, levelHeading)) {
            // The players' grid repeats the heading of its level.
            if (std::stoul(match[1].str()) != outline.mapRooms.size()) {
                outline.mapRooms.push_back(0);
                entries.push_back({"Level " + match[1].str()});
            }
        } else if (line.rfind("{\\shptxt ", 0) == 0 && line.find("{ ") != std::string::npos) {
            ++outline.mapRooms.back();  // room numbers follow a space; trap letters do not
        } else if (std::regex_match(line, match, roomHeading)) {
            entries.back().push_back("Room # " + match[1].str() + " - " +
                                     test::DecodeRtfText(match[2].str()));
        } else if (line == "{\\page \\par }") {
            ++outline.pageBreaks;
        } else if (line == "\\pard \\widctlpar\\adjustright { \\par }") {
            ++outline.tables;  // the line that ends every table
        }
        if (line.rfind("\\trowd ", 0) == 0) ++outline.tableRows;
    }
    for (const auto& level : entries) {
        for (const auto& entry : level) outline.levelEntries.push_back(entry);
    }
    return outline;
}

class ReaderMatrix : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        const Case& c = GetParam();
        mPath = mDir.File("dungeon.rtf");
        const auto result = test::RunCommand(
            Quote(MIRVEX_CLI_PATH) + " -o " + Quote(mPath) + " --dungeon \"Reader's Test\"" +
            " --levels 2 --max-rooms " + std::to_string(c.maxRooms) + " --seed " +
            std::to_string(c.seed) + " --all-monsters --from-level 1 --to-level 10" +
            (c.grid ? "" : " --no-grid"));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        mRtf = test::ReadFile(mPath);
        mOutline = ReadOutline(mRtf);
        ASSERT_EQ(mOutline.mapRooms.size(), 2u);
        ASSERT_GT(mOutline.tables, 0u) << "the chosen monsters give encounter tables";
    }

    test::TempDir mDir;
    std::string mPath;
    std::string mRtf;
    Outline mOutline;
};

TEST_P(ReaderMatrix, LibreOfficeBringsEveryShapeAndTableIntoOdt) {
    const std::string odt = test::ConvertWithLibreOffice(mPath, "odt", mDir.Path());
    ASSERT_FALSE(odt.empty()) << "LibreOffice could not open the document";
    const std::string content = test::OdtContent(odt);
    EXPECT_EQ(CountOccurrences(content, "<draw:line "), test::LineShapeCount(mRtf));
    EXPECT_EQ(CountOccurrences(content, "draw:type=\"rectangle\"") +
                  CountOccurrences(content, "<draw:text-box"),
              test::RectangleCount(mRtf));
    EXPECT_EQ(CountOccurrences(content, "<draw:text-box"), CountOccurrences(mRtf, "{\\shptxt "));
    EXPECT_EQ(CountOccurrences(content, "<table:table "), mOutline.tables);
    EXPECT_EQ(CountOccurrences(content, "<table:table-row"), mOutline.tableRows);
}

TEST_P(ReaderMatrix, PdfHasAPageForEveryBreakAndEachMapOnItsOwn) {
    const std::string pdf = test::ConvertWithLibreOffice(mPath, "pdf", mDir.Path());
    ASSERT_FALSE(pdf.empty()) << "LibreOffice could not print the document";
    const int pages = test::PdfPageCount(pdf);
    EXPECT_GE(pages, static_cast<int>(mOutline.pageBreaks) + 1);
    const std::vector<std::string> texts = test::PdfPageTexts(pdf);
    ASSERT_EQ(static_cast<int>(texts.size()), pages);

    for (std::size_t level = 1; level <= mOutline.mapRooms.size(); ++level) {
        const std::regex heading("(^|\\n)\\s*Level " + std::to_string(level) + "\\s*(\\n|$)");
        std::vector<std::size_t> headed;
        for (std::size_t page = 0; page < texts.size(); ++page) {
            if (std::regex_search(texts[page], heading)) headed.push_back(page);
        }
        ASSERT_EQ(headed.size(), GetParam().grid ? 2u : 1u)
            << "level " << level << ": the map page, and the players' grid on a page of its own";
        const std::string& map = texts[headed.front()];
        EXPECT_EQ(map.find("Room #"), std::string::npos)
            << "level " << level << ": the key starts after the map";
        // The room numbers are small boxes of text packed close together, so
        // the text extraction runs neighbours into one another ("8" and "20"
        // read "820"): count their digits instead, which a map spilling onto
        // the next page would lose.
        std::array<int, 10> expected{};
        std::array<int, 10> found{};
        for (int room = 1; room <= mOutline.mapRooms[level - 1]; ++room) {
            for (const char digit : std::to_string(room)) ++expected[digit - '0'];
        }
        for (const char digit : std::to_string(level)) ++expected[digit - '0'];
        for (const char c : map) {
            if (c >= '0' && c <= '9') ++found[c - '0'];
        }
        for (int digit = 0; digit <= 9; ++digit) {
            EXPECT_GE(found[digit], expected[digit]) << "level " << level << ": the digit " << digit
                                                     << " of its room numbers on the map's page";
        }
        if (level > 1) {
            EXPECT_EQ(texts[headed.front() - 1].find("Level " + std::to_string(level)),
                      std::string::npos);
        }
    }
}

TEST_P(ReaderMatrix, PandocReadsEveryHeadingAndRoomEntry) {
    const std::string text = test::PandocPlainText(mPath);
    ASSERT_FALSE(text.empty()) << "pandoc could not read the document";
    std::size_t at = 0;
    for (const std::string& expected : mOutline.levelEntries) {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "\"" << expected << "\" after offset " << at;
        at = found + expected.size();
    }
    EXPECT_NE(text.find("Appendix 1: Monsters", at), std::string::npos);
    EXPECT_NE(text.find("Appendix 2: Traps", at), std::string::npos);
    EXPECT_NE(text.find("Reader's Test"), std::string::npos);
}

// A lair treasure's "In Lair" stands on a line of its own under the coins and
// gems, for pandoc and for LibreOffice's text, instead of running into them.
TEST(ReaderMatrixLines, LairTreasureReadsOnALineOfItsOwn) {
    test::TempDir dir;
    const std::string path = dir.File("lair.rtf");
    const auto run = test::RunCommand(Quote(MIRVEX_CLI_PATH) + " -o " + Quote(path) +
                                      " --seed 3 --levels 2 --max-rooms 12 --every-room-encounter"
                                      " --all-monsters --from-level 1 --to-level 10");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::size_t underTreasure = 0;
    std::size_t alone = 0;
    for (const test::PandocBlock& block : test::PandocBlocks(path)) {
        for (const auto& row : block.rows) {
            for (const std::string& cell : row) {
                if (cell.find("In Lair") == std::string::npos) continue;
                if (cell == "In Lair") {
                    ++alone;
                } else {
                    EXPECT_TRUE(cell.ends_with("\nIn Lair")) << cell;
                    ++underTreasure;
                }
            }
        }
    }
    EXPECT_GT(underTreasure, 0u) << "the document has lair treasures under coins or gems";

    const std::string text = test::ConvertWithLibreOffice(path, "txt", dir.Path());
    ASSERT_FALSE(text.empty()) << "LibreOffice could not convert the document";
    std::size_t lines = 0;
    for (std::string line : test::SplitLines(std::regex_replace(test::ReadFile(text), std::regex("\r?\n"), "\r\n"))) {
        EXPECT_FALSE(std::regex_search(line, std::regex("[^\\s]In Lair"))) << line;
        line = std::regex_replace(line, std::regex("^\\s+|\\s+$"), "");
        if (line == "In Lair") ++lines;
    }
    EXPECT_EQ(lines, underTreasure + alone) << "each lair treasure's line, alone";
}

INSTANTIATE_TEST_SUITE_P(Documents, ReaderMatrix,
                         testing::Values(Case{3, 20, true}, Case{11, 30, false}, Case{29, 12, true},
                                         Case{3, 35, false}, Case{11, 32, true},
                                         Case{29, 35, true}),
                         CaseName);

}  // namespace
}  // namespace mirvex
