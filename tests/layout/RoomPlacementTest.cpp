// Room placement with pinned draws: the room count, where rooms go and when
// they are refused, the stairs in room 1, the drawing and offering order, and
// the bound that ends placement on a grid with no place left.
#include <gtest/gtest.h>

#include "base/Error.h"
#include "layout/HallDrawing.h"
#include "layout/MapShapes.h"
#include "layout/RoomPlacement.h"

namespace mirvex {
namespace {

using test::DrawFor;
using test::Line;
using test::MapItem;
using test::Offer;
using test::Rect;

// The four draws that put a room at (row, column) with the given size.
std::vector<float> RoomDraws(std::int32_t gridSize, std::int32_t row, std::int32_t column,
                             std::int32_t height, std::int32_t width) {
    return {DrawFor(row, gridSize, 1), DrawFor(column, gridSize, 1), DrawFor(height, 9, 4),
            DrawFor(width, 9, 3)};
}

// The draw of a stairs row or column: Int(r * N - 2) + 1 == value.
float StairsDraw(std::int32_t gridSize, std::int32_t value) {
    return DrawFor(value - 1, gridSize, -2);
}

void Append(std::vector<float>& draws, const std::vector<float>& more) {
    draws.insert(draws.end(), more.begin(), more.end());
}

// Draws for `count` rooms of 4 x 3 laid out in rows of cells five apart; with
// stairs, the first of them is room 1 and its stairs start at cell (1, 2).
std::vector<float> TiledRooms(std::int32_t gridSize, std::int32_t count, bool stairs = true) {
    std::vector<float> draws;
    const std::int32_t perRow = gridSize / 5;
    for (std::int32_t n = 0; n < count; ++n) {
        Append(draws, RoomDraws(gridSize, 1 + 5 * (n / perRow), 1 + 5 * (n % perRow), 4, 3));
        if (n == 0 && stairs) Append(draws, {StairsDraw(gridSize, 1), StairsDraw(gridSize, 2)});
    }
    return draws;
}

TEST(RoomPlacement, RoomOneAtRowTenColumnTwentyOnBothMaps) {
    const std::pair<MapGeometry, MapItem> cases[] = {
        {test::kSmall, Rect(60, 120, 84, 138, " 1", 16)},
        {test::kLarge, Rect(32, 72, 48, 84, " 1", 10)},
    };
    for (const auto& [geometry, box] : cases) {
        test::LayoutHarness harness(geometry, {});
        ASSERT_TRUE(PlaceRoom(harness.State(), 10, 20, 4, 3, 1));
        const LevelGrid& grid = harness.State().Grid;
        for (std::int32_t r = 9; r <= 14; ++r) {
            for (std::int32_t c = 19; c <= 23; ++c) {
                const bool inside = r >= 10 && r <= 13 && c >= 20 && c <= 22;
                EXPECT_EQ(grid(r, c).State, inside ? -1 : 0);
                EXPECT_EQ(grid(r, c).Kind, inside ? kCellRoom : kCellNothing);
                EXPECT_EQ(grid(r, c).RoomNumber, inside ? 1 : 0);
            }
        }
        EXPECT_EQ(harness.Finish(), std::vector<MapItem>{box}) << "no draws, no trap offer";
        EXPECT_EQ(harness.Random().Used(), 0u);
    }
}

TEST(RoomPlacement, RefusedPlacesChangeNothing) {
    struct Case {
        const char* name;
        std::int32_t row, column, height, width;
        std::int16_t number;
        bool placed;
    };
    // Room 2 covers rows 20 to 25, columns 30 to 34 of the small map.
    const Case cases[] = {
        {"ends in the last row", 55, 1, 6, 3, 3, true},
        {"one row too low", 56, 1, 6, 3, 3, false},
        {"one column too far right", 1, 58, 4, 4, 3, false},
        {"column 0", 1, 0, 4, 3, 3, false},
        {"over room 2", 23, 33, 4, 3, 3, false},
        {"right beside room 2", 20, 35, 4, 3, 3, true},
        {"right above room 2", 16, 30, 4, 3, 3, true},
        // Room 1 must leave the stairs a start: columns 2 to N - 3.
        {"room 1 only in the last three columns", 10, 58, 4, 3, 1, false},
        {"room 1 reaching column N - 3", 10, 57, 4, 3, 1, true},
        {"another room in the last three columns", 10, 58, 4, 3, 3, true},
    };
    for (const Case& c : cases) {
        test::LayoutHarness harness(test::kSmall, {});
        harness.AddRoom(2, 20, 30, 6, 5);
        EXPECT_EQ(PlaceRoom(harness.State(), c.row, c.column, c.height, c.width, c.number),
                  c.placed)
            << c.name;
        std::size_t marked = 0;
        for (std::int32_t r = 1; r <= 60; ++r) {
            for (std::int32_t col = 1; col <= 60; ++col)
                marked += harness.State().Grid(r, col).Occupied();
        }
        EXPECT_EQ(marked, 30u + (c.placed ? c.height * c.width : 0)) << c.name;
        EXPECT_EQ(harness.Finish().size(), c.placed ? 1u : 0u) << c.name;
    }
}

TEST(RoomPlacement, RoomCountFromTheLimit) {
    struct Case {
        std::int32_t limit;
        float draw;
        std::int16_t rooms;
    };
    const Case cases[] = {
        {5, 0.99f, 5}, {6, 0.99f, 5}, {7, 0.49f, 5},
        {7, 0.5f, 6},  {30, 0.0f, 5}, {30, 0.99999994f, 29},
    };
    for (const Case& c : cases) {
        std::vector<float> draws{c.draw};
        Append(draws, TiledRooms(60, c.rooms));
        test::LayoutHarness harness(test::kSmall, draws);
        PlaceRooms(harness.State(), c.limit);
        EXPECT_EQ(harness.State().RoomCount, c.rooms) << c.limit << " " << c.draw;
        EXPECT_EQ(harness.State().LevelRooms.size(), static_cast<std::size_t>(c.rooms));
        EXPECT_EQ(harness.Random().Remaining(), 0u) << "four draws per room, two for the stairs";
    }
    test::LayoutHarness harness(test::kSmall, {0.5f});
    EXPECT_THROW(PlaceRooms(harness.State(), 4), MirvexError);
    EXPECT_EQ(harness.Random().Used(), 0u);
}

TEST(RoomPlacement, DrawsAndOffersInPlacementOrder) {
    // Five rooms. The stairs first draw a row below 1 (drawn again), then a
    // column below 2 (drawn again), then land outside room 1 (back to the row),
    // then start at cell (11, 21) of room 1 and run to (11, 24). Room 2's first
    // place overlaps room 1, room 5's first place covers a stairs cell beyond
    // room 1's wall: both are drawn again in full.
    std::vector<float> draws{0.7f};
    Append(draws, RoomDraws(60, 10, 20, 4, 3));
    Append(draws, {0.0f, StairsDraw(60, 11), 0.0f, StairsDraw(60, 30)});
    Append(draws, {StairsDraw(60, 11), StairsDraw(60, 21)});
    Append(draws, RoomDraws(60, 12, 18, 4, 3));
    Append(draws, RoomDraws(60, 30, 30, 12, 11));
    Append(draws, RoomDraws(60, 1, 1, 4, 3));
    Append(draws, RoomDraws(60, 57, 58, 4, 3));
    Append(draws, RoomDraws(60, 10, 23, 5, 4));
    Append(draws, RoomDraws(60, 14, 23, 5, 4));
    test::LayoutHarness harness(test::kSmall, draws);
    PlaceRooms(harness.State(), 5);
    EXPECT_EQ(harness.Random().Remaining(), 0u);

    std::vector<MapItem> expected{Rect(60, 120, 84, 138, " 1", 16), Line(66, 126, 66, 144)};
    for (std::int32_t k = 126; k <= 144; k += 3) expected.push_back(Line(66, k, 72, k));
    const std::vector<MapItem> rest{
        Line(72, 126, 72, 144),        Offer(11, 21, 1, 3, "Hall"),
        Offer(10, 20, 4, 3, "Room"),   Rect(180, 180, 252, 246, " 2", 16),
        Offer(30, 30, 12, 11, "Room"), Rect(6, 6, 30, 24, " 3", 16),
        Offer(1, 1, 4, 3, "Room"),     Rect(342, 348, 366, 366, " 4", 16),
        Offer(57, 58, 4, 3, "Room"),   Rect(84, 138, 114, 162, " 5", 16),
        Offer(14, 23, 5, 4, "Room"),
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(harness.Finish(), expected);

    const LevelState& state = harness.State();
    ASSERT_EQ(state.RoomCount, 5);
    const MapRoom& room2 = state.Room(2);
    EXPECT_EQ(
        std::tie(room2.Row, room2.Col, room2.Height, room2.Width),
        std::make_tuple(std::int16_t{30}, std::int16_t{30}, std::int16_t{12}, std::int16_t{11}));
    for (std::int32_t n = 1; n <= 5; ++n) {
        EXPECT_FALSE(state.Room(n).Connected);
        EXPECT_TRUE(state.Room(n).Links.empty());
    }
    // The stairs: the first cell keeps room 1's number, the two beyond its wall are hall cells.
    for (std::int32_t c = 21; c <= 24; ++c) EXPECT_EQ(state.Grid(11, c).Kind, kCellHall);
    EXPECT_EQ(state.Grid(11, 21).RoomNumber, 1);
    EXPECT_EQ(state.Grid(11, 23).RoomNumber, 0);
    EXPECT_EQ(state.Grid(14, 23).RoomNumber, 5);
    EXPECT_EQ(state.Grid(10, 23).State, 0);
}

TEST(RoomPlacement, StairsMayEndInTheLastColumnButNeverBeyond) {
    // Room 1 covers columns 56 to 60. A start in column 58 (N - 2) would end
    // outside the grid and is drawn again from the row; column 57 ends in 60.
    std::vector<float> draws{0.0f};
    Append(draws, RoomDraws(60, 20, 56, 4, 5));
    Append(draws, {StairsDraw(60, 21), StairsDraw(60, 58), StairsDraw(60, 22), StairsDraw(60, 57)});
    Append(draws, TiledRooms(60, 4, false));
    test::LayoutHarness harness(test::kSmall, draws);
    PlaceRooms(harness.State(), 5);
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    const auto& offers = harness.Finish();
    ASSERT_GE(offers.size(), 1u);
    const auto hall = std::find_if(offers.begin(), offers.end(),
                                   [](const MapItem& item) { return item.text == "Hall"; });
    ASSERT_NE(hall, offers.end());
    EXPECT_EQ(*hall, Offer(22, 57, 1, 3, "Hall"));
    EXPECT_EQ(harness.State().Grid(22, 60).Kind, kCellHall);
}

TEST(RoomPlacement, StairsGiveUpDrawingAfterTheirLimit) {
    // A source stuck at 0 gives only rows below 1; after the limit the stairs
    // take the first cell of room 1 where they fit.
    test::LayoutHarness harness(test::kSmall, std::vector<float>(kStairsDrawLimit, 0.0f));
    harness.AddRoom(1, 10, 1, 4, 3);
    PlaceStairs(harness.State());
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_EQ(harness.Finish().back(), Offer(10, 2, 1, 3, "Hall"));
}

TEST(RoomPlacement, APlacementWithNoPlaceLeftEndsWithTheRoomsPlaced) {
    // Room 2 is drawn onto room 1 every time: after the limit of refused places
    // the level keeps one room.
    std::vector<float> draws{0.0f};
    Append(draws, RoomDraws(60, 10, 20, 4, 3));
    Append(draws, {StairsDraw(60, 11), StairsDraw(60, 21)});
    for (std::int32_t attempt = 0; attempt < kRejectedPlacesLimit; ++attempt) {
        Append(draws, RoomDraws(60, 10, 20, 4, 3));
    }
    test::LayoutHarness harness(test::kSmall, draws);
    PlaceRooms(harness.State(), 30);
    EXPECT_EQ(harness.Random().Remaining(), 0u);
    EXPECT_EQ(harness.State().RoomCount, 1);
    EXPECT_EQ(harness.State().LevelRooms.size(), 1u);
    EXPECT_THROW(harness.State().Room(2), MirvexError);
}

}  // namespace
}  // namespace mirvex
