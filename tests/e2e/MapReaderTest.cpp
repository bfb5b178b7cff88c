// A reader's view of the maps: LibreOffice opens a generated document and finds
// every line and rectangle the document draws. LibreOffice brings lines in as
// draw:line, outlined boxes as draw:custom-shape of type rectangle, and boxes
// with text (room numbers, trap letters) as text frames (draw:text-box).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mirvex
