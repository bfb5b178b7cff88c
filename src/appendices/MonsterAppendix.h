// "Appendix 1: Monsters": a statistics block for every chosen monster, whether
// or not an encounter used it, in alphabetical order of the creature's name.
#pragma once

#include <string>
#include <vector>

#include "model/Dungeon.h"
#include "refdata/GenerationQueries.h"

namespace mirvex {

// Asks nothing of the database when no monster is chosen.
std::vector<MonsterBlock> MonsterAppendixBlocks(GenerationQueries& queries,
                                                const std::vector<std::string>& chosenMonsters);

}  // namespace mirvex
