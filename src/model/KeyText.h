// The words of the ready-to-run key, made once from the model so that every
// writer (the document, the JSON, a web page) prints the same sentences: the
// facts line under a room's heading, the treasure lines, and the lines of a
// level's overview. Plain text; each writer escapes it for its own format.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Level.h"
#include "model/RoomEntry.h"

namespace mirvex {

// "north", "east", "south", "west".
const char* WallSideName(WallSide side);

// "north door to room 4", "east opening, hall to rooms 7 and 9".
std::string ExitText(const RoomExit& exit);

// "30 ft west to east by 50 ft north to south. Exits: north door to room 4.
// Stairs down to level 2. Trap a."
std::string FactsLine(const RoomFacts& facts);

// "2 potions of climbing (80 gp each): Lets the drinker climb ..."
std::string TreasureLineText(const TreasureLine& line);

// The sentence that closes a treasure: its worth in all and where it lies.
std::string TreasurePlaceText(const KeyTreasure& treasure);

// "1,500 gp", "0.5 gp".
std::string GoldText(double value);

// "3", "3 and 7", "3, 7 and 9".
std::string NumberList(const std::vector<std::int32_t>& numbers);

// "1-2: 1d4 Goblins (from rooms 3 and 7)".
std::string WanderingRollText(const WanderingRoll& roll);

// The overview of a level, a label and its text a line, in the order printed:
// scale, residents, wandering monsters (its rows follow as their own lines,
// labelled with their faces), stairs, traps, best treasure, experience, hooks.
std::vector<std::pair<std::string, std::string>> OverviewLines(const LevelSummary& summary,
                                                               std::int32_t feetPerSquare);

// The line printed under a ready-to-run level's map: the scale and the stairs.
std::string MapLegend(const Level& level);

}  // namespace mirvex
