// What every step of a room entry reads: the one random source, the reference
// data and its statements, the game master's chosen monsters, and the flag that
// tells the hoard step whether the room has an encounter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

struct RoomContext {
    RandomSource& Random;
    const ReferenceData& Data;
    GenerationQueries& Queries;
    const std::vector<std::string>& Monsters;  // the chosen list, in list order
    bool EveryRoomEncounter = false;
    std::int32_t CurrentLevel = 1;
    bool RoomHasEncounter = false;
};

}  // namespace mirvex
