// The empty grid: its line count, its first and last lines on both maps, and
// that a reset leaves every cell free whatever the last level left.
#include <gtest/gtest.h>

#include "layout/GridDrawing.h"
#include "layout/MapShapes.h"

namespace mirvex {
namespace {

using test::Line;
using test::MapItem;

// Each case gives a map, its expected line count, and the first and last line of each run.
TEST(GridDrawing, EmptyGridOnBothMaps) {
    constexpr std::int32_t grey = cRTFFile::kLightGrey;
    struct Case {
        MapGeometry geometry;
        std::size_t lines;
        MapItem firstAcross, lastAcross, firstDown, lastDown;
    };
    const Case cases[] = {
        {test::kSmall, 122, Line(6, 6, 6, 366, grey), Line(366, 6, 366, 366, grey),
         Line(6, 6, 366, 6, grey), Line(6, 366, 366, 366, grey)},
        {test::kLarge, 182, Line(-4, -4, -4, 356, grey), Line(356, -4, 356, 356, grey),
         Line(-4, -4, 356, -4, grey), Line(-4, 356, 356, 356, grey)},
    };
    for (const Case& c : cases) {
        test::LayoutHarness harness(c.geometry, {});
        LevelGrid& grid = harness.State().Grid;
        const std::int32_t n = grid.Size();
        // Three cells are filled with room and hall marks first, so the reset must clear cells the
        // last level left.
        grid(1, 1) = MapCell{-1, kCellRoom, 3};
        grid(n, n) = MapCell{-1, kCellHall, 0};
        grid(n / 2, 7) = MapCell{-1, kCellHall, 12};

        // ResetGrid must set every cell's state, kind and room number to 0 without using any
        // random draw.
        ResetGrid(harness.State());
        for (std::int32_t r = 1; r <= n; ++r) {
            for (std::int32_t col = 1; col <= n; ++col) {
                const MapCell& cell = grid(r, col);
                ASSERT_TRUE(cell.State == 0 && cell.Kind == 0 && cell.RoomNumber == 0)
                    << r << ", " << col;
            }
        }
        EXPECT_EQ(harness.Random().Used(), 0u);

        const auto items = harness.Finish();
        // The grid is drawn as n + 1 grey lines each way: 61 across and 61 down on the small map,
        // 91 each way on the large one.
        ASSERT_EQ(items.size(), c.lines);
        for (const MapItem& item : items) {
            ASSERT_EQ(item.type, MapItem::Type::Line);
            ASSERT_EQ(item.color, grey);
        }
        // The first half of the items runs across and the second half runs down, so index across
        // splits them.
        const std::size_t across = c.lines / 2;
        EXPECT_EQ(items.front(), c.firstAcross);
        EXPECT_EQ(items[across - 1], c.lastAcross);
        EXPECT_EQ(items[across], c.firstDown);
        EXPECT_EQ(items.back(), c.lastDown);
        // Consecutive lines are one cell apart: on the small map the lines across sit at 6, 12, up
        // to 366.
        for (std::size_t i = 1; i < across; ++i) {
            EXPECT_EQ(items[i].a - items[i - 1].a, c.geometry.CellSize)
                << "lines across run top to bottom";
            EXPECT_EQ(items[across + i].b - items[across + i - 1].b, c.geometry.CellSize)
                << "lines down run left to right";
        }
    }
}

}  // namespace
}  // namespace mirvex
