// The overview at the head of a ready-to-run level's key: who lives there (by
// kind, number and room), a wandering monster table drawn from those residents
// (a d6, or a d8 for more than six kinds), the stairs, the traps, the best
// treasure, the experience, and one or two hooks that tie rooms together: a
// key carried by residents that opens a locked hoard elsewhere, a prisoner, or
// a rivalry. The rooms a hook ties say so in their own entries.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contents/KeyDressing.h"
#include "contents/KeyMonsters.h"
#include "model/Level.h"

namespace mirvex {

// Room n's group is groups[n - 1].
using LevelGroups = std::vector<std::optional<MonsterGroup>>;

LevelSummary SummariseLevel(const Level& level, const std::vector<KeyMonster>& monsters,
                            const LevelGroups& groups);

// Adds one or two hooks to the summary and their notes to the rooms they tie
// (a hoard a key opens becomes locked); none when the level's residents and
// rooms allow none.
void AddHooks(RandomSource& random, const std::vector<Hook>& hooks, KeyUsage& usage,
              const std::vector<KeyMonster>& monsters, const LevelGroups& groups, Level& level,
              LevelSummary& summary);

}  // namespace mirvex
