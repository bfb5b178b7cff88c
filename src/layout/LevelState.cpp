/*
 * Builds the shared layout state and checks every room lookup by number, so a bad number raises an
 * error instead of reading outside the room list.
 */
#include "layout/LevelState.h"

#include <string>

#include "base/Error.h"

namespace mirvex {

LevelState::LevelState(MapDrawing& drawing, RandomSource& random, TrapPlacement& traps,
                       const MapGeometry& geometry)
    : Drawing(drawing), Random(random), Traps(traps), Geometry(geometry), Grid(geometry.GridSize) {}

MapRoom& LevelState::Room(std::int32_t number) {
    // Reuses the const lookup and its check, then drops const on a room this state owns.
    return const_cast<MapRoom&>(static_cast<const LevelState&>(*this).Room(number));
}

const MapRoom& LevelState::Room(std::int32_t number) const {
    // Checks both RoomCount and the list's size, so a count ahead of the stored rooms still
    // raises.
    if (number < 1 || number > RoomCount || static_cast<std::size_t>(number) > LevelRooms.size()) {
        throw MirvexError("Room " + std::to_string(number) + " does not exist; the level has " +
                              std::to_string(RoomCount) + " rooms.",
                          ErrorNumber::SubscriptOutOfRange, "LevelState");
    }
    // Rooms number from 1, so room n is entry n - 1.
    return LevelRooms[static_cast<std::size_t>(number - 1)];
}

}  // namespace mirvex
