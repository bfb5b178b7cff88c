// The JSON export: every file validates against docs/dungeon.schema.json with
// python3-jsonschema; the JSON and the document of one run agree when the
// document is read by pandoc and by our own shape reader, not by our writer;
// mirvex-cli's --json refuses what it cannot write and loses nothing.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <regex>

#include "base/Error.h"
#include "export/JsonExport.h"
#include "generator/DocumentWriter.h"
#include "generator/Generator.h"
#include "layout/MapShapes.h"
#include "support/BuiltDatabases.h"
#include "support/Readers.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// Both paths are under the source tree, so the test does not depend on the build directory.
const std::string kSchema = std::string(MIRVEX_SOURCE_DIR) + "/docs/dungeon.schema.json";
const std::string kValidator = std::string(MIRVEX_SOURCE_DIR) + "/tests/support/validate-json.py";

std::string Cli(const std::string& arguments) { return Quote(MIRVEX_CLI_PATH) + " " + arguments; }

// Names the shipped database's monsters for the level range, given as strings the way the CLI
// takes them.
std::vector<std::string> Candidates(const std::string& from, const std::string& to) {
    return test::ChosenMonsters(test::Shipped(), from, to);
}

// A parse error is a non-fatal expectation, so the test goes on and the document is returned even
// when it failed to parse.
rapidjson::Document ParseJson(const std::string& path) {
    rapidjson::Document document;
    document.Parse(test::ReadFile(path).c_str());
    EXPECT_FALSE(document.HasParseError()) << path;
    return document;
}

// Runs of whitespace as one space, none at the ends: readers lay text out
// their own way.
std::string Squeezed(const std::string& text) {
    // Collapses first, then trims one space at either end. For example, "  a \n b " becomes " a b
    // " and then "a b".
    return std::regex_replace(std::regex_replace(text, std::regex(R"(\s+)"), " "), std::regex(R"(^ | $)"), "");
}

