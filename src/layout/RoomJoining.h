// Joining every room: after room connection, while some room cannot be
// reached from the stairs' room, the nearest unreached part of the level (a
// room with whatever halls already reach it) is joined to the reached part by
// one more hall. The hall runs through unused cells only, never through a room
// or another hall: straight if one fits, else with one bend, else along the
// shortest way there is, bending where it must. It is built by the hall
// primitives, as every hall is (two walls a leg, wall pieces closing each
// bend, the cells marked, every piece offered to trap placement), with a door
// at each end, and the rooms it joins list each other.
#pragma once

#include "layout/LevelState.h"

namespace mirvex {

// Returns the number of halls built. A part that no hall through unused cells
// can reach stays apart; every other room is reachable afterwards.
std::int32_t JoinEveryRoom(LevelState& state);

}  // namespace mirvex
