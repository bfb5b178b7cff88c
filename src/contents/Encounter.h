// A room's encounter: up to four groups of the chosen monsters, each present
// with a chance, written as one ten-column table with a row per individual
// monster, its rolled hit points and its own treasure.
#pragma once

#include <string>

#include "contents/RoomContext.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

void WriteEncounter(RoomContext& room);

// "4+1" for four hit dice and a bonus of 1; the three codes read as words.
std::string HitDiceText(const EncounterMonster& monster);

}  // namespace mirvex
