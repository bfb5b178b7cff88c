// Room connection with pinned draws: which rows and columns the side scans try
// and in which order, what a hall to a room, to a hall cell or to an adjacent
// room builds, the duplicate test, the bounded passes and retries, and the bent
// hall of each quadrant. Expected drawings are stated as the primitive calls
// that must produce them, played on a fresh map.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "layout/HallDrawing.h"
#include "layout/MapShapes.h"
#include "layout/RoomConnection.h"

namespace mirvex {
namespace {

using test::DrawFor;
using test::MapItem;

constexpr float kTry = 0.0f;      // a side is tried
constexpr float kSkip = 0.99f;    // a side is not tried
constexpr float kDoor = 0.9f;     // a hall end gets a door
constexpr float kOpening = 0.1f;  // a hall end gets an opening

std::vector<MapItem> Calls(const MapGeometry& geometry,
                           const std::function<void(LevelState&)>& calls) {
    test::LayoutHarness reference(geometry, {});
    calls(reference.State());
    return reference.Finish();
}

// Draws of `passes` passes that each try the sides given and find nothing.
std::vector<float> Passes(std::int32_t passes, float west, float east, float north) {
    std::vector<float> draws;
    for (std::int32_t i = 0; i < passes; ++i) draws.insert(draws.end(), {west, east, north});
    return draws;
}

void Append(std::vector<float>& draws, const std::vector<float>& more) {
    draws.insert(draws.end(), more.begin(), more.end());
}

TEST(RoomConnection, SideScansTryRowsNearestTheMiddleFirst) {
    struct Case {
        std::int16_t height, row;
        std::set<std::int32_t> occupied;  // rows with a hall cell in column 5
        std::int32_t hallRow;             // 0: nothing found
    };
    const Case cases[] = {
        {4, 10, {11, 13}, 13}, {4, 10, {11}, 11},     {4, 10, {10, 12}, 0},  // mid 12: rows 13, 11
        {4, 11, {11, 13}, 13}, {4, 11, {11}, 11},     {4, 11, {12, 14}, 0},  // mid 12 again
        {5, 10, {10, 14}, 14}, {5, 10, {10, 11}, 11}, {5, 10, {10}, 10},
        {5, 10, {12}, 0},  // 13, 11, 14, 10
    };
    for (const Case& c : cases) {
        const bool found = c.hallRow != 0;
        test::LayoutHarness harness(test::kSmall,
                                    found ? std::vector<float>{kTry, kDoor, kDoor, kSkip, kSkip}
                                          : Passes(kConnectionPasses, kTry, kSkip, kSkip));
        harness.AddRoom(1, c.row, 20, c.height, 3);
        for (const std::int32_t r : c.occupied) harness.AddHallCell(r, 5);
        ConnectRoom(harness.State(), 1);
        EXPECT_EQ(harness.Random().Remaining(), 0u);
        std::int32_t hallRow = 0;
        for (std::int32_t r = c.row; r < c.row + c.height; ++r) {
            if (harness.State().Grid(r, 20).Kind == kCellHall) hallRow = r;
        }
        EXPECT_EQ(hallRow, c.hallRow) << "height " << c.height << " at row " << c.row;
        EXPECT_EQ(harness.State().Room(1).Links, found ? "00 " : "");
    }
}

TEST(RoomConnection, NorthScanTriesColumnsNearestTheMiddleFirst) {
    struct Case {
        MapGeometry geometry;
        std::int16_t row, column, width;
        std::set<std::int32_t> occupied;  // columns with a hall cell in row 1
        std::int32_t hallColumn;          // 0: nothing found
    };
    const Case cases[] = {
        // Columns 10 to 13: mid 12, K 2: columns 13, 11, 14, 10.
        {test::kSmall, 20, 10, 4, {10, 14}, 14},
        {test::kSmall, 20, 10, 4, {10}, 10},
        {test::kSmall, 20, 10, 4, {11, 13}, 13},
        {test::kSmall, 20, 10, 4, {12}, 0},
        // Columns 11 to 14: mid 12 again; column 10 lies outside the room.
        {test::kSmall, 20, 11, 4, {10, 14}, 14},
        {test::kSmall, 20, 11, 4, {10}, 10},
        {test::kSmall, 20, 11, 4, {12}, 0},
        // Rooms at the grid's edges: the column outside the room would be 0 for
        // widths 4 and 8 in column 1; a room in row 1 has nothing above it.
        {test::kSmall, 20, 1, 4, {4}, 4},
        {test::kSmall, 20, 1, 4, {}, 0},
        {test::kSmall, 20, 1, 8, {}, 0},
        {test::kLarge, 20, 87, 4, {86}, 86},
        {test::kLarge, 20, 83, 8, {}, 0},
        {test::kSmall, 1, 30, 4, {}, 0},
    };
    for (const Case& c : cases) {
        const bool found = c.hallColumn != 0;
        test::LayoutHarness harness(c.geometry,
                                    found ? std::vector<float>{kSkip, kSkip, kTry, kDoor, kDoor}
                                          : Passes(kConnectionPasses, kSkip, kSkip, kTry));
        harness.AddRoom(1, c.row, c.column, 4, c.width);
        for (const std::int32_t column : c.occupied) harness.AddHallCell(1, column);
        ConnectRoom(harness.State(), 1);
        EXPECT_EQ(harness.Random().Remaining(), 0u);
        std::int32_t hallColumn = 0;
        const std::int32_t last = std::min<std::int32_t>(c.geometry.GridSize, c.column + c.width);
        for (std::int32_t col = std::max(1, c.column - 1); col <= last; ++col) {
            if (harness.State().Grid(c.row, col).Kind == kCellHall) hallColumn = col;
        }
        EXPECT_EQ(hallColumn, c.hallColumn) << "width " << c.width << " at column " << c.column;
    }
}

TEST(RoomConnection, OnePassBuildsWestEastAndNorthInThatOrder) {
    // Hall cells west, east and north of room 1: one pass, three halls to no room.
    test::LayoutHarness harness(test::kSmall,
                                {kTry, kDoor, kOpening, kTry, kOpening, kDoor, kTry, kDoor, kDoor});
    harness.AddRoom(1, 20, 20, 4, 3);
    harness.AddRoom(2, 40, 40, 4, 3);
    harness.AddHallCell(23, 5);
    harness.AddHallCell(23, 40);
    harness.AddHallCell(5, 22);
    ConnectRoom(harness.State(), 1);
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_EQ(harness.Finish(), Calls(test::kSmall, [](LevelState& s) {
                  DrawDoor(s, 23, 20, true, DoorKind::Door);
                  DrawHall(s, 23, 6, 14, false, false);
                  DrawDoor(s, 23, 6, true, DoorKind::Opening);
                  DrawDoor(s, 23, 23, true, DoorKind::Opening);
                  DrawHall(s, 23, 23, 17, false, false);
                  DrawDoor(s, 23, 40, true, DoorKind::Door);
                  DrawDoor(s, 20, 22, false, DoorKind::Door);
                  DrawHall(s, 6, 22, 14, true, false);
                  DrawDoor(s, 6, 22, false, DoorKind::Door);
              }));
    const LevelState& state = harness.State();
    EXPECT_EQ(state.Room(1).Links, "00 00 00 ") << "halls that end at halls join no room";
    EXPECT_TRUE(state.Room(1).Connected);
    EXPECT_EQ(state.Room(2).Links, "");
    EXPECT_FALSE(state.Room(2).Connected);
}

TEST(RoomConnection, AdjacentRoomsGetHallsOfLengthZeroAndOneDoor) {
    // Room 2 covers columns 20 to 25; room 1 ends in column 19, room 3 starts in 26.
    test::LayoutHarness harness(test::kSmall, {kTry, kOpening, kTry, kDoor, kSkip});
    harness.AddRoom(1, 10, 16, 4, 4);
    harness.AddRoom(2, 10, 20, 4, 6);
    harness.AddRoom(3, 10, 26, 4, 3);
    ConnectRoom(harness.State(), 2);
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_EQ(harness.Finish(), Calls(test::kSmall, [](LevelState& s) {
                  DrawDoor(s, 13, 20, true, DoorKind::Opening);
                  DrawHall(s, 13, 20, 0, false, false);
                  DrawDoor(s, 13, 26, true, DoorKind::Door);
                  DrawHall(s, 13, 26, 0, false, false);
              }));
    const LevelState& state = harness.State();
    EXPECT_EQ(state.Room(2).Links, "01 03 ");
    EXPECT_EQ(state.Room(1).Links, "02 ");
    EXPECT_EQ(state.Room(3).Links, "02 ");
    EXPECT_EQ(state.Grid(13, 20).Kind, kCellHall);
    EXPECT_EQ(state.Grid(13, 20).RoomNumber, 2);
    EXPECT_EQ(state.Grid(13, 26).RoomNumber, 3);
    EXPECT_EQ(state.Grid(13, 19).Kind, kCellRoom) << "only the one cell is marked";
}

TEST(RoomConnection, RoomsAlreadyJoinedAreSkippedBySubstring) {
    // Room 6, west of room 5, lists "105 ": that holds "05", so room 5 skips it
    // (and takes no door draws for it), then joins room 7 to the east.
    test::LayoutHarness harness(test::kSmall, {kTry, kTry, kDoor, kOpening, kSkip});
    harness.AddRoom(5, 10, 20, 4, 3);
    harness.AddRoom(6, 10, 10, 4, 5);
    harness.AddRoom(7, 10, 30, 4, 3);
    harness.State().Room(6).Links = "105 ";
    harness.State().Room(6).Connected = true;
    ConnectRoom(harness.State(), 5);
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_EQ(harness.Finish(), Calls(test::kSmall, [](LevelState& s) {
                  DrawDoor(s, 13, 23, true, DoorKind::Door);
                  DrawHall(s, 13, 23, 7, false, false);
                  DrawDoor(s, 13, 30, true, DoorKind::Opening);
              }));
    const LevelState& state = harness.State();
    EXPECT_EQ(state.Room(5).Links, "07 ");
    EXPECT_EQ(state.Room(7).Links, "05 ");
    EXPECT_EQ(state.Room(6).Links, "105 ");

    // Joined both ways, each room skips the other when its search hits it.
    for (const std::int16_t searching : {7, 12}) {
        test::LayoutHarness again(test::kSmall, searching == 12
                                                    ? std::vector<float>{kTry, kSkip, kSkip}
                                                    : std::vector<float>{kSkip, kTry, kSkip});
        again.AddRoom(7, 10, 30, 4, 3);
        again.AddRoom(12, 10, 40, 4, 3);
        for (const std::int16_t n : {7, 12}) {
            again.State().Room(n).Links = LinkText(n == 7 ? 12 : 7) + " ";
            again.State().Room(n).Connected = true;
        }
        ConnectRoom(again.State(), searching);
        EXPECT_EQ(again.Random().Remaining(), 0u) << "one pass, no door draws";
        EXPECT_TRUE(again.Finish().empty());
        EXPECT_EQ(again.State().Room(7).Links, "12 ");
        EXPECT_EQ(again.State().Room(12).Links, "07 ");
    }
}

TEST(RoomConnection, ALoneRoomGetsBoundedPassesRetriesAndTheFallback) {
    // Alone on the map: 3001 passes, then 10 more turns of 3001 passes, then
    // the bent hall, which finds nothing. Every side is tried every pass.
    std::vector<float> draws =
        Passes(kConnectionPasses * (1 + kConnectionRetries), kTry, kTry, kTry);
    draws.push_back(0.5f);  // the bent hall's row
    test::LayoutHarness harness(test::kSmall, draws);
    harness.AddRoom(1, 1, 1, 4, 3);
    ConnectRooms(harness.State());
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_TRUE(harness.Finish().empty());
    EXPECT_EQ(harness.State().Room(1).Links, "");
    EXPECT_FALSE(harness.State().Room(1).Connected);
}

TEST(RoomConnection, RetriesStopOnceARoomIsJoined) {
    // Both rooms fail their first turn; room 1's first retry joins room 2, so
    // room 2 gets no retry and nobody gets the bent hall.
    std::vector<float> draws = Passes(2 * kConnectionPasses, kSkip, kSkip, kSkip);
    Append(draws, {kSkip, kTry, kDoor, kDoor, kSkip});
    test::LayoutHarness harness(test::kSmall, draws);
    harness.AddRoom(1, 10, 10, 4, 3);
    harness.AddRoom(2, 10, 20, 4, 3);
    ConnectRooms(harness.State());
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_EQ(harness.State().Room(1).Links, "02 ");
    EXPECT_EQ(harness.State().Room(2).Links, "01 ");
}

TEST(RoomConnection, BentHallOfEachQuadrant) {
    struct Case {
        const char* name;
        MapRoom room;
        std::int32_t rowOffset;  // the drawn row is Row + rowOffset
        std::vector<std::pair<std::int32_t, std::int32_t>> hallCells;
        std::function<void(LevelState&)> calls;
    };
    const Case cases[] = {
        {"top left",
         {10, 10, 4, 3, false, ""},
         2,
         {{11, 19}, {15, 19}, {16, 19}},
         [](LevelState& s) {
             DrawDoor(s, 15, 19, false, DoorKind::Door);
             DrawHall(s, 13, 19, 2, true, false);
             DrawDoor(s, 12, 13, true, DoorKind::Opening);
             DrawHall(s, 12, 13, 6, false, false);
             DrawDoor(s, 12, 19, false, DoorKind::WallPiece);
             DrawDoor(s, 12, 20, true, DoorKind::WallPiece);
         }},
        {"top left, found in the row itself",
         {10, 10, 4, 3, false, ""},
         1,
         {{11, 16}},
         [](LevelState& s) {
             DrawDoor(s, 11, 16, false, DoorKind::Door);
             DrawHall(s, 12, 16, -1, true, false);
             DrawDoor(s, 11, 13, true, DoorKind::Opening);
             DrawHall(s, 11, 13, 3, false, false);
             DrawDoor(s, 11, 16, false, DoorKind::WallPiece);
             DrawDoor(s, 11, 17, true, DoorKind::WallPiece);
         }},
        {"bottom left",
         {40, 10, 4, 3, false, ""},
         1,
         {{35, 16}, {45, 16}},
         [](LevelState& s) {
             DrawDoor(s, 36, 16, false, DoorKind::Door);
             DrawHall(s, 36, 16, 5, true, false);
             DrawDoor(s, 41, 13, true, DoorKind::Opening);
             DrawHall(s, 41, 13, 3, false, false);
             DrawDoor(s, 42, 16, false, DoorKind::WallPiece);
             DrawDoor(s, 41, 17, true, DoorKind::WallPiece);
         }},
        {"bottom right",
         {40, 40, 4, 3, false, ""},
         2,
         {{30, 34}, {45, 37}},
         [](LevelState& s) {
             DrawDoor(s, 31, 34, false, DoorKind::Door);
             DrawHall(s, 31, 34, 11, true, false);
             DrawDoor(s, 42, 40, true, DoorKind::Opening);
             DrawHall(s, 42, 35, 5, false, false);
             DrawDoor(s, 43, 34, false, DoorKind::WallPiece);
             DrawDoor(s, 42, 34, true, DoorKind::WallPiece);
         }},
        {"top right",
         {10, 40, 4, 3, false, ""},
         0,
         {{20, 37}},
         [](LevelState& s) {
             DrawDoor(s, 20, 37, false, DoorKind::Door);
             DrawHall(s, 11, 37, 9, true, false);
             DrawDoor(s, 10, 40, true, DoorKind::Opening);
             DrawHall(s, 10, 38, 2, false, false);
             DrawDoor(s, 10, 37, false, DoorKind::WallPiece);
             DrawDoor(s, 10, 37, true, DoorKind::WallPiece);
         }},
    };
    for (const Case& c : cases) {
        test::LayoutHarness harness(test::kSmall,
                                    {DrawFor(c.rowOffset, c.room.Height), kDoor, kOpening});
        harness.AddRoom(1, c.room.Row, c.room.Col, c.room.Height, c.room.Width);
        for (const auto& [r, col] : c.hallCells) harness.AddHallCell(r, col);
        ConnectIsolatedRoom(harness.State(), 1);
        EXPECT_EQ(harness.Random().Remaining(), 0u) << c.name;
        EXPECT_EQ(harness.State().Room(1).Links, "00 ") << c.name;
        EXPECT_TRUE(harness.State().Room(1).Connected) << c.name;
        EXPECT_EQ(harness.Finish(), Calls(test::kSmall, c.calls)) << c.name;
    }
}

TEST(RoomConnection, BentHallTopRightCoversItsCorner) {
    // Neither leg of the top-right bend reaches its corner cell: it is marked
    // too, so every cell between the walls is a hall cell.
    test::LayoutHarness harness(test::kSmall, {DrawFor(0, 4), kDoor, kDoor});
    harness.AddRoom(1, 10, 40, 4, 3);
    harness.AddHallCell(20, 37);
    ConnectIsolatedRoom(harness.State(), 1);
    const LevelGrid& grid = harness.State().Grid;
    for (std::int32_t r = 10; r <= 20; ++r) EXPECT_EQ(grid(r, 37).Kind, kCellHall) << r;
    for (std::int32_t col = 38; col <= 40; ++col) EXPECT_EQ(grid(10, col).Kind, kCellHall) << col;
}

TEST(RoomConnection, BentHallThatFindsNothingBuildsNothing) {
    // Bottom right: columns 52, 49, ... 1 hold nothing from the drawn row up;
    // the hall cell below the drawn row is not looked at.
    test::LayoutHarness harness(test::kSmall, {0.5f});
    harness.AddRoom(1, 50, 55, 4, 3);
    harness.AddHallCell(58, 52);
    ConnectIsolatedRoom(harness.State(), 1);
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_TRUE(harness.Finish().empty());
    EXPECT_EQ(harness.State().Room(1).Links, "");
}

}  // namespace
}  // namespace mirvex
