// The stairs down of a ready-to-run level: in the room a walker from the
// stairs up (room 1) reaches last, so the party crosses the level to go
// deeper. They lie inside that room, along its second row from the bottom at
// its east end, and are drawn with rails that narrow away from the room, so
// that no one mistakes them for the straight-railed stairs up.
#pragma once

#include <optional>

#include "layout/LevelState.h"
#include "model/LevelMap.h"

namespace mirvex {

// Chooses the room, draws the stairs into the level's drawing and records them
// in state.StairsDown. A level of one room gets none.
void PlaceStairsDown(LevelState& state);

}  // namespace mirvex
