/*
 * Tests cRTFFile by writing a real file into a temporary folder and comparing its CR LF lines: a
 * fixed six-line header, the body the test produced, then a closing line. InitClass must come
 * before any insert and CloseFile finishes the file; inserts outside that window throw
 * MirvexError, and a document dropped without CloseFile leaves the earlier file at its path. Text
 * takes a cTextAttributes, passed per call or set as the default, while tables and shapes take
 * their sizes from TextTable bounds and the draw scale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/Error.h"
#include "rtf/cRTFFile.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::SplitLines;

// Writes a document with the given body and returns its lines after the header
// (and before the closing line).
class WriterTest : public ::testing::Test {
protected:
    std::vector<std::string> Body(const std::function<void(cRTFFile&)>& body) {
        cRTFFile doc;
        doc.InitClass(dir.File("out.rtf"));
        body(doc);
        doc.CloseFile();
        raw = test::ReadFile(dir.File("out.rtf"));
        std::vector<std::string> lines = SplitLines(raw);
        EXPECT_GE(lines.size(), 7u);
        EXPECT_EQ(lines.back(), "}\\par }");
        return {lines.begin() + 6, lines.end() - 1};
    }
    test::TempDir dir;
    std::string raw;
};

TEST_F(WriterTest, EmptyDocumentIsHeaderAndClosingLineBalanced) {
    EXPECT_TRUE(Body([](cRTFFile&) {}).empty());
    const std::vector<std::string> lines = SplitLines(raw);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind("{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1033\\deflangfe1033{\\fonttbl", 0), 0u);
    EXPECT_EQ(lines[2].substr(0, 25), "\\red192\\green192\\blue192;");
    EXPECT_TRUE(lines[5].ends_with("}}\\pard\\plain \\widctlpar\\adjustright \\fs20\\cgrid {"));
    EXPECT_TRUE(test::BracesBalanced(raw));
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
    EXPECT_EQ(test::CountOccurrences(raw, "\r\n"), 7u);
    // Both counts being 7 shows that every newline is preceded by a CR.
    EXPECT_EQ(test::CountOccurrences(raw, "\n"), 7u) << "every line ends in CR LF, no bare LF";
}

TEST_F(WriterTest, ParagraphsAndBreaks) {
    cTextAttributes fresh;
    cTextAttributes heading;
    // Set takes a size in points, then centring, bold and an optional italic; 14 points is written
    // as \fs28, and an untouched cTextAttributes gives \fs0.
    heading.Set(14, false, true);
    cTextAttributes centred;
    centred.Set(24, true, true, true);
    const auto lines = Body([&](cRTFFile& doc) {
        doc.InsertText("Appendix 2: Traps", &heading);
        doc.InsertText("plain", &fresh);
        doc.InsertText("Title", &centred);
        // InsertText writes its text unescaped, so embedded control groups such as bookmarks pass
        // through exactly as given.
        doc.InsertText("{\\*\\bkmkstart x1_3}3{\\*\\bkmkend x1_3} lone {", &fresh);
        doc.InsertParagraph();
        doc.InsertPageBreak();
    });
    // Centred text is wrapped in a \pard carrying \qc and is then reset by a plain \pard, so the
    // paragraphs after it are not centred.
    const std::vector<std::string> expected = {
        "{\\b\\fs28 Appendix 2: Traps \\par }",
        "{\\fs0 plain \\par }",
        "\\pard \\qc\\widctlpar\\adjustright {\\b\\i\\fs48 Title \\par }\\pard \\widctlpar\\adjustright ",
        "{\\fs0 {\\*\\bkmkstart x1_3}3{\\*\\bkmkend x1_3} lone { \\par }",
        "{\\par }",
        "{\\page \\par }",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(WriterTest, DefaultAttributesAndTheMissingOne) {
    cTextAttributes defaults;
    defaults.Set(10, false, false);
    const auto lines = Body([&](cRTFFile& doc) {
        // With no attributes passed and no default set, InsertText throws; after
        // SetDefaultAttributes the default's 10 points give \fs20.
        EXPECT_THROW(doc.InsertText("nothing"), MirvexError);
        doc.SetDefaultAttributes(&defaults);
        doc.InsertText("default");
    });
    EXPECT_EQ(lines, std::vector<std::string>{"{\\fs20 default \\par }"});
}

TEST_F(WriterTest, TextOutsideWindows1252IsEscapedInsideItIsOneByte) {
    cTextAttributes attributes;
    const auto lines = Body([&](cRTFFile& doc) { doc.InsertText("Caf\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92 \xF0\x9F\x90\x89", &attributes); });
    EXPECT_EQ(lines[0], "{\\fs0 Caf\xE9 \x80 \\u8594? \\u-10179?\\u-9207? \\par }");
}

TEST_F(WriterTest, TableWidthsBoldRowAndClosingParagraph) {
    // TextTable takes column bounds then row bounds, and At takes column then row, so this is 10
    // columns by 3 rows; each column gets 9000 / 10 = 900 twips, giving edges from 900 to 9000.
    TextTable table(1, 10, 1, 3);
    table.At(1, 1) = "Monster";
    table.At(10, 3) = "7";
    const auto lines = Body([&](cRTFFile& doc) { doc.insertTable(table); });
    ASSERT_EQ(lines.size(), 4u);
    for (int row = 0; row < 3; ++row) {
        const std::string& line = lines[row];
        EXPECT_EQ(line.rfind("\\trowd \\trgaph108\\trleft-108\\trhdr\\trbrdrt\\brdrs\\brdrw10 ", 0), 0u);
        for (int edge = 900; edge <= 9000; edge += 900) {
            EXPECT_NE(line.find("\\cellx" + std::to_string(edge) + (edge < 9000 ? "\\clvertalt" : "\\pard")),
                      std::string::npos) << edge;
        }
        EXPECT_EQ(test::CountOccurrences(line, "\\cell "), 10u);
        // Only row index 1 is bold, whichever row comes first, while every row repeats \trhdr.
        EXPECT_EQ(line.find("{\\b\\fs16 ") != std::string::npos, row == 0);
        EXPECT_TRUE(line.ends_with("\\cell } \\pard \\widctlpar\\intbl\\adjustright {\\fs16 \\row }"));
    }
    EXPECT_NE(lines[0].find("{\\b\\fs16 Monster\\cell \\cell "), std::string::npos);
    EXPECT_NE(lines[2].find("\\cell 7\\cell } \\pard"), std::string::npos);
    // After its rows the table is closed by an empty paragraph that restores the normal paragraph
    // settings.
    EXPECT_EQ(lines[3], "\\pard \\widctlpar\\adjustright { \\par }");
}

TEST_F(WriterTest, TableBoundsDecide) {
    // Width is 9000 divided by the upper column bound, not by the column count: 16 columns of 562
    // end at 8992, and columns 0 to 3 get 3000 each, so their four cells end at 12000.
    TextTable fromZeroRow(1, 16, 0, 1);
    TextTable fromZeroColumn(0, 3, 1, 1);
    const auto lines = Body([&](cRTFFile& doc) {
        doc.insertTable(fromZeroRow);
        doc.insertTable(fromZeroColumn);
    });
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].find("{\\b\\fs16"), std::string::npos) << "row 0 is plain";
    EXPECT_NE(lines[1].find("{\\b\\fs16"), std::string::npos) << "row 1 is bold";
    EXPECT_NE(lines[0].find("\\cellx562\\"), std::string::npos) << "9000 / 16 = 562.5 rounds to even";
    EXPECT_NE(lines[0].find("\\cellx8992\\pard"), std::string::npos);
    EXPECT_EQ(test::CountOccurrences(lines[3], "\\cellx"), 4u);
    EXPECT_NE(lines[3].find("\\cellx12000\\pard"), std::string::npos) << "width from the upper bound 3";
}

TEST_F(WriterTest, TableWithUpperBoundZeroDividesByZeroBeforeWriting) {
    TextTable table(0, 0, 1, 1);
    const auto lines = Body([&](cRTFFile& doc) {
        try {
            doc.insertTable(table);
            FAIL();
        } catch (const MirvexError& error) {
            // The width division by the upper bound of zero fails with error number 11 before any
            // row is written, which leaves the body empty.
            EXPECT_EQ(error.Number(), 11);
        }
    });
    EXPECT_TRUE(lines.empty());
}

TEST_F(WriterTest, RectanglesWithAndWithoutText) {
    const auto lines = Body([&](cRTFFile& doc) {
        // Coordinates are multiplied by the draw scale, and DrawRec takes top, left, bottom,
        // right, so 10, 20, 34, 44 become top 280, left 560, bottom 952 and right 1232.
        doc.SetDrawScale(28);
        doc.DrawRec(10, 20, 34, 44, "a", 16, true);
        // Empty text writes no \shptxt group; the last flag writes fLine 0 when true and lineColor
        // 0 when false.
        doc.DrawRec(60, 120, 84, 138, "", 0, false);
        // A text size of 0 is written as \fs20; this third shape fills the nine lines after the
        // expected ones.
        doc.DrawRec(1, 1, 2, 2, "x", 0, false);
    });
    const std::vector<std::string> expected = {
        "{\\shp{\\*\\shpinst", "\\shpleft560", "\\shptop280", "\\shpright1232", "\\shpbottom952",
        "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}", "{\\sp{\\sn fFilled}{\\sv 0}}",
        "{\\shptxt \\pard\\plain \\widctlpar\\adjustright \\fs16\\cgrid {a \\par }}", "}}",
        "{\\shp{\\*\\shpinst", "\\shpleft3360", "\\shptop1680", "\\shpright3864", "\\shpbottom2352",
        "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn lineColor}{\\sv 0}}", "{\\sp{\\sn fFilled}{\\sv 0}}", "}}",
    };
    ASSERT_EQ(lines.size(), expected.size() + 9);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 17), expected);
    EXPECT_EQ(lines[24], "{\\shptxt \\pard\\plain \\widctlpar\\adjustright \\fs20\\cgrid {x \\par }}");
    EXPECT_TRUE(test::BracesBalanced(raw));
}

TEST_F(WriterTest, LinesNormaliseTheirBoxAndFlip) {
    struct Case {
        // The first and third values set top and bottom and the second and fourth set left and
        // right, whatever the field names say, and the box is their minimum and maximum.
        int fromX, fromY, toX, toY;
        const char* box;
        bool flipV, flipH;
    };
    // In the third case 30, 40 to 10, 20 gives top 10 × 28 = 280, left 560, bottom 840 and right
    // 1120; fFlipV is set because the first value falls and fFlipH because the second one falls.
    const Case cases[] = {
        {10, 5, 10, 25, "\\shpleft140|\\shptop280|\\shpright700|\\shpbottom280", false, false},
        {10, 20, 30, 40, "\\shpleft560|\\shptop280|\\shpright1120|\\shpbottom840", false, false},
        {30, 40, 10, 20, "\\shpleft560|\\shptop280|\\shpright1120|\\shpbottom840", true, true},
        {10, 40, 30, 20, "\\shpleft560|\\shptop280|\\shpright1120|\\shpbottom840", false, true},
        {30, 20, 10, 40, "\\shpleft560|\\shptop280|\\shpright1120|\\shpbottom840", true, false},
    };
    for (const Case& c : cases) {
        const auto lines = Body([&](cRTFFile& doc) {
            doc.SetDrawScale(28);
            doc.DrawLine(c.fromX, c.fromY, c.toX, c.toY, 15132390);
        });
        std::string box = lines[1] + "|" + lines[2] + "|" + lines[3] + "|" + lines[4];
        EXPECT_EQ(box, c.box);
        std::size_t next = 5;
        if (c.flipV) {
            EXPECT_EQ(lines[next++], "{\\sp{\\sn fFlipV}{\\sv 1}}");
        }
        if (c.flipH) {
            EXPECT_EQ(lines[next++], "{\\sp{\\sn fFlipH}{\\sv 1}}");
        }
        ASSERT_EQ(lines.size(), next + 1);
        EXPECT_EQ(lines[next], "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv 15132390}}}}");
    }
}

// Without SetDrawScale the scale is 0, so every coordinate collapses to 0; at scale 2^20 the value
// 2^12 gives 2^32, past a 32-bit int, and DrawRec throws.
TEST_F(WriterTest, ScaleZeroCollapsesAndHugeProductsOverflow) {
    const auto lines = Body([&](cRTFFile& doc) {
        doc.DrawLine(10, 20, 30, 40, 0);
        doc.SetDrawScale(1 << 20);
        EXPECT_THROW(doc.DrawRec(1 << 12, 0, 0, 0, "", 0, false), MirvexError);
    });
    EXPECT_EQ(lines[1] + lines[2] + lines[3] + lines[4], "\\shpleft0\\shptop0\\shpright0\\shpbottom0");
}

TEST(cTextAttributes, FontSizeIsStoredInHalfPoints) {
    cTextAttributes attributes;
    EXPECT_EQ(attributes.FontSize(), 0);
    attributes.SetFontSize(12);
    EXPECT_EQ(attributes.FontSize(), 24);
    // Doubling 2^30 into half points would overflow, so SetFontSize throws and the earlier 24
    // stays.
    EXPECT_THROW(attributes.SetFontSize(1 << 30), MirvexError);
    EXPECT_EQ(attributes.FontSize(), 24) << "a failed set changes nothing";
}

TEST(cRTFFile, WritingOutsideTheOpenStateFails) {
    test::TempDir dir;
    cRTFFile doc;
    EXPECT_THROW(doc.InsertParagraph(), MirvexError);
    doc.InitClass(dir.File("a.rtf"));
    doc.CloseFile();
    EXPECT_THROW(doc.InsertParagraph(), MirvexError);
}

// The document is destroyed without CloseFile; the file at the path keeps its old bytes and the
// folder holds only that one file.
TEST(cRTFFile, AFailedDocumentLeavesTheOldFileAndNoTemporary) {
    test::TempDir dir;
    const std::string path = dir.File("keep.rtf");
    test::WriteFile(path, "earlier document");
    {
        cRTFFile doc;
        doc.InitClass(path);
        doc.InsertParagraph();
    }
    EXPECT_EQ(test::ReadFile(path), "earlier document");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace mirvex
