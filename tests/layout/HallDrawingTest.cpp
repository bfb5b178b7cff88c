// Halls, stairs, doors, openings and wall pieces as drawn on both maps, with
// their trap offers in place, and what they mark on the grid.
#include <gtest/gtest.h>

#include <functional>

#include "base/Error.h"
#include "layout/HallDrawing.h"
#include "layout/MapShapes.h"

namespace mirvex {
namespace {

using test::Line;
using test::MapItem;
using test::Offer;
using test::Rect;

// The light grey used for openings, which draw no wall.
constexpr std::int32_t grey = cRTFFile::kLightGrey;

// A named drawing step on one map, with the items that Finish must read back, in drawing order.
struct DrawingCase {
    const char* name;
    MapGeometry geometry;
    std::function<void(LevelState&)> draw;
    std::vector<MapItem> expected;
};

// Makes count lines from top to bottom, spaced 3 apart from first: the small stairs need 7 rungs
// at 120 to 138, the large ones 5 at 72 to 84.
std::vector<MapItem> Rungs(std::int32_t top, std::int32_t bottom, std::int32_t first,
                           std::int32_t count) {
    std::vector<MapItem> rungs;
    for (std::int32_t k = 0; k < count; ++k)
        rungs.push_back(Line(top, first + 3 * k, bottom, first + 3 * k));
    return rungs;
}

// Concatenates the expected parts in order; stairs read back as one side line, then the rungs,
// then the other side line and the offer.
std::vector<MapItem> Join(std::initializer_list<std::vector<MapItem>> parts) {
    std::vector<MapItem> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A hall of length 3 across from cell (10, 20) spans 18 units on the small map, from 120 to 138,
// between lines at 60 and 66; the trap offer is 1 high and 3 wide, swapped when the hall runs
// down.
TEST(HallDrawing, HallsAndStairsOnBothMaps) {
    const DrawingCase cases[] = {
        {"small hall",
         test::kSmall,
         [](LevelState& s) { DrawHall(s, 10, 20, 3, false, false); },
         {Line(60, 120, 60, 138), Line(66, 120, 66, 138), Offer(10, 20, 1, 3, "Hall")}},
        {"small stairs", test::kSmall, [](LevelState& s) { DrawHall(s, 10, 20, 3, false, true); },
         Join({{Line(60, 120, 60, 138)},
               Rungs(60, 66, 120, 7),
               {Line(66, 120, 66, 138), Offer(10, 20, 1, 3, "Hall")}})},
        {"large hall",
         test::kLarge,
         [](LevelState& s) { DrawHall(s, 10, 20, 3, false, false); },
         {Line(32, 72, 32, 84), Line(36, 72, 36, 84), Offer(10, 20, 1, 3, "Hall")}},
        {"large stairs", test::kLarge, [](LevelState& s) { DrawHall(s, 10, 20, 3, false, true); },
         Join({{Line(32, 72, 32, 84)},
               Rungs(32, 36, 72, 5),
               {Line(36, 72, 36, 84), Offer(10, 20, 1, 3, "Hall")}})},
        {"small hall down",
         test::kSmall,
         [](LevelState& s) { DrawHall(s, 10, 20, 3, true, false); },
         {Line(60, 120, 78, 120), Line(60, 126, 78, 126), Offer(10, 20, 3, 1, "Hall")}},
        {"length 0",
         test::kSmall,
         [](LevelState& s) { DrawHall(s, 10, 20, 0, false, false); },
         {Line(60, 120, 60, 120), Line(66, 120, 66, 120), Offer(10, 20, 1, 0, "Hall")}},
        {"length -1 down",
         test::kSmall,
         [](LevelState& s) { DrawHall(s, 10, 20, -1, true, false); },
         {Line(60, 120, 54, 120), Line(60, 126, 54, 126), Offer(10, 20, -1, 1, "Hall")}},
    };
    for (const DrawingCase& c : cases) {
        test::LayoutHarness harness(c.geometry, {});
        c.draw(harness.State());
        EXPECT_EQ(harness.Finish(), c.expected) << c.name;
        EXPECT_EQ(harness.Random().Used(), 0u) << c.name;
    }
}

// A hall marks length + 1 cells: 3 marks four, 0 marks one, -1 marks none.
TEST(HallDrawing, MarksLengthPlusOneCellsAndKeepsRoomNumbers) {
    struct Case {
        std::int16_t length;
        bool vertical;
        std::vector<std::pair<int, int>> marked;
    };
    const Case cases[] = {
        {3, false, {{10, 20}, {10, 21}, {10, 22}, {10, 23}}},
        {3, true, {{10, 20}, {11, 20}, {12, 20}, {13, 20}}},
        {0, false, {{10, 20}}},
        {-1, true, {}},
    };
    for (const Case& c : cases) {
        test::LayoutHarness harness(test::kSmall, {});
        LevelGrid& grid = harness.State().Grid;
        // The start cell belongs to room 4 before the hall is drawn, so the test can check that
        // the hall keeps that number.
        grid(10, 20) = MapCell{-1, kCellRoom, 4};  // a hall that enters room 4
        DrawHall(harness.State(), 10, 20, c.length, c.vertical, false);
        std::size_t halls = 0;
        for (std::int32_t r = 1; r <= grid.Size(); ++r) {
            for (std::int32_t col = 1; col <= grid.Size(); ++col) {
                if (grid(r, col).Kind == kCellHall) ++halls;
            }
        }
        EXPECT_EQ(halls, c.marked.size()) << c.length;
        for (const auto& [r, col] : c.marked) {
            EXPECT_EQ(grid(r, col).State, -1);
            EXPECT_EQ(grid(r, col).Kind, kCellHall);
        }
        // With length -1 nothing is marked, so the cell stays a room cell and keeps 4 as well.
        EXPECT_EQ(grid(10, 20).RoomNumber, 4) << "a hall keeps the number of the room it enters";
    }
}

TEST(HallDrawing, RefusesAHallThatWouldLeaveTheGrid) {
    // Each start runs off the 60-cell small grid: columns 58 to 61, row 0, or column 61.
    const std::pair<std::int32_t, std::int32_t> starts[] = {{10, 58}, {0, 5}, {60, 61}};
    for (const auto& [row, column] : starts) {
        test::LayoutHarness harness(test::kSmall, {});
        EXPECT_THROW(DrawHall(harness.State(), row, column, 3, false, false), MirvexError);
        // Cell (10, 59) lies on the first hall's path and stays free, so no cell is marked before
        // the refusal.
        EXPECT_FALSE(harness.State().Grid(10, 59).Occupied());
        EXPECT_TRUE(harness.Finish().empty()) << "nothing drawn or offered";
    }
}

// A door draws a small box across the cell edge (3 units on the small map, 2 on the large), then
// the wall line and a trap offer.
TEST(HallDrawing, DoorsOpeningsAndWallPiecesOnBothMaps) {
    const DrawingCase cases[] = {
        {"small door, left edge",
         test::kSmall,
         [](LevelState& s) { DrawDoor(s, 10, 20, true, DoorKind::Door); },
         {Rect(62, 118, 65, 121), Line(60, 120, 66, 120), Offer(10, 20, 1, 1, "Door")}},
        {"small door, top edge",
         test::kSmall,
         [](LevelState& s) { DrawDoor(s, 10, 20, false, DoorKind::Door); },
         {Rect(58, 122, 61, 125), Line(60, 120, 60, 126), Offer(10, 20, 1, 1, "Door")}},
        {"large door, left edge",
         test::kLarge,
         [](LevelState& s) { DrawDoor(s, 10, 20, true, DoorKind::Door); },
         {Rect(33, 71, 35, 73), Line(32, 72, 36, 72), Offer(10, 20, 1, 1, "Door")}},
        {"large door, top edge",
         test::kLarge,
         [](LevelState& s) { DrawDoor(s, 10, 20, false, DoorKind::Door); },
         {Rect(31, 73, 33, 75), Line(32, 72, 32, 76), Offer(10, 20, 1, 1, "Door")}},
        {"small opening",
         test::kSmall,
         [](LevelState& s) { DrawDoor(s, 10, 20, true, DoorKind::Opening); },
         {Line(60, 120, 66, 120, grey)}},
        {"large opening",
         test::kLarge,
         [](LevelState& s) { DrawDoor(s, 10, 20, false, DoorKind::Opening); },
         {Line(32, 72, 32, 76, grey)}},
        {"small wall piece",
         test::kSmall,
         [](LevelState& s) { DrawDoor(s, 10, 20, true, DoorKind::WallPiece); },
         {Line(60, 120, 66, 120), Offer(10, 20, 1, 1, "Door")}},
        {"large wall piece",
         test::kLarge,
         [](LevelState& s) { DrawDoor(s, 10, 20, false, DoorKind::WallPiece); },
         {Line(32, 72, 32, 76), Offer(10, 20, 1, 1, "Door")}},
    };
    for (const DrawingCase& c : cases) {
        test::LayoutHarness harness(c.geometry, {});
        c.draw(harness.State());
        // Doors, openings and wall pieces leave the grid cell unmarked.
        EXPECT_FALSE(harness.State().Grid(10, 20).Occupied()) << c.name << ": doors touch no cell";
        EXPECT_EQ(harness.Finish(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace mirvex