// Eight cases times two seeds make sixteen files, and the validator checks them all in one run.
// The cases vary the level count (including 0), the room limit, the grid, every-room encounters,
// and monster lists that are empty or from negative and wide level ranges.
TEST(JsonExport, EveryFileValidatesAgainstTheSchema) {
    struct Case {
        const char* name;
        const char* levels;
        const char* maxRooms;
        bool grid;
        bool everyRoom;
        std::vector<std::string> monsters;
    };
    const std::vector<std::string> ordinary = Candidates("1", "10");
    const std::vector<Case> cases = {
        {"small", "3", "30", true, false, ordinary},   {"small-every", "3", "12", false, true, ordinary},
        {"large", "2", "60", true, true, ordinary},     {"largest", "2", "250", false, false, ordinary},
        {"none", "2", "30", true, false, {}},           {"coded", "2", "20", false, true, Candidates("-3", "-1")},
        {"no-levels", "0", "30", true, false, ordinary}, {"one", "1", "5", true, false, Candidates("0", "20")},
    };
    test::TempDir dir;
    std::string files;
    for (const std::uint64_t seed : {1u, 77u}) {
        for (const Case& c : cases) {
            GenerationOptions options;
            // Braces, a backslash and bytes above 0x7F in the dungeon name test the escaping in
            // the output.
            options.Dungeon = "The {Sunken} Crypt \\ \xC3\x9C";
            // Seed 1 uses an empty DM name and seed 77 a non-empty one, so both forms are
            // validated.
            options.DMName = seed == 1 ? "" : "Morgan";
            options.Levels = c.levels;
            options.MaxRooms = c.maxRooms;
            options.AdventurersGrid = c.grid;
            options.EveryRoomEncounter = c.everyRoom;
            options.Monsters = c.monsters;
            options.Seed = seed;
            const std::string path = dir.File(std::string(c.name) + "-" + std::to_string(seed) + ".json");
            // A new random source and generator for each file, so no state carries from one case
            // to the next.
            SeededRandomSource random(0);
            Generator generator(random, test::Shipped().Data, test::Shipped().Queries);
            JsonExport json(path);
            generator.Generate(options, json);
            files += " " + Quote(path);
        }
    }
    // The validator must exit 0 and print nothing; any output counts as a failure.
    const auto result = RunCommand("/usr/bin/python3 " + Quote(kValidator) + " " + Quote(kSchema) + files);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

// The JSON must be byte-identical whether or not the RTF is also written, and writing only the
// JSON must create no RTF.
TEST(JsonExport, TheSameSeedGivesTheSameBytesWithOrWithoutTheDocument) {
    test::TempDir dir;
    const std::string common = " --seed 4242 --levels 2 --all-monsters --from-level 1 --to-level 5";
    const auto both = RunCommand(Cli("-o " + Quote(dir.File("a.rtf")) + " --json " + Quote(dir.File("a.json")) + common));
    ASSERT_EQ(both.exitCode, 0) << both.output;
    // The summary line names both outputs, in the order RTF then JSON.
    EXPECT_NE(both.output.find("Wrote " + dir.File("a.rtf") + ", " + dir.File("a.json") + ": 2 level(s), seed 4242"),
              std::string::npos)
        << both.output;
    const auto alone = RunCommand(Cli("--json " + Quote(dir.File("b.json")) + common));
    ASSERT_EQ(alone.exitCode, 0) << alone.output;
    EXPECT_EQ(test::ReadFile(dir.File("a.json")), test::ReadFile(dir.File("b.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("b.rtf")));

    const rapidjson::Document json = ParseJson(dir.File("a.json"));
    EXPECT_EQ(json["answers"]["seed"].GetUint64(), 4242u);
    EXPECT_EQ(json["levels"].Size(), 2u);
    // The file ends with a newline.
    EXPECT_EQ(test::ReadFile(dir.File("a.json")).back(), '\n');
}

// JSON has no infinity and no NaN: the writer refuses them by name rather
// than leave a key without a value.
TEST(JsonExport, NumbersJsonCannotHoldAreRefused) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        Level level;
        RoomEntry& entry = level.RoomKey.emplace_back();
        HoardEntryLine& line = entry.Treasure.emplace().Entries.emplace_back();
        line.Description = "scale mail";
        line.Count = 1;
        // The bonus is the second field, which is the one the message names and the one reset
        // below.
        line.Pieces.push_back(HoardPiece{true, value, 5});
        try {
            LevelJson(level);
            ADD_FAILURE() << value;
        } catch (const MirvexError& error) {
            EXPECT_EQ(error.Description(),
                      std::string("The JSON cannot hold the number ") +
                          (std::isnan(value) ? "NaN" : "infinity") +
                          " of \"bonus\"; the values it came from are out of range.");
        }
        // A very large but finite bonus is accepted and written in exponent form, "1e300".
        level.RoomKey.back().Treasure->Entries.back().Pieces.back().Bonus = 1e300;
        EXPECT_NE(LevelJson(level).find("\"bonus\":1e300"), std::string::npos);
    }
}

// Each run must fail with the expected exit code and one line of output naming the offending path
// or field. Afterwards the two earlier files keep their contents and are the only entries in the
// directory.
TEST(JsonExport, WhatCannotBeWrittenIsRefusedAndNothingIsLost) {
    test::TempDir dir;
    const std::string earlier = "an earlier file";
    test::WriteFile(dir.File("kept.json"), earlier);
    test::WriteFile(dir.File("kept.rtf"), earlier);
    struct Case {
        std::string arguments;
        int exitCode;
        std::string named;
    };
    // Missing folders and a directory given as the JSON path exit 1. A JSON path that resolves to
    // the -o file exits 2, as a usage error. A room limit of 4, below the minimum of 5, exits 1
    // and is named by its form label. When one output cannot be written, the other, existing file
    // must stay untouched.
    const std::vector<Case> cases = {
        {"--json " + Quote(dir.File("no/such/folder.json")), 1, dir.File("no/such/folder.json")},
        {"--json " + Quote(dir.Path().string()), 1, dir.Path().string()},
        {"-o " + Quote(dir.File("kept.rtf")) + " --json " + Quote(dir.File("missing/x.json")), 1, "missing/x.json"},
        {"-o " + Quote(dir.File("missing/x.rtf")) + " --json " + Quote(dir.File("kept.json")), 1, "missing/x.rtf"},
        {"-o " + Quote(dir.File("kept.rtf")) + " --json " + Quote(dir.File("./kept.rtf")), 2, "kept.rtf"},
        {"--json " + Quote(dir.File("kept.json")) + " --max-rooms 4", 1, "Max # Rooms/Level (Min=5)"},
    };
    for (const Case& c : cases) {
        // A fixed seed keeps each run reproducible.
        const auto result = RunCommand(Cli(c.arguments + " --seed 1"));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.named), std::string::npos) << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << "one line";
    }
    EXPECT_EQ(test::ReadFile(dir.File("kept.json")), earlier);
    EXPECT_EQ(test::ReadFile(dir.File("kept.rtf")), earlier);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.json", "kept.rtf"})) << "no temporary file stays behind";
}

