// Where each room's doors and openings lead, read from the finished map: the
// room beyond the wall, or every room the hall beyond reaches. The ready-to-run
// key prints them under each room's heading, so it says what the map shows.
#pragma once

#include <vector>

#include "layout/LevelState.h"
#include "model/LevelMap.h"

namespace mirvex {

// Fills the Exits of every room of rooms (room n is rooms[n - 1]).
void DescribeExits(const LevelState& state, std::vector<LevelRoom>& rooms);

}  // namespace mirvex
