// Treasure in two places: the Treasure cell of each monster row (coins and gems
// from the monster's treasure types, sometimes its lair treasure), and a room's
// hoard (amounts that grow with the level, items that may be magical, and the
// container that holds them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contents/RoomContext.h"
#include "model/RoomEntry.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

struct MonsterTreasureText {
    std::string Text;  // "12gp, 5 gems"; empty when nothing was found
    bool InLair = false;
};

MonsterTreasureText MonsterTreasure(RoomContext& room, std::int32_t monsterId);

// The hoard and container rows, read on the first hoard of the program run and
// kept for the rest of it, with the per-level count.
struct HoardState {
    bool Opened = false;
    std::vector<HoardEntry> Hoard;
    std::vector<std::string> Containers;
    std::int32_t Level = 0;
    std::int32_t LevelCount = 0;
};

// A room with an encounter may get a hoard, set in the entry.
void WriteHoard(RoomContext& room, HoardState& state, RoomEntry& entry);

}  // namespace mirvex
