// The working state of one level's layout, shared by the operations of room
// placement, hall drawing and room connection: where they draw (the level's
// map drawing), where they draw from (the random source), whom they offer
// places for traps, the map geometry of the document, and what the level holds
// so far.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "appendices/TrapPlacement.h"
#include "base/RandomSource.h"
#include "layout/LevelGrid.h"
#include "layout/MapRoom.h"
#include "model/LevelMap.h"
#include "model/MapDrawing.h"
#include "model/MapGeometry.h"

namespace mirvex {

struct LevelState {
    LevelState(MapDrawing& drawing, RandomSource& random, TrapPlacement& traps,
               const MapGeometry& geometry);

    MapDrawing& Drawing;
    RandomSource& Random;
    TrapPlacement& Traps;
    const MapGeometry Geometry;

    LevelGrid Grid;
    std::int16_t RoomCount = 0;
    std::vector<MapRoom> LevelRooms;  // room n is LevelRooms[n - 1]
    LevelStairs Stairs;
    std::optional<LevelStairs> StairsDown;  // a ready-to-run level above the last
    std::vector<LevelDoor> Doors;  // every door, opening and wall piece, as drawn

    // Room n, 1 to RoomCount; raises a MirvexError for any other number.
    MapRoom& Room(std::int32_t number);
    const MapRoom& Room(std::int32_t number) const;

    // Int(r * factor + addend) for a fresh draw r, the product and the sum taken
    // in single precision: which whole number a draw near a boundary lands on
    // depends on that.
    std::int32_t DrawWhole(std::int32_t factor, std::int32_t addend = 0) {
        const float product = Random.Next() * static_cast<float>(factor);
        const float sum = product + static_cast<float>(addend);
        return static_cast<std::int32_t>(std::floor(sum));
    }
    // Drops draws that DrawWhole would have taken to no effect.
    void SkipDraws(std::uint64_t draws) { Random.Skip(draws); }
};

}  // namespace mirvex
