// A room's encounter: up to four groups of the chosen monsters, each present
// with a chance, made into one ten-column row per individual monster, with its
// rolled hit points and its own treasure.
#pragma once

#include <string>

#include "contents/RoomContext.h"
#include "model/RoomEntry.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

// Sets the entry's encounter once its first group is present (the rows come
// when every group is made) and RoomHasEncounter when there is a row.
void WriteEncounter(RoomContext& room, RoomEntry& entry);

// "4+1" for four hit dice and a bonus of 1; the three codes read as words.
std::string HitDiceText(const EncounterMonster& monster);

}  // namespace mirvex