// The level's blocks in pandoc's reading: from its heading to the next level's
// or the appendix.
struct LevelBlocks {
    std::vector<test::PandocBlock> blocks;
};

// A block belongs to the level of the most recent non-table block that starts with "Level "; the
// number is read from the text after those six characters. For example, "Level 2" sends the blocks
// that follow to split[1]. Blocks before the first heading, and those of a level above the count,
// are dropped. Reading stops at the monster appendix.
std::vector<LevelBlocks> SplitLevels(const std::vector<test::PandocBlock>& blocks, std::size_t levels) {
    std::vector<LevelBlocks> split(levels);
    std::size_t current = 0;
    for (const test::PandocBlock& block : blocks) {
        if (!block.table && block.text.rfind("Level ", 0) == 0) {
            current = static_cast<std::size_t>(std::stoi(block.text.substr(6)));
            continue;
        }
        if (!block.table && block.text == "Appendix 1: Monsters") break;
        if (current >= 1 && current <= levels) split[current - 1].blocks.push_back(block);
    }
    return split;
}

// The hoard's list as the document words it, from the JSON.
std::string HoardText(const rapidjson::Value& hoard) {
    std::string text;
    const auto number = [](const rapidjson::Value& value) {
        return value.IsInt64() ? std::to_string(value.GetInt64()) : std::to_string(value.GetDouble());
    };
    const auto next = [&] {
        if (!text.empty()) text += ", ";
    };
    for (const auto& entry : hoard["entries"].GetArray()) {
        if (entry["coins"].GetBool()) {
            next();
            text += number(entry["count"]) + " " + entry["description"].GetString();
            continue;
        }
        for (const auto& piece : entry["pieces"].GetArray()) {
            next();
            text += entry["description"].GetString();
            if (piece["magical"].GetBool()) {
                const std::int64_t bonus = piece["bonus"].GetInt64();
                text += "(" + std::string(bonus > 0 ? "+" : "") + std::to_string(bonus) + ")";
            }
            if (!piece["value_gp"].IsNull()) text += " (" + number(piece["value_gp"]) + " gp)";
        }
    }
    return text;
}

