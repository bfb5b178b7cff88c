// Joining every room on hand-made levels: a straight hall where one fits, one
// bend where none does, a door alone on a shared wall, and a bend around a
// room in the way; every room reachable afterwards, and the two rooms listing
// each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/MapShapes.h"
#include "layout/Reachability.h"
#include "layout/RoomJoining.h"

namespace mirvex {
namespace {

struct Room {
    std::int16_t row, column, height, width;
};

struct Case {
    const char* what;
    std::vector<Room> rooms;  // room 1 first
    std::int32_t halls;
    std::int32_t doors;
    std::int32_t wallPieces;  // two for each bend
};

TEST(RoomJoining, EveryRoomIsJoinedStraightBentOrThroughAWall) {
    const Case cases[] = {
        {"straight along shared rows", {{10, 10, 4, 3}, {11, 20, 4, 3}}, 1, 2, 0},
        {"straight down shared columns", {{10, 10, 4, 3}, {30, 11, 4, 5}}, 1, 2, 0},
        {"one bend", {{10, 10, 4, 3}, {20, 20, 4, 3}}, 1, 2, 2},
        {"a door on the shared wall", {{10, 10, 4, 3}, {10, 13, 6, 4}}, 1, 1, 0},
        {"one bend past a room in the way",
         {{10, 10, 4, 3}, {30, 30, 4, 3}, {14, 5, 40, 4}},
         2,
         4,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LayoutHarness harness(test::kSmall, {});
        LevelState& state = harness.State();
        for (std::size_t i = 0; i < c.rooms.size(); ++i) {
            const Room& room = c.rooms[i];
            harness.AddRoom(static_cast<std::int16_t>(i + 1), room.row, room.column, room.height,
                            room.width);
            state.Drawing.Box(
                MapPart::Room, state.Geometry.Corner(room.row, room.column),
                state.Geometry.Corner(room.row + room.height, room.column + room.width),
                " " + std::to_string(i + 1), 16, false);
        }
        EXPECT_EQ(JoinEveryRoom(state), c.halls);
        const std::vector<MapRoom> rooms(state.LevelRooms.begin(), state.LevelRooms.end());
        const std::vector<bool> reachable =
            ReachableRooms(state.Grid, rooms, state.Drawing, state.Geometry);
        EXPECT_TRUE(std::all_of(reachable.begin(), reachable.end(), [](bool b) { return b; }));
        const auto count = [&](DoorKind kind) {
            return std::count_if(state.Doors.begin(), state.Doors.end(),
                                 [&](const LevelDoor& door) { return door.Kind == kind; });
        };
        EXPECT_EQ(count(DoorKind::Door), c.doors);
        EXPECT_EQ(count(DoorKind::WallPiece), c.wallPieces);
        EXPECT_EQ(count(DoorKind::Opening), 0);
        if (c.rooms.size() == 2) {
            EXPECT_EQ(state.Room(1).Links, "02 ");
            EXPECT_EQ(state.Room(2).Links, "01 ");
        }
    }
}

}  // namespace
}  // namespace mirvex
