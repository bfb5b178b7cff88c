/*
 * Runs Generator over the starter reference data and checks what it hands on. The checks cover the
 * RTF document's title block, headings, page breaks and maps, and the refusal of bad answers and
 * faulty data before any listener commits or any file exists. They also cover equal bytes for
 * equal seeds and the Level model every listener receives. Small DungeonListener structs record
 * what AddLevel passes, and DungeonListeners fans one run out to a DocumentWriter and such a
 * recorder, so a document and its model come from the same run. The last tests compare the classic
 * room key with the ready-to-run key and show the latter refused when its table is gone.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "base/Error.h"
#include "base/RandomSource.h"
#include "generator/DocumentWriter.h"
#include "generator/Generator.h"
#include "generator/OptionReading.h"
#include "layout/MapShapes.h"
#include "support/BuiltDatabases.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

// The number of rooms of every level handed on.
struct RoomCounts : DungeonListener {
    // Sizes are pushed in the order the levels are heard, so index 0 is level 1.
    void AddLevel(const Level& level) override { rooms.push_back(level.Rooms.size()); }
    std::vector<std::size_t> rooms;
};

// One random source serves each Generate call within a test, so a second call continues its
// sequence rather than repeating it.
class GeneratorTest : public ::testing::Test {
protected:
    // Each call overwrites dungeon.rtf, checks that its braces balance and returns its text lines.
    std::vector<std::string> Generate(const GenerationOptions& options) {
        Generator generator(random, test::Starter().Data, test::Starter().Queries);
        generator.Generate(options, dir.File("dungeon.rtf"));
        raw = test::ReadFile(dir.File("dungeon.rtf"));
        EXPECT_TRUE(test::BracesBalanced(raw));
        return test::TextLines(raw);
    }
    // Keeps level headings and any line naming an appendix. With the players' grid on, each level
    // heading appears twice: once over the map and once over the grid page.
    static std::vector<std::string> Headings(const std::vector<std::string>& lines) {
        std::vector<std::string> headings;
        for (const std::string& line : lines) {
            if (line.rfind("{\\b\\fs24 Level", 0) == 0 || line.find("Appendix") != std::string::npos) {
                headings.push_back(line);
            }
        }
        return headings;
    }
    SeededRandomSource random{7};
    test::TempDir dir;
    std::string raw;
};

TEST_F(GeneratorTest, NoTitleTextsMeansTheDocumentStartsWithLevelOne) {
    // Default options with no title texts; the grid is off, so the first level's map page opens
    // the document.
    GenerationOptions options;
    options.AdventurersGrid = false;
    const auto lines = Generate(options);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "{\\b\\fs24 Level 1 \\par }");
}

TEST_F(GeneratorTest, TitleBlockForEachTextPresent) {
    GenerationOptions options;
    options.DMName = "Ann";
    // Zero levels, so only the title block and the two appendices remain.
    options.Levels = "0";
    const auto onlyDm = Generate(options);
    // Four empty paragraphs, the centred name line, a page break, then each appendix behind its
    // own page break.
    const std::vector<std::string> expected = {
        "{\\par }", "{\\par }", "{\\par }", "{\\par }",
        "\\pard \\qc\\widctlpar\\adjustright {\\b\\fs32 A creation of: Ann \\par }\\pard \\widctlpar\\adjustright ",
        "{\\page \\par }",
        "{\\b\\fs28 Appendix 1: Monsters \\par }",
        "{\\page \\par }",
        "{\\b\\fs28 Appendix 2: Traps \\par }",
    };
    EXPECT_EQ(onlyDm, expected);

    // The braces in the dungeon's name come out escaped, and an adventure text of a single space
    // still gets its own title line.
    options.Dungeon = "{The Pit}";
    options.Adventure = " ";
    const auto all = Generate(options);
    ASSERT_GE(all.size(), 20u);
    // With all three texts present, nine empty paragraphs come before the first title line.
    EXPECT_EQ(std::count(all.begin(), all.begin() + 9, "{\\par }"), 9);
    EXPECT_EQ(all[9], "\\pard \\qc\\widctlpar\\adjustright {\\b\\fs48 \\{The Pit\\} \\par }\\pard \\widctlpar\\adjustright ");
    EXPECT_EQ(all[13], "\\pard \\qc\\widctlpar\\adjustright {\\b\\fs40   \\par }\\pard \\widctlpar\\adjustright ")
        << "a text of spaces counts as present";
    // The name line keeps its place as the last title, still followed by the page break.
    EXPECT_EQ(all[18], onlyDm[4]);
    EXPECT_EQ(all[19], "{\\page \\par }");
}

TEST_F(GeneratorTest, LevelsAndTheirPageBreaks) {
    for (const bool grid : {false, true}) {
        GenerationOptions options;
        options.Levels = "3";
        options.AdventurersGrid = grid;
        const auto lines = Generate(options);
        const auto headings = Headings(lines);
        std::vector<std::string> expected;
        for (int level = 1; level <= 3; ++level) {
            expected.push_back("{\\b\\fs24 Level " + std::to_string(level) + " \\par }");
            if (grid) expected.push_back(expected.back());
        }
        expected.push_back("{\\b\\fs28 Appendix 1: Monsters \\par }");
        expected.push_back("{\\b\\fs28 Appendix 2: Traps \\par }");
        // With the grid, each heading repeats right after itself in this list, since the grid page
        // is headed like the level.
        EXPECT_EQ(headings, expected);
        // Per level: after the trap list, after the grid page (when wanted), at the level's end;
        // then the one between the appendices.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "{\\page \\par }"), 3 * (grid ? 3 : 2) + 1);
    }
}

TEST_F(GeneratorTest, LevelTextsAreReadAsTheWholeNumberTheyHold) {
    // Leading zeros and padding spaces are ignored: "07" is 7 and " 3 " is 3.
    const std::pair<const char*, int> cases[] = {{"2", 2}, {"0", 0}, {"07", 7}, {" 3 ", 3}, {"100", 100}};
    for (const auto& [text, levels] : cases) {
        GenerationOptions options;
        options.Levels = text;
        EXPECT_EQ(LevelCount(options), levels) << text;
    }
}

// Each pair has at least one bad answer: rooms "abc", "4", "" or "251", or levels "101", "2.5",
// "3abc" or "". The message must name whichever field is at fault.
TEST_F(GeneratorTest, BadAnswersAreRefusedBeforeAnyFileExists) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "30"}, {"4", "1"}, {"", "1"}, {"251", "1"}, {"30", "101"}, {"30", "2.5"}, {"30", "3abc"}, {"30", ""},
    };
    for (const auto& [maxRooms, levels] : cases) {
        GenerationOptions options;
        options.MaxRooms = maxRooms;
        options.Levels = levels;
        Generator generator(random, test::Starter().Data, test::Starter().Queries);
        try {
            generator.Generate(options, dir.File("bad.rtf"));
            FAIL() << maxRooms << " " << levels;
        } catch (const MirvexError& error) {
            const bool namesField = error.Description().find("Max # Rooms/Level (Min=5)") != std::string::npos ||
                                    error.Description().find("Levels in Dungeon") != std::string::npos;
            EXPECT_TRUE(namesField) << error.Description();
        }
        // Checked whether the refusal happened or not, so even a run that wrongly went on is seen
        // to leave no file.
        EXPECT_FALSE(std::filesystem::exists(dir.File("bad.rtf")));
    }
}

// What a listener heard of a run.
struct Calls : DungeonListener {
    // Level numbers and the commit are recorded, to show that a faulty run reaches neither.
    void AddLevel(const Level& level) override { levels.push_back(level.Number); }
    void Commit() override { committed = true; }
    std::vector<std::int32_t> levels;
    bool committed = false;
};

// A fault of the reference data met while stocking a level ends the run: no
// listener commits (so no file is written), and the message says where the
// run was, what is wrong and how to find every such fault.
TEST_F(GeneratorTest, AFaultOfTheDataEndsTheRunBeforeAnyOutputIsCommitted) {
    // Two copies of the starter data, each with one fault: a description template naming a list
    // that does not exist, and an empty Quillbook table.
    ReferenceData unknownList = test::Starter().Data;
    unknownList.DescTemplates = {"A <Nowhere> room."};
    ReferenceData noContributions = test::Starter().Data;
    noContributions.QuillbookEntries.clear();
    // Each message names the level and the place within it, quotes the faulty text or table, and
    // ends by pointing to the database check.
    const std::pair<const ReferenceData*, const char*> cases[] = {
        {&unknownList,
         "Level 1, room 1: The room description (table RoomDescriptions) \"A <Nowhere> room.\" "
         "cannot "
         "be expanded: table Lists has no word list named \"Nowhere\". Mend the reference "
         "database; "
         "mirvex-cli --check-database lists every fault it finds in it."},
        {&noContributions,
         "Level 1, the contributed descriptions: Table Quillbook is empty; every level prints at "
         "least one contributed description. Mend the reference database; mirvex-cli "
         "--check-database lists every fault it finds in it."},
    };
    for (const auto& [data, message] : cases) {
        GenerationOptions options;
        options.Levels = "2";
        Generator generator(random, *data, test::Starter().Queries);
        Calls calls;
        try {
            // The listener form of Generate lets the test see that no level was handed on before
            // the fault ended the run.
            generator.Generate(options, calls);
            ADD_FAILURE() << message;
        } catch (const MirvexError& error) {
            EXPECT_EQ(error.Description(), message);
        }
        EXPECT_TRUE(calls.levels.empty());
        EXPECT_FALSE(calls.committed);
        // The file form of Generate meets the same fault and must leave no file behind.
        EXPECT_THROW(generator.Generate(options, dir.File("faulty.rtf")), MirvexError);
        EXPECT_FALSE(std::filesystem::exists(dir.File("faulty.rtf")));
    }
}

// Two generators with separate sources started alike must write identical bytes. The fixture's own
// source is not used here.
TEST_F(GeneratorTest, SameSeedSameBytes) {
    GenerationOptions options;
    options.Levels = "2";
    SeededRandomSource first(99), second(99);
    Generator a(first, test::Starter().Data, test::Starter().Queries);
    Generator b(second, test::Starter().Data, test::Starter().Queries);
    a.Generate(options, dir.File("a.rtf"));
    b.Generate(options, dir.File("b.rtf"));
    EXPECT_EQ(test::ReadFile(dir.File("a.rtf")), test::ReadFile(dir.File("b.rtf")));
}

// Each level's map lies between its heading and its "Traps" heading: the grid
// first, then room 1, its stairs, and the other rooms in number order; the
// players' page holds the same grid and nothing else.
TEST_F(GeneratorTest, EveryLevelDrawsItsMapAndThePlayersGridItsEmptyCopy) {
    using test::MapItem;
    // The cases give, for each room limit, the expected count of grid lines, the font size of the
    // room numbers, the count of stair rungs, and the first grid line.
    struct Case {
        const char* maxRooms;
        std::size_t gridLines;
        std::int32_t fontSize;
        std::size_t rungs;
        MapItem firstLine;
    };
    // The room limits 30 and 31 give different grids: more grid lines, a smaller room-number font,
    // fewer rungs and a first line at -4 for 31. MapGeometry::ForMaxRooms chooses the grid from
    // the room limit.
    const Case cases[] = {
        {"30", 122, 16, 7, test::Line(6, 6, 6, 366, cRTFFile::kLightGrey)},
        {"31", 182, 10, 5, test::Line(-4, -4, -4, 356, cRTFFile::kLightGrey)},
    };
    for (const Case& c : cases) {
        GenerationOptions options;
        options.Levels = "2";
        options.MaxRooms = c.maxRooms;
        Generator generator(random, test::Starter().Data, test::Starter().Queries);
        // The document and the room counter hear the same run, so the rooms numbered on the map
        // can be matched with the rooms the level holds.
        DocumentWriter document(dir.File("maps.rtf"));
        RoomCounts counts;
        DungeonListeners listeners;
        listeners.Add(document);
        listeners.Add(counts);
        generator.Generate(options, listeners);
        const std::vector<std::string> lines =
            test::SplitLines(test::ReadFile(dir.File("maps.rtf")));
        // Joins the lines back with CRLF and reads the shapes between two lines as map items,
        // taking off the drop the document applies for this room limit's geometry.
        const auto fragment = [&](std::size_t from, std::size_t to) {
            std::string text;
            for (std::size_t i = from; i < to; ++i) text += lines[i] + "\r\n";
            return test::ReadMap(text, 28, DocumentMapDrop(MapGeometry::ForMaxRooms(std::stod(c.maxRooms))));
        };
        // Gives the index of the first matching line at or after from, or lines.size() when there
        // is none.
        const auto next = [&](std::size_t from, const std::string& line) {
            return static_cast<std::size_t>(
                std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line) -
                lines.begin());
        };
        // Each level's search starts past the previous players' grid, so level 2's heading is not
        // found among level 1's lines.
        std::size_t at = 0;
        for (int level = 1; level <= 2; ++level) {
            const std::string heading = "{\\b\\fs24 Level " + std::to_string(level) + " \\par }";
            const std::size_t mapStart = next(at, heading);
            const std::size_t traps = next(mapStart, "{\\b\\fs24 Traps \\par }");
            // The heading repeats after the Traps heading to open the players' page, which ends at
            // the next page break.
            const std::size_t gridHeading = next(traps, heading);
            const std::size_t gridEnd = next(gridHeading, "{\\page \\par }");
            // Any line not found gives lines.size(), so this one check covers all four searches.
            ASSERT_LT(gridEnd, lines.size()) << c.maxRooms << " level " << level;
            at = gridEnd;

            const std::vector<MapItem> map = fragment(mapStart, traps);
            const std::vector<MapItem> players = fragment(gridHeading, gridEnd);
            ASSERT_EQ(players.size(), c.gridLines);
            // The map must hold the grid, room 1, the rungs and two more stair lines, and still
            // more after them.
            ASSERT_GT(map.size(), c.gridLines + 1 + c.rungs + 2);
            EXPECT_EQ(players.front(), c.firstLine);
            // The players' page must be exactly the map's first items, the grid, with nothing
            // added.
            EXPECT_TRUE(std::equal(players.begin(), players.end(), map.begin())) << "the same grid";

            // Room 1 comes right after the grid, labelled with a leading space.
            const MapItem& roomOne = map[c.gridLines];
            EXPECT_EQ(roomOne.type, MapItem::Type::Rectangle);
            EXPECT_EQ(roomOne.text, " 1");
            EXPECT_EQ(roomOne.fontSize, c.fontSize);
            // The rungs plus two more lines follow room 1, all drawn in black.
            for (std::size_t k = 1; k <= c.rungs + 2; ++k) {
                const MapItem& stairs = map[c.gridLines + k];
                EXPECT_EQ(stairs.type, MapItem::Type::Line);
                EXPECT_EQ(stairs.color, cRTFFile::kBlack);
            }
            std::vector<std::string> numbers;
            for (const MapItem& item : map) {
                // Room numbers follow a space; trap letters stand alone.
                if (item.type == MapItem::Type::Rectangle && item.text.starts_with(' '))
                    numbers.push_back(item.text);
            }
            // Rooms are numbered 1 to n without gaps, with at least 5 and at most RoomLimit of
            // them.
            ASSERT_GE(numbers.size(), 5u);
            ASSERT_LE(numbers.size(), static_cast<std::size_t>(RoomLimit(options)));
            for (std::size_t n = 0; n < numbers.size(); ++n)
                EXPECT_EQ(numbers[n], " " + std::to_string(n + 1));
            // The run has already finished, so both levels' counts are present on each pass.
            ASSERT_EQ(counts.rooms.size(), 2u);
            EXPECT_EQ(counts.rooms[static_cast<std::size_t>(level - 1)], numbers.size());
        }
    }
}

TEST_F(GeneratorTest, TheLargestRoomLimitFinishesEveryLevel) {
    GenerationOptions options;
    options.Levels = "4";
    options.MaxRooms = "250";
    // The grid is off, so every line counted belongs to a level's map.
    options.AdventurersGrid = false;
    Generator generator(random, test::Starter().Data, test::Starter().Queries);
    DocumentWriter document(dir.File("crowded.rtf"));
    RoomCounts counts;
    DungeonListeners listeners;
    listeners.Add(document);
    listeners.Add(counts);
    generator.Generate(options, listeners);
    const std::string rtf = test::ReadFile(dir.File("crowded.rtf"));
    EXPECT_TRUE(test::BracesBalanced(rtf));
    ASSERT_EQ(counts.rooms.size(), 4u);
    for (const std::size_t rooms : counts.rooms) {
        // Each of the four levels keeps from 5 to 249 rooms at this limit.
        EXPECT_GE(rooms, 5u);
        EXPECT_LE(rooms, 249u);
    }
    // 182 is the grid's line count for room limits above 30, as the case for 31 above shows, so
    // four levels need at least four grids' worth of lines.
    EXPECT_GE(test::LineShapeCount(rtf), 4u * 182u) << "a grid on every level";
}

}  // namespace
}  // namespace mirvex

namespace mirvex {
namespace {

// Keeps a copy of every level handed on.
struct LevelCopies : DungeonListener {
    // Each Level is copied by value, so it outlives the run that made it.
    void AddLevel(const Level& level) override { levels.push_back(level); }
    std::vector<Level> levels;
};

// The drawing the level model records, replayed through the document's shape
// calls, is the map of the document line for line (and the document's bytes are
// pinned by the checksum test, so the model holds the map as it always was).
TEST(LevelModel, TheRecordedDrawingReplaysAsTheDocumentsMap) {
    // Three room limits and two seeds cover both grids the maps use; the seed comes through the
    // options while the source always starts at 0.
    for (const char* maxRooms : {"30", "60", "250"}) {
        for (const std::uint64_t seed : {3u, 19u}) {
            test::TempDir dir;
            GenerationOptions options;
            options.Levels = "2";
            options.MaxRooms = maxRooms;
            options.Seed = seed;
            SeededRandomSource random(0);
            Generator generator(random, test::Starter().Data, test::Starter().Queries);
            DocumentWriter document(dir.File("d.rtf"));
            LevelCopies copies;
            DungeonListeners listeners;
            listeners.Add(document);
            listeners.Add(copies);
            generator.Generate(options, listeners);
            const std::vector<std::string> lines = test::SplitLines(test::ReadFile(dir.File("d.rtf")));

            ASSERT_EQ(copies.levels.size(), 2u);
            std::size_t at = 0;
            for (const Level& level : copies.levels) {
                const std::string heading = "{\\b\\fs24 Level " + std::to_string(level.Number) + " \\par }";
                // The search starts where the last level's map ended, so each level finds its own
                // heading.
                at = static_cast<std::size_t>(std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(), heading) -
                                              lines.begin());
                const auto traps = std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(),
                                             "{\\b\\fs24 Traps \\par }");
                ASSERT_NE(traps, lines.end());
                // The map lies between the heading's empty paragraph and the "Traps" heading.
                const std::vector<std::string> map(lines.begin() + static_cast<std::ptrdiff_t>(at) + 2, traps);

                // The replay writes a fresh file at the same draw scale, so its shape lines can be
                // compared with the document's byte for byte.
                cRTFFile replay;
                replay.InitClass(dir.File("replay.rtf"));
                replay.SetDrawScale(MapGeometry::DrawScale);
                // The large map is drawn lower on the page than it lies on its grid.
                const std::int32_t drop = DocumentMapDrop(level.Geometry);
                // Only a grid size of 90 is shifted down, by 10; any other geometry has no drop.
                EXPECT_EQ(drop, level.Geometry.GridSize == 90 ? 10 : 0);
                for (const MapShape& shape : level.Drawing.Shapes()) {
                    if (shape.Kind == MapShapeKind::Line) {
                        // The draw calls take the Y coordinate before X, and the drop is added to
                        // both Y values only.
                        replay.DrawLine(shape.From.Y + drop, shape.From.X, shape.To.Y + drop, shape.To.X,
                                        shape.Color);
                    } else {
                        replay.DrawRec(shape.From.Y + drop, shape.From.X, shape.To.Y + drop, shape.To.X,
                                       shape.Text, shape.FontSize, shape.Blank);
                    }
                }
                replay.CloseFile();
                const std::vector<std::string> replayed = test::SplitLines(test::ReadFile(dir.File("replay.rtf")));
                // Drops the six opening lines and the final line that the replay file puts around
                // its shapes, leaving only the shape lines.
                const std::vector<std::string> shapes(replayed.begin() + 6, replayed.end() - 1);
                EXPECT_EQ(shapes, map) << maxRooms << " rooms, seed " << seed << ", level " << level.Number;
                // The next level's search resumes at this level's Traps heading.
                at = static_cast<std::size_t>(traps - lines.begin());
            }
        }
    }
}

}  // namespace
}  // namespace mirvex

namespace mirvex {
namespace {

// What the level model says of its rooms, cells, stairs, doors and traps is
// what its drawing shows: the picture and scene writers read both.
TEST(LevelModel, RoomsCellsDoorsAndTrapsAgreeWithTheDrawing) {
    // No document is written; the levels are checked from their copies alone.
    for (const char* maxRooms : {"30", "60", "250"}) {
        GenerationOptions options;
        options.Levels = "3";
        options.MaxRooms = maxRooms;
        options.Seed = 11;
        SeededRandomSource random(0);
        Generator generator(random, test::Starter().Data, test::Starter().Queries);
        LevelCopies copies;
        generator.Generate(options, copies);
        for (const Level& level : copies.levels) {
            SCOPED_TRACE(std::string(maxRooms) + " rooms, level " + std::to_string(level.Number));
            const MapGeometry& g = level.Geometry;
            const std::vector<MapShape>& shapes = level.Drawing.Shapes();
            const auto drawn = [&](MapPart part, MapPoint from, MapPoint to) {
                return std::any_of(shapes.begin(), shapes.end(), [&](const MapShape& shape) {
                    return shape.Part == part && shape.From == from && shape.To == to;
                });
            };
            for (const LevelRoom& room : level.Rooms) {
                // A room is drawn as one rectangle from its top-left corner to the corner at its
                // row plus height and column plus width.
                EXPECT_TRUE(drawn(MapPart::Room, g.Corner(room.Row, room.Column),
                                  g.Corner(room.Row + room.Height, room.Column + room.Width)))
                    << "room " << room.Number;
                // Every cell the room covers carries its number and is not empty.
                for (std::int32_t r = room.Row; r < room.Row + room.Height; ++r) {
                    for (std::int32_t c = room.Column; c < room.Column + room.Width; ++c) {
                        ASSERT_EQ(level.Cells(r, c).Room, room.Number);
                        ASSERT_NE(level.Cells(r, c).Kind, CellKind::Nothing);
                    }
                }
            }
            // The stairs run along one row, Length cells from their first column.
            for (std::int32_t k = 0; k < level.Stairs.Length; ++k) {
                EXPECT_EQ(level.Cells(level.Stairs.Row, level.Stairs.Column + k).Kind, CellKind::Stairs);
            }
            for (const LevelDoor& door : level.Doors) {
                // A west door runs down one cell's edge, from its row to the next at the same
                // column; any other side runs along the top edge, to the next column. Doors map to
                // door lines, openings to Opening, and every other kind to a wall piece.
                const bool west = door.Side == DoorSide::West;
                const MapPoint from = g.Corner(door.Row, door.Column);
                const MapPoint to = g.Corner(west ? door.Row + 1 : door.Row, west ? door.Column : door.Column + 1);
                const MapPart part = door.Kind == DoorKind::Door      ? MapPart::DoorLine
                                     : door.Kind == DoorKind::Opening ? MapPart::Opening
                                                                      : MapPart::WallPiece;
                EXPECT_TRUE(drawn(part, from, to)) << door.Row << "," << door.Column;
            }
            // Trap letters must appear in the drawing in the same order as level.Traps, one letter
            // for each trap.
            std::size_t letters = 0;
            for (const MapShape& shape : shapes) {
                if (shape.Part != MapPart::TrapLetter) continue;
                ASSERT_LT(letters, level.Traps.size());
                const LevelTrap& trap = level.Traps[letters++];
                EXPECT_EQ(shape.Text, std::string(1, trap.Label));
                // The box is four cells square around the middle of the trap's cell.
                const MapPoint middle{(shape.From.X + shape.To.X) / 2, (shape.From.Y + shape.To.Y) / 2};
                const MapPoint corner = g.Corner(trap.Row, trap.Column);
                EXPECT_EQ(middle, (MapPoint{corner.X + g.CellSize / 2, corner.Y + g.CellSize / 2}));
            }
            EXPECT_EQ(letters, level.Traps.size());
        }
    }
}

}  // namespace
}  // namespace mirvex

namespace mirvex {
namespace {

// Every level handed on, kept whole.
struct LevelsKept : DungeonListener {
    void AddLevel(const Level& level) override { levels.push_back(level); }
    std::vector<Level> levels;
};

// Every call starts its source at 1, so two option sets that differ in one answer can be compared
// run for run.
std::vector<Level> MakeLevels(const GenerationOptions& options, const ReferenceData& data = test::Starter().Data) {
    SeededRandomSource random{1};
    Generator generator(random, data, test::Starter().Queries);
    LevelsKept kept;
    generator.Generate(options, kept);
    return kept.levels;
}

// The ready-to-run key comes after the layout and takes its own draws: level
// 1's map is the map of the classic key with every room joined, and what the
// key adds (the stairs down, a trap set in a room that rolled one) is drawn
// after it.
TEST(RoomKeyStrategies, TheLayoutComesFirstAndTheReadyToRunKeyOnlyAddsToIt) {
    // The ready-to-run options are the classic ones with one flag set, and the same four seeds are
    // tried with each.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        GenerationOptions classic;
        classic.Levels = "2";
        classic.JoinEveryRoom = true;
        classic.Monsters = test::ChosenMonsters(test::Starter(), "1", "4");
        classic.Seed = seed;
        GenerationOptions ready = classic;
        ready.ReadyToRun = true;
        const Level before = MakeLevels(classic).front();
        const Level after = MakeLevels(ready).front();
        const std::vector<MapShape>& shapes = before.Drawing.Shapes();
        // The classic drawing must be an exact prefix of the ready-to-run one.
        ASSERT_GE(after.Drawing.Shapes().size(), shapes.size());
        EXPECT_TRUE(std::equal(shapes.begin(), shapes.end(), after.Drawing.Shapes().begin())) << "seed " << seed;
        // Anything drawn after that prefix must be a stairs-down shape or a trap letter.
        for (std::size_t i = shapes.size(); i < after.Drawing.Shapes().size(); ++i) {
            const MapPart part = after.Drawing.Shapes()[i].Part;
            EXPECT_TRUE(part == MapPart::StairsDown || part == MapPart::TrapLetter) << "seed " << seed;
        }
        ASSERT_TRUE(after.StairsDown.has_value()) << "the first of two levels has stairs down";
        // The stairs down are placed in a room other than room 1.
        EXPECT_NE(after.StairsDown->Room, 1);
        EXPECT_TRUE(after.Summary.has_value());
        EXPECT_FALSE(before.Summary.has_value());
        EXPECT_FALSE(before.StairsDown.has_value());
    }
}

// A database without the ready-to-run key's tables still makes classic
// dungeons, and a ready-to-run one is refused, naming the table, before any
// listener hears of it.
TEST(RoomKeyStrategies, WithoutItsTablesTheReadyToRunKeyIsRefusedPlainly) {
    test::TempDir dir;
    // The test works on a copy, so dropping a table leaves the starter database untouched.
    const std::string path = dir.File("old.mdb");
    std::filesystem::copy_file(MIRVEX_STARTER_DATABASE_PATH, path);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Removing Hooks takes away one of the tables the ready-to-run key needs.
        ASSERT_EQ(sqlite3_exec(db, "DROP TABLE Hooks;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const Database database(path);
    const ReferenceData data = ReferenceData::Load(database);
    // Loading still succeeds; the key's data is simply absent, and the problem text names the
    // missing table.
    EXPECT_FALSE(data.ReadyToRun.has_value());
    EXPECT_NE(data.ReadyToRunProblem.find("has no table Hooks"), std::string::npos) << data.ReadyToRunProblem;
    GenerationOptions options;
    // Default options still make a classic dungeon of one level from this data.
    EXPECT_EQ(MakeLevels(options, data).size(), 1u);
    options.ReadyToRun = true;
    RoomCounts heard;
    SeededRandomSource random{1};
    DatabaseQueries queries(database);
    Generator generator(random, data, queries);
    try {
        // The refusal comes before any level is handed on, so the listener hears nothing.
        generator.Generate(options, heard);
        ADD_FAILURE() << "a ready-to-run dungeon without its tables was made";
    } catch (const MirvexError& error) {
        EXPECT_NE(error.Description().find("has no table Hooks, which a ready-to-run dungeon needs"), std::string::npos)
            << error.Description();
    }
    EXPECT_TRUE(heard.rooms.empty());
}

}  // namespace
}  // namespace mirvex
