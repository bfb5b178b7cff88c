// A ten-level dungeon from the shipped reference data with every creature of hit
// dice 1 to 10 chosen: no level's room key is cut short (each lists every room
// its map draws, and every entry is whole), and the document reads well: many
// room types, descriptions that are all different and fully expanded, and
// encounters and hoards that draw on much of the data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;

struct Entry {
    int level = 0;
    std::string type;
    std::vector<std::string> lines;  // from the heading up to the next entry or section
};

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

TEST(DeepDungeon, EveryRoomKeyIsWholeAndTheDocumentReadsWell) {
    test::TempDir dir;
    const std::string out = dir.File("deep.rtf");
    const auto result = test::RunCommand(
        Quote(MIRVEX_CLI_PATH) + " -o " + Quote(out) +
        " --from-level 1 --to-level 10 --all-monsters --levels 10 --seed 4 --no-grid");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::vector<std::string> lines = test::SplitLines(test::ReadFile(out));

    const std::regex heading(
        R"(^\{\\b\\fs24 Room # \{\\\*\\bkmkstart x\d+_\d+\}\d+\{\\\*\\bkmkend x\d+_\d+\} - (.+) \\par \}$)");
    std::vector<Entry> entries;
    std::vector<int> mapRooms(11, 0);
    std::vector<int> keyRooms(11, 0);
    int level = 0;
    bool inEntry = false;
    for (const std::string& line : lines) {
        std::smatch match;
        if (StartsWith(line, "{\\b\\fs24 Level ")) {
            ++level;
            inEntry = false;
        } else if (StartsWith(line, "{\\shptxt ") && line.find("{ ") != std::string::npos) {
            ++mapRooms[level];  // room numbers follow a space; trap letters do not
        } else if (std::regex_match(line, match, heading)) {
            ++keyRooms[level];
            entries.push_back({level, match[1].str(), {}});
            inEntry = true;
        } else if (StartsWith(line, "{\\b\\fs24 Quillbook Room Descriptions")) {
            inEntry = false;
        }
        if (inEntry) entries.back().lines.push_back(line);
    }
    ASSERT_EQ(level, 10);
    for (int l = 1; l <= 10; ++l) {
        EXPECT_GE(mapRooms[l], 5) << "level " << l;
        EXPECT_EQ(keyRooms[l], mapRooms[l]) << "level " << l << ": the room key lists every room";
    }

    std::set<std::string> types;
    std::set<std::string> descriptions;
    std::set<std::string> monsters;
    std::set<std::string> hoardEntries;
    int encounters = 0;
    int hoards = 0;
    const std::regex monsterCell(R"(\\cgrid \{\\fs16 ([^\\]+)\\cell )");
    // "135 copper pieces", "light crossbow(-1) (35 gp)": the entry's own description.
    const std::regex hoardEntry(R"(^(\d+ )?(.*?)(\([+-]?\d+\))?( \(\d+ gp\))?$)");
    for (const Entry& entry : entries) {
        const auto& e = entry.lines;
        SCOPED_TRACE("level " + std::to_string(entry.level) + ", " + e.front());
        types.insert(entry.type);
        // Whole: a description, the contents heading and items line, and the
        // closing empty paragraph, with every placeholder expanded.
        ASSERT_GE(e.size(), 6u);
        ASSERT_TRUE(StartsWith(e[1], "{\\fs20      ")) << e[1];
        descriptions.insert(e[1]);
        const auto contents = std::find(e.begin(), e.end(), "{\\b\\fs20    Contents: \\par }");
        ASSERT_NE(contents, e.end());
        ASSERT_TRUE(StartsWith(*(contents + 1), "{\\fs16        Items in this room:  "));
        EXPECT_EQ(e.back(), "{\\par }");
        for (auto line = e.begin() + 1; line != contents; ++line) {
            EXPECT_EQ(line->find_first_of("<>"), std::string::npos) << *line;
            EXPECT_EQ(line->find("  ", 11), std::string::npos) << "a gap in " << *line;
        }
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (e[i] == "{\\b\\fs20    Encounter: \\par }") {
                ++encounters;
                for (std::size_t j = i; j < e.size(); ++j) {
                    std::smatch match;
                    if (std::regex_search(e[j], match, monsterCell) && match[1] != "Monster") {
                        monsters.insert(match[1]);
                    }
                }
            }
            if (e[i] == "{\\b\\fs20    Treasure: \\par }") {
                ++hoards;
                ASSERT_LT(i + 1, e.size());
                std::string list = e[i + 1];
                // A hoard whose every entry came to nothing has only its container.
                if (!StartsWith(list, "{\\fs16        ") ||
                    StartsWith(list, "{\\fs16        The treasure is contained in ")) {
                    continue;
                }
                list = list.substr(14, list.size() - 14 - 7);  // without " \\par }"
                for (std::size_t at = 0; at <= list.size();) {
                    std::size_t end = list.find(",       ", at);
                    if (end == std::string::npos) end = list.size();
                    std::smatch match;
                    const std::string piece = list.substr(at, end - at);
                    if (std::regex_match(piece, match, hoardEntry)) hoardEntries.insert(match[2]);
                    at = end + 8;
                }
            }
        }
    }
    const auto rooms = entries.size();
    EXPECT_GE(types.size(), 45u) << "room types of " << rooms << " rooms";
    EXPECT_GE(descriptions.size() * 10, rooms * 9) << "descriptions of " << rooms << " rooms";
    EXPECT_GE(encounters * 10, static_cast<int>(rooms) * 8);
    EXPECT_GE(monsters.size(), 100u) << "creatures met";
    EXPECT_GE(hoards, 20);
    EXPECT_GE(hoardEntries.size(), 50u) << "different hoard entries";
}

}  // namespace
}  // namespace mirvex
