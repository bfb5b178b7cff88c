// The walls and doors of a scene, read from a drawing: what covers what goes by
// drawing order, doors are gaps, and nothing walls a room's floor.
#include <gtest/gtest.h>

#include "layout/MapWalls.h"

namespace mirvex {
namespace {

MapSegment Segment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return {{x1, y1}, {x2, y2}};
}

// Two rooms joined by a hall along y 18 to 24 (map units, cells of 6), with a
// door on the west room's wall and an opening on the east room's.
MapDrawing TwoRooms() {
    MapDrawing drawing;
    drawing.Line(MapPart::GridLine, {6, 6}, {366, 6}, kMapLightGrey);
    drawing.Box(MapPart::Room, {12, 12}, {36, 36}, " 1", 16, false);
    // Stairs inside room 1: walls and rungs across its floor.
    drawing.Line(MapPart::HallWall, {18, 24}, {30, 24}, kMapBlack);
    drawing.Line(MapPart::StairsRung, {18, 24}, {18, 30}, kMapBlack);
    drawing.Line(MapPart::HallWall, {18, 30}, {30, 30}, kMapBlack);
    drawing.Box(MapPart::Room, {60, 12}, {84, 36}, " 2", 16, false);
    drawing.Box(MapPart::TrapLetter, {60, 12}, {84, 36}, "a", 16, true);
    drawing.Box(MapPart::DoorSquare, {34, 19}, {37, 22}, "", 0, false);
    drawing.Line(MapPart::DoorLine, {36, 18}, {36, 24}, kMapBlack);
    drawing.Line(MapPart::HallWall, {36, 18}, {60, 18}, kMapBlack);
    drawing.Line(MapPart::HallWall, {60, 24}, {36, 24}, kMapBlack);  // drawn backwards
    drawing.Line(MapPart::Opening, {60, 18}, {60, 24}, kMapLightGrey);
    return drawing;
}

TEST(MapWalls, RoomOutlinesAndHallWallsJoinIntoRunsWithGapsForDoorsAndOpenings) {
    const MapWalls walls = FindWalls(TwoRooms());
    const std::vector<MapSegment> expected = {
        Segment(12, 12, 36, 12), Segment(60, 12, 84, 12),  // tops
        Segment(36, 18, 60, 18),                           // the hall
        Segment(36, 24, 60, 24),                           //
        Segment(12, 36, 36, 36), Segment(60, 36, 84, 36),  // bottoms
        Segment(12, 12, 12, 36),                           // room 1, west
        Segment(36, 12, 36, 18), Segment(36, 24, 36, 36),  // room 1, east, the door's gap
        Segment(60, 12, 60, 18), Segment(60, 24, 60, 36),  // room 2, west, the opening's gap
        Segment(84, 12, 84, 36),                           // room 2, east
    };
    EXPECT_EQ(walls.Walls, expected);
    EXPECT_EQ(walls.Doors, std::vector<MapSegment>{Segment(36, 18, 36, 24)});
}

TEST(MapWalls, DrawingOrderDecidesWhatAnOpeningCovers) {
    MapDrawing drawing;
    drawing.Line(MapPart::HallWall, {0, 0}, {30, 0}, kMapBlack);
    drawing.Line(MapPart::Opening, {6, 0}, {12, 0}, kMapLightGrey);
    drawing.Line(MapPart::Opening, {18, 0}, {24, 0}, kMapLightGrey);
    drawing.Line(MapPart::WallPiece, {18, 0}, {24, 0}, kMapBlack);    // closes the second gap again
    drawing.Line(MapPart::Opening, {60, 0}, {66, 0}, kMapLightGrey);  // over nothing
    drawing.Line(MapPart::WallPiece, {60, 0}, {66, 0}, kMapBlack);
    EXPECT_EQ(FindWalls(drawing).Walls,
              (std::vector<MapSegment>{Segment(0, 0, 6, 0), Segment(12, 0, 30, 0),
                                       Segment(60, 0, 66, 0)}));
}

TEST(MapWalls, AHallDrawnThroughARoomIsCutAtItsOutlineAndDoorsAreCountedOnce) {
    MapDrawing drawing;
    drawing.Box(MapPart::Room, {12, 12}, {36, 36}, " 1", 16, false);
    drawing.Line(MapPart::HallWall, {0, 18}, {48, 18}, kMapBlack);
    for (int twice = 0; twice < 2; ++twice) {
        drawing.Box(MapPart::DoorSquare, {41, 22}, {44, 25}, "", 0, false);
        drawing.Line(MapPart::DoorLine, {42, 24}, {48, 24}, kMapBlack);
    }
    const MapWalls walls = FindWalls(drawing);
    EXPECT_EQ(walls.Walls,
              (std::vector<MapSegment>{Segment(12, 12, 36, 12), Segment(0, 18, 12, 18),
                                       Segment(36, 18, 48, 18), Segment(12, 36, 36, 36),
                                       Segment(12, 12, 12, 36), Segment(36, 12, 36, 36)}));
    EXPECT_EQ(walls.Doors.size(), 1u);
}

// The stairs run out of room 1 through its east wall: the part outside is
// walled on its sides and at its far end, and open to the room.
TEST(MapWalls, StairsLeavingTheirRoomAreClosedAtTheFarEndAndOpenToTheRoom) {
    MapDrawing drawing;
    drawing.Box(MapPart::Room, {12, 12}, {36, 36}, " 1", 16, false);
    drawing.Line(MapPart::HallWall, {24, 24}, {42, 24}, kMapBlack);
    for (std::int32_t x = 24; x <= 42; x += 3)
        drawing.Line(MapPart::StairsRung, {x, 24}, {x, 30}, kMapBlack);
    drawing.Line(MapPart::HallWall, {24, 30}, {42, 30}, kMapBlack);
    EXPECT_EQ(FindWalls(drawing).Walls,
              (std::vector<MapSegment>{Segment(12, 12, 36, 12), Segment(36, 24, 42, 24),
                                       Segment(36, 30, 42, 30), Segment(12, 36, 36, 36),
                                       Segment(12, 12, 12, 36), Segment(36, 12, 36, 24),
                                       Segment(36, 30, 36, 36), Segment(42, 24, 42, 30)}));
}

TEST(MapWalls, RunsMeetingEndToEndBecomeOneLine) {
    // A closed room, an L of two runs given apart, a T whose stem ends on the
    // bar's middle, and a lone run.
    const std::vector<MapSegment> walls = {
        Segment(0, 0, 6, 0),   Segment(0, 6, 6, 6),     Segment(0, 0, 0, 6),
        Segment(6, 0, 6, 6),   Segment(20, 0, 30, 0),   Segment(40, 10, 50, 10),
        Segment(30, 0, 30, 8), Segment(45, 10, 45, 20), Segment(60, 0, 66, 0),
    };
    const std::vector<MapPolyline> expected = {
        {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}},
        {{20, 0}, {30, 0}, {30, 8}},
        {{40, 10}, {50, 10}},
        {{45, 10}, {45, 20}},
        {{60, 0}, {66, 0}},
    };
    EXPECT_EQ(JoinWalls(walls), expected);
}

}  // namespace
}  // namespace mirvex
