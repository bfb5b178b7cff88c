/*
 * Turns the chosen monster names into appendix statistics blocks through the generation queries.
 */
#include "appendices/MonsterAppendix.h"

namespace mirvex {

std::vector<MonsterBlock> MonsterAppendixBlocks(GenerationQueries& queries,
                                                const std::vector<std::string>& chosenMonsters) {
    if (chosenMonsters.empty()) return {};
    return queries.AppendixMonsterRows(chosenMonsters);
}

}  // namespace mirvex
