// Ready-to-run dungeons from the shipped reference data, read back from their
// JSON as a game master preparing tonight's session would check them: a level
// of 12 rooms, three desert levels of 30 and ten levels of 60 with monster
// levels 1 to 10, three seeds each. What the key says of a room must be what
// its map shows (the exits are worked out here again from the map's doors and
// cells), the monsters must suit the room and the depth, the text must not
// repeat itself, and the treasure must be something to hand out. The files
// also validate against the schema (python3-jsonschema), and the same seed
// makes the same bytes again.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using Json = rapidjson::Value;

const std::string kSchema = std::string(MIRVEX_SOURCE_DIR) + "/docs/dungeon.schema.json";
const std::string kValidator = std::string(MIRVEX_SOURCE_DIR) + "/tests/support/validate-json.py";

struct Dungeon {
    std::string name;
    std::string arguments;
    int levels;
};

const std::vector<Dungeon>& Dungeons() {
    static const std::vector<Dungeon> dungeons = {
        {"starter", "--levels 1 --max-rooms 12 --from-level 1 --to-level 3", 1},
        {"desert", "--levels 3 --max-rooms 30 --terrain Desert --from-level 1 --to-level 6", 3},
        {"deep", "--levels 10 --max-rooms 60 --from-level 1 --to-level 10", 10},
    };
    return dungeons;
}

std::string Text(const Json& value) { return value.IsString() ? value.GetString() : std::string(); }

// The leading whole number of a hit dice text ("4+1" is 4); nullopt for the words.
std::optional<int> HitDice(const std::string& text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    return std::stoi(text);
}

// Words a room's text may not use: the map decides the doors, and every room
// is a rectangle. (A door as a thing, "a cupboard door", is no claim.)
const std::regex kClaims(
    R"(\b(the doors?|doorways?|door ?frames?|far door|entrances?|thresholds?|lintels?|circular|oval|octagonal|hexagonal|triangular|l-shaped|cross-shaped|lopsided|irregular in shape|alcoves?|apses?|round (room|chamber)|curved walls?)\b)",
    std::regex::icase);

