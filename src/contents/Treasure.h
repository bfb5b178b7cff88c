// Treasure in two places: the Treasure cell of each monster row (coins and gems
// from the monster's treasure types, sometimes its lair treasure), and a room's
// hoard (amounts that grow with the level, items that may be magical, and the
// container that holds them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contents/RoomContext.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

std::string MonsterTreasure(RoomContext& room, std::int32_t monsterId);

// The hoard and container rows, read on the first hoard of the program run and
// kept for the rest of it, with the per-level count.
struct HoardState {
    bool Opened = false;
    std::vector<HoardEntry> Hoard;
    std::vector<std::string> Containers;
    std::int32_t Level = 0;
    std::int32_t LevelCount = 0;
};

void WriteHoard(RoomContext& room, HoardState& state);

}  // namespace mirvex