// Each run writes both files with the same arguments. Each level's room headings, map boxes, trap
// list, encounter tables and hoards are then compared with its JSON.
TEST(JsonExport, TheJsonAndTheDocumentOfOneRunAgree) {
    for (const char* arguments : {"--seed 3 --max-rooms 20 --levels 3 --every-room-encounter",
                                  "--seed 17 --max-rooms 45 --levels 2 --no-grid"}) {
        test::TempDir dir;
        const std::string rtf = dir.File("d.rtf");
        const std::string jsonPath = dir.File("d.json");
        const auto run = RunCommand(Cli("-o " + Quote(rtf) + " --json " + Quote(jsonPath) + " " + arguments +
                                        " --all-monsters --from-level 1 --to-level 10"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const rapidjson::Document json = ParseJson(jsonPath);
        const auto& levels = json["levels"];
        const std::vector<LevelBlocks> read = SplitLevels(test::PandocBlocks(rtf), levels.Size());
        const std::vector<std::string> lines = test::SplitLines(test::ReadFile(rtf));

        // Kept across levels so that each search starts after the previous level's Traps heading.
        // This relies on the levels coming in order in the RTF.
        std::size_t at = 0;
        for (rapidjson::SizeType l = 0; l < levels.Size(); ++l) {
            const auto& level = levels[l];
            SCOPED_TRACE(std::string(arguments) + ", level " + std::to_string(l + 1));
            const std::vector<test::PandocBlock>& blocks = read[l].blocks;

            // The room headings pandoc reads, against the rooms and the room key.
            std::vector<std::string> headings;
            for (const auto& block : blocks) {
                if (!block.table && block.text.rfind("Room # ", 0) == 0) headings.push_back(block.text);
            }
            ASSERT_EQ(headings.size(), level["rooms"].Size());
            for (rapidjson::SizeType r = 0; r < level["rooms"].Size(); ++r) {
                EXPECT_EQ(headings[r], level["rooms"][r]["heading"].GetString());
            }

            // The room boxes of the document's map, read by our own shape reader.
            const std::string heading = "{\\b\\fs24 Level " + std::to_string(l + 1) + " \\par }";
            // The map of a level is the run of RTF lines from its heading up to the next Traps
            // heading, joined again with CRLF for the shape reader.
            at = static_cast<std::size_t>(std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(), heading) -
                                          lines.begin());
            const auto traps = std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(),
                                         "{\\b\\fs24 Traps \\par }");
            std::string map;
            for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(at); line != traps; ++line) map += *line + "\r\n";
            at = static_cast<std::size_t>(traps - lines.begin());
            const auto& geometry = level["map"];
            const int cell = geometry["cell_size"].GetInt();
            const int offset = geometry["offset"].GetInt();
            std::vector<std::string> boxes;
            MapGeometry mapGeometry;
            mapGeometry.CellSize = static_cast<std::int16_t>(cell);
            mapGeometry.MapOffset = static_cast<std::int16_t>(offset);
            // The document draws the large map lower than its grid lies.
            for (const test::MapItem& item : test::ReadMap(map, 28, DocumentMapDrop(mapGeometry))) {
                if (item.type != test::MapItem::Type::Rectangle || !item.text.starts_with(' ')) continue;
                // top, left, bottom, right in map units: back to cells.
                boxes.push_back(item.text.substr(1) + ": " + std::to_string((item.a - offset) / cell) + "," +
                                std::to_string((item.b - offset) / cell) + " " +
                                std::to_string((item.c - item.a) / cell) + "x" + std::to_string((item.d - item.b) / cell));
            }
            std::vector<std::string> rooms;
            for (const auto& room : level["rooms"].GetArray()) {
                rooms.push_back(std::to_string(room["number"].GetInt()) + ": " + std::to_string(room["row"].GetInt()) +
                                "," + std::to_string(room["column"].GetInt()) + " " +
                                std::to_string(room["height"].GetInt()) + "x" + std::to_string(room["width"].GetInt()));
            }
            EXPECT_EQ(boxes, rooms);

            // The trap list: "a. Name (Where)" entries, two to a paragraph.
            std::vector<std::string> listed;
            // The label is a single letter or digit, and the name is matched lazily up to the last
            // " (Room|Hall|Door)". Traps whose location is Any are not matched. Only the blocks
            // before the first table or room heading are scanned.
            const std::regex trapEntry(R"(([a-zA-Z0-9])\. (.+?) \((Room|Hall|Door)\))");
            for (const auto& block : blocks) {
                if (block.table || block.text.rfind("Room # ", 0) == 0) break;
                for (std::sregex_iterator m(block.text.begin(), block.text.end(), trapEntry), end; m != end; ++m) {
                    listed.push_back((*m)[1].str() + ". " + (*m)[2].str() + " (" + (*m)[3].str() + ")");
                }
            }
            // Both lists are sorted, so the comparison does not depend on the order of the
            // paragraphs.
            std::sort(listed.begin(), listed.end());
            std::vector<std::string> placed;
            for (const auto& trap : level["traps"].GetArray()) {
                placed.push_back(std::string(trap["label"].GetString()) + ". " + trap["name"].GetString() + " (" +
                                 trap["where"].GetString() + ")");
            }
            std::sort(placed.begin(), placed.end());
            EXPECT_EQ(listed, placed);

            // Each room's encounter table and hoard, in room order.
            std::size_t entry = 0;
            // A room's section runs from its heading to the next room heading. Within it, the last
            // table gives the encounter rows, and the paragraph after "Treasure:" is the hoard,
            // followed by the container sentence.
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                if (blocks[b].table || blocks[b].text.rfind("Room # ", 0) != 0) continue;
                ASSERT_LT(entry, level["room_key"].Size());
                const auto& key = level["room_key"][static_cast<rapidjson::SizeType>(entry++)];
                std::size_t next = b + 1;
                while (next < blocks.size() && (blocks[next].table || blocks[next].text.rfind("Room # ", 0) != 0)) ++next;
                std::vector<std::vector<std::string>> rows;
                std::string hoard, container;
                for (std::size_t k = b + 1; k < next; ++k) {
                    if (blocks[k].table) rows = blocks[k].rows;
                    if (!blocks[k].table && blocks[k].text == "Treasure:" && k + 1 < next) {
                        hoard = blocks[k + 1].text;
                        if (k + 2 < next) container = blocks[k + 2].text;
                    }
                }
                const auto& encounter = key["encounter"];
                // A header row plus one row per monster. A room without an encounter has no table
                // at all.
                ASSERT_EQ(rows.size(), encounter.Size() == 0 ? 0 : encounter.Size() + 1);
                for (rapidjson::SizeType r = 0; r < encounter.Size(); ++r) {
                    const auto& monster = encounter[r];
                    const std::vector<std::string>& cells = rows[r + 1];
                    ASSERT_EQ(cells.size(), 10u);
                    std::string treasure = monster["treasure"].GetString();
                    if (monster["in_lair"].GetBool()) treasure += " In Lair";
                    // The ten columns in the document's order. The treasure cell adds " In Lair"
                    // when the JSON marks the monster as in its lair.
                    const std::vector<std::string> expected = {
                        monster["monster"].GetString(), monster["xp"].GetString(), std::string(treasure),
                        monster["ac"].GetString(),      monster["attacks"].GetString(), monster["move"].GetString(),
                        monster["damage"].GetString(),  monster["thac0"].GetString(), monster["hit_dice"].GetString(),
                        std::to_string(monster["hit_points"].GetInt())};
                    for (std::size_t c = 0; c < 10; ++c) {
                        // Readers may glue a line break away: compare without spaces.
                        const auto bare = [](std::string text) {
                            text.erase(std::remove_if(text.begin(), text.end(), ::isspace), text.end());
                            return text;
                        };
                        EXPECT_EQ(bare(cells[c]), bare(expected[c])) << "column " << c + 1;
                    }
                }
                if (key["treasure"].IsNull()) {
                    EXPECT_EQ(hoard, "");
                } else {
                    const auto& treasure = key["treasure"];
                    const std::string listed = HoardText(treasure);
                    // A hoard with no listed entries has no list paragraph. Its container sentence
                    // is then the first paragraph after "Treasure:".
                    if (!listed.empty()) {
                        EXPECT_EQ(Squeezed(hoard), Squeezed(listed));
                    }
                    if (!treasure["container_sentence"].IsNull()) {
                        EXPECT_EQ(Squeezed(listed.empty() ? hoard : container),
                                  treasure["container_sentence"].GetString());
                    }
                }
            }
            // Every room key entry must be matched by a room heading, with none left over.
            EXPECT_EQ(entry, level["room_key"].Size());
        }
    }
}

}  // namespace
}  // namespace mirvex
