// Room connection: straight halls from each room to the nearest occupied cell
// west, east or north of it, with a door or an opening at each end, and one bent
// hall for a room that stays alone. Nothing guarantees that every room can be
// reached from every other; what is guaranteed is that a level always ends.
#pragma once

#include <cstdint>

#include "layout/LevelState.h"

namespace mirvex {

// A room makes passes over its three sides until a hall joins it, at most this
// many (the counter starts at 0 and stops past 3000).
inline constexpr std::int32_t kConnectionPasses = 3001;
// Rooms still alone after their first turn get this many more turns before the
// bent hall.
inline constexpr std::int32_t kConnectionRetries = 10;

// Records a hall between room i and the target room: each lists the other and
// both are connected. A target of 0 (a hall that ends at another hall) joins
// room i to no room.
void RecordLink(LevelState& state, std::int16_t i, std::int16_t target);

// Every room in turn, then the retries of rooms still alone, then the bent hall
// for the rooms still alone after those.
void ConnectRooms(LevelState& state);

// Passes over room i's west, east and north sides (each tried with chance 0.35)
// until room i is connected or the passes run out. At least one pass is made.
void ConnectRoom(LevelState& state, std::int16_t i);

// One L-shaped hall from a random row of room i, across in steps of three
// columns towards the far side of the map, then along the first column that has
// an occupied cell. Builds nothing when no such cell is found.
void ConnectIsolatedRoom(LevelState& state, std::int16_t i);

}  // namespace mirvex
