// Whole levels from seeded draws, on both maps and up to the largest accepted
// room limit, level after level on one layout as a document makes them: every
// level ends, and what it leaves obeys the layout's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "layout/LevelLayout.h"
#include "layout/MapShapes.h"

namespace mirvex {
namespace {

using test::MapItem;

// Splits a room's link text on whitespace.
std::vector<std::string> LinkTokens(const std::string& links) {
    std::istringstream in(links);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// Checks one finished level against the layout's invariants; each failing ASSERT returns from this
// function only, so the caller must look for fatal failures itself.
void CheckLevel(const LevelLayout& layout, const std::vector<MapItem>& offers, std::int32_t limit) {
    const std::int32_t n = layout.Geometry().GridSize;
    const std::int32_t rooms = layout.RoomCount();
    // Room count bounds: at most max(5, limit - 1), so limit 250 allows 249 rooms and limit 5
    // allows 5; at least 5 when the limit is at most 60.
    ASSERT_LE(rooms, std::max(5, limit - 1));
    // A sparse grid always has room for every room drawn; a full one may stop early.
    ASSERT_GE(rooms, limit <= 60 ? 5 : 1);

    // owner holds, row by row, the room whose rectangle covers each cell, indexed from 1, and is
    // built from the rooms alone to check the grid against.
    std::vector<std::int32_t> owner(static_cast<std::size_t>(n * n), 0);
    const auto ownerOf = [&](std::int32_t r, std::int32_t c) -> std::int32_t& {
        return owner[static_cast<std::size_t>((r - 1) * n + (c - 1))];
    };
    std::vector<MapItem> roomOffers;
    for (const MapItem& offer : offers) {
        if (offer.text == "Room") roomOffers.push_back(offer);
    }
    // Room offers must come one per room, in room number order and matching each room's rectangle.
    ASSERT_EQ(roomOffers.size(), static_cast<std::size_t>(rooms)) << "every room offered once";
    for (std::int32_t number = 1; number <= rooms; ++number) {
        const MapRoom& room = layout.Room(number);
        // Rooms are 4 to 12 cells high and 3 to 11 wide.
        ASSERT_TRUE(room.Height >= 4 && room.Height <= 12 && room.Width >= 3 && room.Width <= 11);
        ASSERT_TRUE(room.Row >= 1 && room.Col >= 1 && room.Row + room.Height - 1 <= n &&
                    room.Col + room.Width - 1 <= n)
            << "room " << number << " inside the grid";
        ASSERT_EQ(roomOffers[static_cast<std::size_t>(number - 1)],
                  test::Offer(room.Row, room.Col, room.Height, room.Width, "Room"));
        for (std::int32_t r = room.Row; r < room.Row + room.Height; ++r) {
            for (std::int32_t c = room.Col; c < room.Col + room.Width; ++c) {
                ASSERT_EQ(ownerOf(r, c), 0)
                    << "rooms " << ownerOf(r, c) << " and " << number << " overlap";
                ownerOf(r, c) = number;
            }
        }
    }
    // Each cell must carry the room that covers it, has state -1 exactly when it is a room or hall
    // cell, and any covered cell has a kind.
    for (std::int32_t r = 1; r <= n; ++r) {
        for (std::int32_t c = 1; c <= n; ++c) {
            const MapCell& cell = layout.Cell(r, c);
            ASSERT_EQ(cell.RoomNumber, ownerOf(r, c)) << "cell " << r << ", " << c;
            ASSERT_EQ(cell.State == -1, cell.Kind == kCellRoom || cell.Kind == kCellHall);
            ASSERT_TRUE(cell.Kind != kCellRoom || ownerOf(r, c) != 0);
            ASSERT_TRUE(ownerOf(r, c) == 0 || cell.Kind != kCellNothing);
        }
    }

    // The stairs are the first place offered: four cells along a row from a
    // cell of room 1, inside the grid, covered by no other room.
    ASSERT_FALSE(offers.empty());
    const MapItem& stairs = offers.front();
    ASSERT_EQ(stairs.text, "Hall");
    // The stairs offer is one cell high and three wide.
    ASSERT_EQ(stairs.c, 1);
    ASSERT_EQ(stairs.d, 3);
    ASSERT_EQ(ownerOf(stairs.a, stairs.b), 1) << "the stairs start in room 1";
    // The stairs row must be at most n - 2, and the start column at least 2 with three more cells
    // to its right inside the grid.
    ASSERT_TRUE(stairs.a <= n - 2 && stairs.b >= 2 && stairs.b + 3 <= n);
    for (std::int32_t k = 0; k <= 3; ++k) {
        ASSERT_EQ(layout.Cell(stairs.a, stairs.b + k).Kind, kCellHall);
        ASSERT_TRUE(ownerOf(stairs.a, stairs.b + k) <= 1);
    }

    // Links: well formed, joined rooms list each other exactly once.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> joins;
    for (std::int32_t number = 1; number <= rooms; ++number) {
        const MapRoom& room = layout.Room(number);
        // A room is connected exactly when it has links, and non-empty link text ends with a
        // space.
        ASSERT_EQ(room.Connected, !room.Links.empty());
        ASSERT_TRUE(room.Links.empty() || room.Links.back() == ' ');
        for (const std::string& token : LinkTokens(room.Links)) {
            ASSERT_GE(token.size(), 2u);
            // Each token is at least two characters long; stoi reads its leading number, and a
            // token whose number is 0 joins no room.
            const std::int32_t other = std::stoi(token);
            if (other == 0) continue;
            ASSERT_TRUE(other >= 1 && other <= rooms && other != number) << token;
            ++joins[{number, other}];
        }
    }
    // Each ordered pair must be listed once, with its reverse present, so links run both ways
    // without repeats.
    for (const auto& [pair, count] : joins) {
        ASSERT_EQ(count, 1) << pair.first << " lists " << pair.second << " twice";
        ASSERT_EQ(joins.count({pair.second, pair.first}), 1u)
            << pair.first << " lists " << pair.second << " but not the other way";
    }
}

// A map, a room limit and the number of levels made in a row on one layout.
struct Config {
    MapGeometry geometry;
    std::int32_t limit;
    std::int32_t levels;
};

class LayoutProperties : public ::testing::TestWithParam<Config> {};

// Each of eight seeds runs many levels on one layout and one drawing, clearing the recorded offers
// first, in the order reset, place rooms, connect.
TEST_P(LayoutProperties, EveryLevelEndsAndKeepsTheInvariants) {
    const Config config = GetParam();
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SeededRandomSource random(seed);
        test::RecordingTraps traps;
        MapDrawing drawing;
        LevelLayout layout(drawing, random, traps, config.geometry);
        for (std::int32_t level = 1; level <= config.levels; ++level) {
            traps.offers.clear();
            layout.ResetGrid();
            layout.PlaceRooms(config.limit);
            layout.ConnectRooms();
            CheckLevel(layout, traps.offers, config.limit);
            // Stops at the first failing level and names its seed and level, since CheckLevel's
            // ASSERTs end only that call.
            if (HasFatalFailure()) {
                ADD_FAILURE() << "seed " << seed << ", level " << level;
                return;
            }
        }
    }
}

// Small maps run with limits 30 and 5, large ones with 60 and 250; each test name joins the grid
// size and the limit.
INSTANTIATE_TEST_SUITE_P(BothMaps, LayoutProperties,
                         ::testing::Values(Config{test::kSmall, 30, 40},
                                           Config{test::kSmall, 5, 20},
                                           Config{test::kLarge, 60, 40},
                                           Config{test::kLarge, 250, 20}),
                         [](const ::testing::TestParamInfo<Config>& info) {
                             return std::to_string(info.param.geometry.GridSize) + "cells_limit" +
                                    std::to_string(info.param.limit);
                         });

}  // namespace
}  // namespace mirvex
