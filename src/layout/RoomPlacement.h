// Room placement: how many rooms a level gets, where each one goes, and the
// stairs in room 1. Rooms are drawn the moment they are placed, so the map in
// the document grows in the same order as the grid.
#pragma once

#include <cstdint>

#include "layout/LevelState.h"

namespace mirvex {

// A room of a level is given up after this many rejected places in a row; the
// level then keeps the rooms placed so far. Rooms are redrawn in full on every
// rejection, so with room to spare a room lands within a few tries; only a grid
// with no free place left for what is drawn gets anywhere near this.
inline constexpr std::int32_t kRejectedPlacesLimit = 5000;

// The stairs give up drawing random starts after this many draws and take the
// first cell of room 1 where they fit. Room 1 always has such a cell, so with a
// working random source this is never reached.
inline constexpr std::int32_t kStairsDrawLimit = 1000000;

// Places between 5 and roomLimit - 1 rooms (5 when roomLimit is 5), numbered in
// order of placement, with the stairs directly after room 1 and every room
// offered to trap placement after it is drawn. roomLimit is the whole part of
// the maximum-rooms answer, at least 5.
void PlaceRooms(LevelState& state, std::int32_t roomLimit);

// Draws and marks the room when every cell of it is free and inside the grid;
// otherwise changes nothing and returns false. Room 1 is also refused when none
// of its cells can start the stairs.
bool PlaceRoom(LevelState& state, std::int32_t row, std::int32_t column, std::int32_t height,
               std::int32_t width, std::int16_t number);

// Four hall cells along a row, the first a random cell of room 1, drawn with
// rungs. Called with room 1 as the only room of the level.
void PlaceStairs(LevelState& state);

}  // namespace mirvex
