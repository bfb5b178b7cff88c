// A whole document from the shipped reference data: every level's room key
// lists exactly the rooms its map draws, in order, under unique bookmarks, and
// LibreOffice reads the bookmarks and encounter tables back.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

TEST(Document, RoomKeysMatchTheMapsAndLibreOfficeReadsThem) {
    test::TempDir dir;
    const std::string out = dir.File("dungeon.rtf");
    const auto result = RunCommand(Quote(MIRVEX_CLI_PATH) + " -o " + Quote(out) +
                                   " --levels 3 --max-rooms 12 --all-monsters --every-room-encounter --seed 17 --no-grid");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string rtf = test::ReadFile(out);
    ASSERT_TRUE(test::BracesBalanced(rtf));

    // Split at the level headings; each level's map numbers its rooms 1..n.
    const std::vector<std::string> lines = test::SplitLines(rtf);
    std::set<std::string> bookmarks;
    int level = 0;
    int mapRooms = 0;
    int keyRooms = 0;
    const std::regex heading(R"(^\{\\b\\fs24 Room # \{\\\*\\bkmkstart (x(\d+)_(\d+))\}(\d+)\{\\\*\\bkmkend x\d+_\d+\} - .+ \\par \}$)");
    const auto finishLevel = [&] {
        if (level > 0) {
            EXPECT_EQ(keyRooms, mapRooms) << "level " << level;
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("{\\b\\fs24 Level ", 0) == 0) {
            finishLevel();
            ++level;
            mapRooms = keyRooms = 0;
        } else if (lines[i].rfind("{\\shptxt ", 0) == 0 && lines[i].find("{ ") != std::string::npos) {
            ++mapRooms;  // room numbers are written after one space; trap letters are not
            EXPECT_NE(lines[i].find("{ " + std::to_string(mapRooms) + " \\par }}"), std::string::npos) << lines[i];
        }
        std::smatch match;
        if (std::regex_match(lines[i], match, heading)) {
            ++keyRooms;
            EXPECT_EQ(std::stoi(match[2].str()), level);
            EXPECT_EQ(std::stoi(match[3].str()), keyRooms) << "rooms in number order";
            EXPECT_EQ(match[4].str(), match[3].str());
            EXPECT_TRUE(bookmarks.insert(match[1].str()).second) << "unique bookmark " << match[1];
        }
    }
    finishLevel();
    EXPECT_EQ(level, 3);
    EXPECT_EQ(test::CountOccurrences(rtf, "{\\b\\fs20    Encounter: \\par }"), bookmarks.size())
        << "every room has an encounter";
    EXPECT_GE(bookmarks.size(), 15u);

    const std::string odt = test::ConvertWithLibreOffice(out, "odt", dir.Path());
    ASSERT_FALSE(odt.empty());
    const std::string content = test::OdtContent(odt);
    for (const std::string& bookmark : bookmarks) {
        EXPECT_NE(content.find("\"" + bookmark + "\""), std::string::npos) << bookmark;
    }
    EXPECT_NE(content.find("<table:table "), std::string::npos) << "encounter tables arrive as tables";
    EXPECT_NE(content.find("Appendix 1: Monsters"), std::string::npos);
}

}  // namespace
}  // namespace mirvex
