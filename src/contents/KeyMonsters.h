// Who lives where in a ready-to-run dungeon. The chosen monsters spread over
// the dungeon's depth: the first level draws from the low end of their hit
// dice, the deepest from the high end, each level from a band around its share
// of the range, overlapping its neighbours. A group is one kind of creature, in
// numbers that suit it and the room (a leader of another kind only where the
// data names one, and the key says why); a creature that only swims lives only
// in a room with water, and what it is doing says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "model/RoomEntry.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReadyToRunData.h"

namespace mirvex {

// A chosen monster as the key sees it.
struct KeyMonster {
    EncounterMonster Row;
    MonsterLife Life;  // the data's, or a plain land creature's when it has none
    // Its level: the hit dice; "same as the level" counts as the dungeon level,
    // "special" and "varies" as fitting every level.
    std::optional<double> Level;
    double XP = 0;  // the leading number of its XP text
};

// Every chosen monster, in the order of the list; a name the database lacks is refused.
std::vector<KeyMonster> KeyMonsters(const std::vector<std::string>& chosen, GenerationQueries& queries,
                                    const ReadyToRunData& data);

// The weight of each monster on a level of a dungeon: 0 outside the level's band.
std::vector<double> DepthWeights(const std::vector<KeyMonster>& monsters, std::int32_t level, std::int32_t levels);

// One group of residents.
struct MonsterGroup {
    std::size_t Monster = 0;  // index into the chosen monsters
    std::int32_t Count = 1;
    std::optional<std::size_t> Leader;
    std::string Activity;
};

// A group for a room: its kind by the depth weights, the room's water and
// nature; nullopt when no chosen monster can live there.
std::optional<MonsterGroup> ChooseGroup(RandomSource& random, const std::vector<KeyMonster>& monsters,
                                        const std::vector<double>& depthWeights, RoomTags room,
                                        std::int32_t squares);

// "4 Goblins, playing at knucklebones. A Goblin Boss leads them, who ..."
std::string OccupantsText(const std::vector<KeyMonster>& monsters, const MonsterGroup& group);

// The rows of the encounter table: each individual with its rolled hit points.
void AddEncounterRows(RandomSource& random, const KeyMonster& monster, std::int32_t count,
                      std::vector<EncounterRow>& rows);

// "4 Goblins" or "1 Ogre".
std::string CountedName(const KeyMonster& monster, std::int32_t count);

}  // namespace mirvex