class ReadyToRun : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ReadyToRun, TheKeyIsTrueToItsMapAndReadyToRun) {
    const Dungeon& dungeon = Dungeons()[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const int seed = std::get<1>(GetParam());
    test::TempDir dir;
    const std::string json = dir.File("dungeon.json");
    const std::string rtf = dir.File("dungeon.rtf");
    const std::string command = Quote(MIRVEX_CLI_PATH) + " --ready-to-run --all-monsters --no-grid --seed " +
                                std::to_string(seed) + " " + dungeon.arguments;
    const auto run = test::RunCommand(command + " -o " + Quote(rtf) + " --json " + Quote(json));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto valid = test::RunCommand("python3 " + Quote(kValidator) + " " + Quote(kSchema) + " " + Quote(json));
    EXPECT_EQ(valid.exitCode, 0) << valid.output;

    rapidjson::Document document;
    document.Parse(test::ReadFile(json).c_str());
    ASSERT_FALSE(document.HasParseError());
    ASSERT_TRUE(document["answers"]["ready_to_run"].GetBool());
    const Json& levels = document["levels"];
    ASSERT_EQ(static_cast<int>(levels.Size()), dungeon.levels);

    // Creatures that only swim: their move is nothing but swimming.
    std::set<std::string> swimmers;
    for (const Json& monster : document["appendices"]["monsters"].GetArray()) {
        const std::string move = Text(monster["move"]);
        if (move.rfind("swim", 0) == 0 && move.find(',') == std::string::npos) swimmers.insert(Text(monster["creature"]));
    }

    int rooms = 0, occupied = 0, encounters = 0, oneKind = 0;
    std::map<std::string, int> sentencesInDungeon;
    std::map<int, std::pair<double, int>> hitDiceByLevel;  // sum, count
    for (const Json& level : levels.GetArray()) {
        const int number = level["number"].GetInt();
        SCOPED_TRACE("level " + std::to_string(number));
        const Json& summary = level["summary"];
        ASSERT_TRUE(summary.IsObject());
        const Json& wandering = summary["wandering"];
        const int die = Text(wandering["die"]) == "d8" ? 8 : 6;
        ASSERT_GT(wandering["rolls"].Size(), 0u) << "every level has a wandering monster table";
        EXPECT_EQ(wandering["rolls"][wandering["rolls"].Size() - 1]["to"].GetInt(), die) << "the table covers the die";

        // Up and down stairs in different rooms, none down on the last level.
        ASSERT_TRUE(level["stairs"].IsObject());
        EXPECT_EQ(Text(level["stairs"]["direction"]), "up");
        EXPECT_EQ(level["stairs"]["room"].GetInt(), 1);
        if (number == dungeon.levels) {
            EXPECT_TRUE(level["stairs_down"].IsNull());
        } else {
            ASSERT_TRUE(level["stairs_down"].IsObject());
            EXPECT_EQ(Text(level["stairs_down"]["direction"]), "down");
            EXPECT_NE(level["stairs_down"]["room"].GetInt(), 1);
        }
        bool drawnDown = false;
        for (const Json& shape : level["drawing"].GetArray()) drawnDown = drawnDown || Text(shape["part"]) == "stairs down";
        EXPECT_EQ(drawnDown, !level["stairs_down"].IsNull()) << "the stairs down are drawn, in their own way";

        // The map's cells and doors, to work the exits out again.
        const int size = level["map"]["grid_size"].GetInt();
        std::vector<std::string> kind(static_cast<std::size_t>((size + 2) * (size + 2)), "");
        std::vector<int> roomOf(kind.size(), 0);
        const auto at = [&](int row, int column) { return static_cast<std::size_t>(row * (size + 2) + column); };
        for (const Json& run : level["cells"].GetArray()) {
            for (int column = run["from_column"].GetInt(); column <= run["to_column"].GetInt(); ++column) {
                kind[at(run["row"].GetInt(), column)] = Text(run["kind"]);
                roomOf[at(run["row"].GetInt(), column)] = run["room"].IsInt() ? run["room"].GetInt() : 0;
            }
        }
        std::map<std::tuple<int, int, std::string>, std::string> doors;  // row, column, side -> kind
        for (const Json& door : level["doors"].GetArray()) {
            const std::string doorKind = Text(door["kind"]);
            if (doorKind == "wall piece") continue;
            std::string& known = doors[{door["row"].GetInt(), door["column"].GetInt(), Text(door["side"])}];
            if (known != "door") known = doorKind;
        }

        std::set<std::string> sentencesOnLevel;
        const Json& key = level["room_key"];
        ASSERT_EQ(key.Size(), level["rooms"].Size());
        for (const Json& room : level["rooms"].GetArray()) {
            const int n = room["number"].GetInt();
            SCOPED_TRACE("room " + std::to_string(n));
            EXPECT_TRUE(room["reachable"].GetBool()) << "every room can be reached";
            const Json& entry = key[static_cast<rapidjson::SizeType>(n - 1)];
            ASSERT_TRUE(entry["complete"].GetBool());
            ++rooms;

            // The exits the map draws: a door or an opening on the room's outline
            // with something on the far side.
            const int top = room["row"].GetInt(), left = room["column"].GetInt();
            const int bottom = top + room["height"].GetInt() - 1, right = left + room["width"].GetInt() - 1;
            std::multiset<std::tuple<std::string, std::string, int, int>> mapExits;
            const auto consider = [&](const std::string& side, int row, int column, int outRow, int outColumn,
                                      int edgeRow, int edgeColumn, const std::string& edgeSide) {
                const auto door = doors.find({edgeRow, edgeColumn, edgeSide});
                if (door == doors.end() || kind[at(outRow, outColumn)].empty()) return;
                mapExits.insert({side, door->second, row, column});
            };
            for (int column = left; column <= right; ++column) {
                consider("north", top, column, top - 1, column, top, column, "north");
                consider("south", bottom, column, bottom + 1, column, bottom + 1, column, "north");
            }
            for (int row = top; row <= bottom; ++row) {
                consider("west", row, left, row, left - 1, row, left, "west");
                consider("east", row, right, row, right + 1, row, right + 1, "west");
            }
            std::multiset<std::tuple<std::string, std::string, int, int>> keyExits;
            for (const Json& exit : entry["exits"].GetArray()) {
                keyExits.insert({Text(exit["side"]), Text(exit["kind"]), exit["row"].GetInt(), exit["column"].GetInt()});
                // Straight into a room, the key names that room; into a hall, it says so.
                const int row = exit["row"].GetInt(), column = exit["column"].GetInt();
                const std::string side = Text(exit["side"]);
                const int outRow = row + (side == "north" ? -1 : side == "south" ? 1 : 0);
                const int outColumn = column + (side == "west" ? -1 : side == "east" ? 1 : 0);
                const bool hall = kind[at(outRow, outColumn)] != "room";
                EXPECT_EQ(exit["hall"].GetBool(), hall);
                if (!hall) EXPECT_EQ(exit["to"].GetInt(), roomOf[at(outRow, outColumn)]);
                EXPECT_NE(Text(entry["facts"]).find(Text(exit["text"])), std::string::npos) << "the facts line lists it";
            }
            EXPECT_EQ(keyExits, mapExits) << "the key's exits are the map's";
            EXPECT_FALSE(mapExits.empty()) << "a room joined to the rest has a way in";
            EXPECT_EQ(entry["size_feet"]["west_east"].GetInt(), room["width"].GetInt() * summary["feet_per_square"].GetInt());
            EXPECT_EQ(entry["size_feet"]["north_south"].GetInt(), room["height"].GetInt() * summary["feet_per_square"].GetInt());

            // No text claims a door, doorway or shape the map may not have.
            std::vector<std::string> texts = {Text(entry["description"]), Text(entry["occupants"]), Text(entry["special"])};
            for (const auto* list : {&entry["features"], &entry["items"], &entry["trap_notes"], &entry["notes"]}) {
                for (const Json& text : list->GetArray()) texts.push_back(Text(text));
            }
            for (const std::string& text : texts) {
                EXPECT_FALSE(std::regex_search(text, kClaims)) << text;
            }
            for (const Json& feature : entry["features"].GetArray()) {
                EXPECT_TRUE(sentencesOnLevel.insert(Text(feature)).second) << "twice on a level: " << Text(feature);
                ++sentencesInDungeon[Text(feature)];
            }

            // Monsters: one kind to a group, in water if they only swim, and
            // deeper down, stronger.
            const Json& rows = entry["encounter"];
            if (rows.Size() > 0) {
                ++occupied;
                ++encounters;
                std::set<std::string> kinds;
                for (const Json& row : rows.GetArray()) {
                    kinds.insert(Text(row["monster"]));
                    if (swimmers.count(Text(row["monster"])) != 0) {
                        EXPECT_TRUE(entry["water"].GetBool()) << Text(row["monster"]) << " only swims";
                        EXPECT_NE(Text(entry["occupants"]).find("water"), std::string::npos) << Text(entry["occupants"]);
                    }
                    if (const auto hd = HitDice(Text(row["hit_dice"]))) {
                        hitDiceByLevel[number].first += *hd;
                        ++hitDiceByLevel[number].second;
                    }
                }
                if (kinds.size() == 1) ++oneKind;
            }

            // Treasure to hand out: bonuses +1 to +3, curses named, nothing twice.
            if (entry["hoard"].IsObject()) {
                // A hook's lock needs something that shuts.
                if (entry["hoard"]["locked"].GetBool()) EXPECT_TRUE(entry["hoard"]["container"].IsString());
                std::set<std::string> lines;
                for (const Json& line : entry["hoard"]["lines"].GetArray()) {
                    const std::string text = Text(line["text"]);
                    EXPECT_TRUE(lines.insert(Text(line["name"]) + "|" + std::to_string(line["value_each_gp"].GetDouble())).second)
                        << "a line twice: " << text;
                    if (line["bonus"].IsInt()) {
                        const int bonus = line["bonus"].GetInt();
                        EXPECT_NE(bonus, 0) << text;
                        EXPECT_LE(bonus, 3) << text;
                        EXPECT_EQ(bonus < 0, line["cursed"].GetBool()) << text;
                    }
                    if (line["cursed"].GetBool()) EXPECT_NE(text.find("cursed"), std::string::npos) << text;
                    EXPECT_EQ(text.find("(0)"), std::string::npos) << text;
                    EXPECT_EQ(text.find("+0"), std::string::npos) << text;
                }
            }
        }
    }
    const double share = static_cast<double>(occupied) / rooms;
    EXPECT_GE(share, 0.25) << occupied << " of " << rooms << " rooms hold monsters";
    EXPECT_LE(share, 0.45) << occupied << " of " << rooms << " rooms hold monsters";
    EXPECT_GE(oneKind * 10, encounters * 9) << oneKind << " of " << encounters << " encounters are of one kind";
    for (const auto& [sentence, count] : sentencesInDungeon) EXPECT_LE(count, 5) << sentence;
    if (dungeon.levels == 10) {
        const auto mean = [&](int level) { return hitDiceByLevel[level].first / std::max(1, hitDiceByLevel[level].second); };
        EXPECT_GE(mean(10), mean(1) + 3) << "level 1: " << mean(1) << ", level 10: " << mean(10);
    }

    // The same seed and answers make the same bytes.
    const std::string again = dir.File("again.json");
    const std::string againRtf = dir.File("again.rtf");
    ASSERT_EQ(test::RunCommand(command + " -o " + Quote(againRtf) + " --json " + Quote(again)).exitCode, 0);
    EXPECT_TRUE(test::ReadFile(again) == test::ReadFile(json));
    EXPECT_TRUE(test::ReadFile(againRtf) == test::ReadFile(rtf));
}

// The HTML page and the Markdown notes print the same key: each level's
// overview before its rooms, and each room's facts line (size, exits, stairs).
TEST(ReadyToRunOutputs, TheHtmlPageAndTheMarkdownNotesCarryTheOverviewAndTheFacts) {
    test::TempDir dir;
    const auto run = test::RunCommand(Quote(MIRVEX_CLI_PATH) +
                                      " --ready-to-run --all-monsters --seed 7 --levels 2 --max-rooms 12 --json " +
                                      Quote(dir.File("d.json")) + " --html " + Quote(dir.File("d.html")) +
                                      " --markdown " + Quote(dir.File("notes")) + " --dungeon Deep");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    rapidjson::Document document;
    document.Parse(test::ReadFile(dir.File("d.json")).c_str());
    const std::string html = test::ReadFile(dir.File("d.html"));
    for (const Json& level : document["levels"].GetArray()) {
        const std::string number = std::to_string(level["number"].GetInt());
        const std::string notes = test::ReadFile(dir.File("notes/deep-level-0" + number + ".md"));
        const std::string overview = "Level " + number + " at a glance";
        EXPECT_NE(html.find(overview), std::string::npos);
        EXPECT_NE(notes.find(overview), std::string::npos);
        for (const Json& entry : level["room_key"].GetArray()) {
            const std::string facts = Text(entry["facts"]);
            EXPECT_NE(html.find(facts), std::string::npos) << facts;
            EXPECT_NE(notes.find(facts), std::string::npos) << facts;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeDungeonsThreeSeeds, ReadyToRun,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(11, 12, 13)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return Dungeons()[static_cast<std::size_t>(std::get<0>(info.param))].name + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace mirvex
