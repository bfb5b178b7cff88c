// The large map printed by LibreOffice, in both map styles: every level's map
// whole on the page its heading opens, its "Traps" heading under it, every
// line of its trap list and every room entry of its key in the PDF, and the
// players' grid whole under its own heading. The documents are small (two
// levels) but hold what broke the print before: a title page, the players'
// grid, and a trap letter near the top edge that reaches above the grid.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/Readers.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// A box on a PDF page, in points from its top-left corner.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// The drawing of a page: its size, and the bounds of its stroked lines and of
// its pictures, as tests/e2e/pdf_drawing.py reads them.
struct PageDrawing {
    Box page;
    int lineCount = 0;
    Box lines;
    int pictureCount = 0;
    Box pictures;
};

PageDrawing ReadPageDrawing(const std::string& pdf, int page) {
    const auto result = RunCommand("python3 " + Quote(std::string(MIRVEX_SOURCE_DIR) + "/tests/e2e/pdf_drawing.py") +
                                   " " + Quote(pdf) + " " + std::to_string(page));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    PageDrawing drawing;
    std::istringstream in(result.output);
    for (std::string what; in >> what;) {
        if (what == "page") {
            in >> drawing.page.right >> drawing.page.bottom;
        } else if (what == "lines") {
            in >> drawing.lineCount >> drawing.lines.left >> drawing.lines.top >> drawing.lines.right >>
                drawing.lines.bottom;
        } else if (what == "pictures") {
            in >> drawing.pictureCount >> drawing.pictures.left >> drawing.pictures.top >>
                drawing.pictures.right >> drawing.pictures.bottom;
        }
    }
    return drawing;
}

// Where a line of text stands on a page: the top of the first line whose words
// are exactly these (pdftotext's word boxes, a line being the words of equal
// top); -1 when the page has no such line.
double LineTop(const std::string& pdf, int page, const std::string& words) {
    const auto result = RunCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                   " " + Quote(pdf) + " - 2>/dev/null");
    static const std::regex word(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::map<double, std::string> lines;
    for (auto match = std::sregex_iterator(result.output.begin(), result.output.end(), word);
         match != std::sregex_iterator(); ++match) {
        std::string& line = lines[std::stod((*match)[1].str())];
        line += (line.empty() ? "" : " ") + (*match)[2].str();
    }
    for (const auto& [top, line] : lines) {
        if (line == words) return top;
    }
    return -1;
}

std::string Flattened(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

struct Style {
    const char* name;
    bool picture;
};

class LargeMapPrint : public testing::TestWithParam<Style> {};

TEST_P(LargeMapPrint, EveryMapTrapListAndRoomEntryPrintsWhole) {
    const Style style = GetParam();
    test::TempDir dir;
    const std::string rtf = dir.File("large.rtf");
    const std::string json = dir.File("large.json");
    const auto run = RunCommand(Quote(MIRVEX_CLI_PATH) + " -o " + Quote(rtf) + " --json " + Quote(json) +
                                " --dungeon 'The Deep Stair' --levels 2 --max-rooms 60 --seed 31 --no-monsters" +
                                (style.picture ? " --map-style picture" : ""));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    rapidjson::Document dungeon;
    dungeon.Parse(test::ReadFile(json).c_str());
    ASSERT_FALSE(dungeon.HasParseError());

    const std::string pdf = test::ConvertWithLibreOffice(rtf, "pdf", dir.Path());
    ASSERT_FALSE(pdf.empty()) << "LibreOffice could not print the document";
    const std::vector<std::string> pages = test::PdfPageTexts(pdf);
    std::string whole;
    for (const std::string& page : pages) whole += Flattened(page) + " ";

    for (const auto& level : dungeon["levels"].GetArray()) {
        const std::string heading = "Level " + std::to_string(level["number"].GetInt());
        SCOPED_TRACE(heading);
        // Every line of the trap list and every entry of the key.
        ASSERT_GT(level["traps"].Size(), 0u);
        for (const auto& trap : level["traps"].GetArray()) {
            const std::string line = std::string(trap["label"].GetString()) + ". " + trap["name"].GetString() +
                                     " (" + trap["where"].GetString() + ")";
            EXPECT_NE(whole.find(line), std::string::npos) << "the trap line \"" << line << "\"";
        }
        for (const auto& room : level["rooms"].GetArray()) {
            const std::string entry = room["heading"].GetString();
            EXPECT_NE(whole.find(entry), std::string::npos) << "the room entry \"" << entry << "\"";
        }

        // The map's page and the players' grid page: each opens with the
        // level's heading, and its drawing is the whole map, within the page,
        // under the heading.
        std::vector<int> headed;
        const std::regex headingLine("(^|\\n)\\s*" + heading + "\\s*(\\n|$)");
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (std::regex_search(pages[page], headingLine)) headed.push_back(static_cast<int>(page) + 1);
        }
        ASSERT_EQ(headed.size(), 2u) << "the map's page and the players' grid page";
        for (const int page : headed) {
            const bool map = page == headed.front();
            SCOPED_TRACE(map ? "the map's page" : "the players' grid page");
            const PageDrawing drawing = ReadPageDrawing(pdf, page);
            const Box& box = style.picture ? drawing.pictures : drawing.lines;
            if (style.picture) {
                ASSERT_EQ(drawing.pictureCount, 1);
            } else {
                ASSERT_GT(drawing.lineCount, 0);
            }
            // The grid is 360 map units of 28 twips a side: 504 points. A
            // picture holds one unit more on every side, and the trap letters
            // beyond the grid's edge (up to two cells: 11.2 points).
            const double side = style.picture ? 504.0 + 2 * 1.4 : 504.0;
            EXPECT_NEAR(box.Width(), side, 1.5);
            EXPECT_GE(box.Height(), side - 1.5);
            EXPECT_LE(box.Height(), side + (style.picture ? 11.2 : 0) + 1.5);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.right, drawing.page.right);
            EXPECT_LE(box.bottom, drawing.page.bottom);
            const double headingTop = LineTop(pdf, page, heading);
            ASSERT_GE(headingTop, 0);
            EXPECT_LT(headingTop, box.top) << "the heading above the map";
            if (map) {
                const double trapsTop = LineTop(pdf, page, "Traps");
                ASSERT_GE(trapsTop, 0) << "\"Traps\" on the map's page";
                // A picture's edge is a blank map unit (1.4 points) around the map.
                EXPECT_GT(trapsTop, box.bottom - (style.picture ? 1.4 : 0)) << "\"Traps\" under the map";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MapStyles, LargeMapPrint,
                         testing::Values(Style{"shapes", false}, Style{"picture", true}),
                         [](const testing::TestParamInfo<Style>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvex
