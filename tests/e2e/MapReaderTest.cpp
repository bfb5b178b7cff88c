// A reader's view of the maps: LibreOffice opens a generated document and finds
// every line and rectangle the document draws. LibreOffice brings lines in as
// draw:line, outlined boxes as draw:custom-shape of type rectangle, and boxes
// with text (room numbers, trap letters) as text frames (draw:text-box).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/Readers.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;

void ExpectEveryShapeRead(const std::string& arguments) {
    test::TempDir dir;
    const std::string out = dir.File("map.rtf");
    const auto result =
        test::RunCommand(Quote(MIRVEX_CLI_PATH) + " -o " + Quote(out) + " " + arguments);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string rtf = test::ReadFile(out);
    const std::size_t lines = test::LineShapeCount(rtf);
    const std::size_t rectangles = test::RectangleCount(rtf);
    ASSERT_GT(lines, 0u);
    ASSERT_GT(rectangles, 0u);

    const std::string odt = test::ConvertWithLibreOffice(out, "odt", dir.Path());
    ASSERT_FALSE(odt.empty()) << "LibreOffice could not open the document";
    const std::string content = test::OdtContent(odt);
    EXPECT_EQ(test::CountOccurrences(content, "<draw:line "), lines);
    EXPECT_EQ(test::CountOccurrences(content, "draw:type=\"rectangle\"") +
                  test::CountOccurrences(content, "<draw:text-box"),
              rectangles);
    EXPECT_EQ(test::CountOccurrences(content, "<draw:text-box"),
              test::CountOccurrences(rtf, "{\\shptxt "))
        << "every box with text reads as a text frame";
}

// The small map, and the players' blank grid after it.
TEST(MapReader, LibreOfficeReadsEveryShapeOfTheSmallMap) {
    ExpectEveryShapeRead("--levels 1 --max-rooms 30 --seed 5");
}

// The large map; a moderate room limit keeps LibreOffice's import quick.
TEST(MapReader, LibreOfficeReadsEveryShapeOfTheLargeMap) {
    ExpectEveryShapeRead("--levels 1 --max-rooms 35 --seed 5 --no-grid");
}

// With --map-style picture each map and each players' grid is one picture:
// pandoc's RTF reader finds one a page that had a map or a grid, and
// LibreOffice puts each on the page its level's heading opens (the map) or
// the page of the heading's repeat (the grid).
void ExpectOnePicturePerMapPage(const std::string& arguments, int levels) {
    test::TempDir dir;
    const std::string out = dir.File("pictures.rtf");
    const auto result = test::RunCommand(Quote(MIRVEX_CLI_PATH) + " -o " + Quote(out) +
                                         " --map-style picture --levels " + std::to_string(levels) +
                                         " " + arguments);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const auto pandoc =
        test::RunCommand("cd " + Quote(dir.Path().string()) +
                         " && pandoc -f rtf -t markdown --extract-media=media " + Quote(out));
    ASSERT_EQ(pandoc.exitCode, 0) << pandoc.output;
    EXPECT_EQ(test::CountOccurrences(pandoc.output, "](media/"),
              static_cast<std::size_t>(2 * levels))
        << pandoc.output.substr(0, 2000);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "media")) {
        const auto check = test::RunCommand("pngcheck " + Quote(entry.path().string()));
        EXPECT_EQ(check.exitCode, 0) << check.output;
    }

    const std::string pdf = test::ConvertWithLibreOffice(out, "pdf", dir.Path());
    ASSERT_FALSE(pdf.empty()) << "LibreOffice could not convert the document";
    std::vector<int> headingPages;  // 1-based: each level's heading, then its repeat over the grid
    const std::vector<std::string> pages = test::PdfPageTexts(pdf);
    for (int level = 1; level <= levels; ++level) {
        const std::regex heading("(^|\n)Level " + std::to_string(level) + "\n");
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (std::regex_search(pages[page], heading))
                headingPages.push_back(static_cast<int>(page) + 1);
        }
    }
    std::vector<int> picturePages;
    std::istringstream list(
        test::RunCommand("pdfimages -list " + Quote(pdf) + " | tail -n +3").output);
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        int page = 0;
        fields >> page;
        picturePages.push_back(page);
    }
    EXPECT_EQ(picturePages.size(), static_cast<std::size_t>(2 * levels));
    EXPECT_EQ(picturePages, headingPages);
}

TEST(MapReader, PicturesOfTheSmallMapsAreOnTheirPages) {
    ExpectOnePicturePerMapPage("--max-rooms 30 --seed 5 --dungeon 'The Sunken Crypt'", 2);
}

TEST(MapReader, PicturesOfTheLargeMapsAreOnTheirPages) {
    ExpectOnePicturePerMapPage("--max-rooms 60 --seed 5", 2);
}

}  // namespace
}  // namespace mirvex
