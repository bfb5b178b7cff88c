#include "appendices/MonsterAppendix.h"

namespace mirvex {

std::vector<MonsterBlock> MonsterAppendixBlocks(GenerationQueries& queries,
                                                const std::vector<std::string>& chosenMonsters) {
    std::vector<MonsterBlock> blocks;
    if (chosenMonsters.empty()) return blocks;
    for (const AppendixMonster& monster : queries.AppendixMonsterRows(chosenMonsters)) {
        blocks.push_back(MonsterBlock{monster.Creature, monster.AC, monster.HDSides, monster.HD,
                                      monster.HDValue, monster.HdPlus, monster.HdPlusValue,
                                      monster.Attacks, monster.Damage, monster.Size, monster.Move,
                                      monster.XP, monster.Treasure, monster.Align, monster.Climate,
                                      monster.Terrain, monster.Description, monster.Remarks,
                                      monster.Notes});
    }
    return blocks;
}

}  // namespace mirvex
