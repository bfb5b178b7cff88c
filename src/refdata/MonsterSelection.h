// The monster selection behind the third wizard page: which creatures match the
// terrain, climate, Subterranean and level-range answers; and the order and
// no-repeat rule of the candidate and chosen pick lists, shared by the wizard
// and mirvex-cli so both build the same Monsters list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvex {

class Database;

// The answers the selection reads. Terrain and climate "Any" (exactly) filter
// nothing; Subterranean adds the creatures of terrain Subterranean to a chosen
// terrain and does nothing with "Any". The level texts are read as the level
// boxes read them (their leading number; no number reads as 0).
struct MonsterFilter {
    std::string Terrain = "Any";
    std::string Climate = "Any";
    bool Subterranean = true;
    std::string FromLevel = "1";
    std::string ToLevel = "1";
};

// The candidates' names in the order the database returns them, one per
// matching row (a creature stored twice comes twice). A creature's hit dice are
// rounded half to even before the level range is applied, so the codes -1, -2
// and -3 match only a lower bound at or below them; a lower bound above the
// upper one matches nothing. A hit dice value that cannot be read is refused
// with a message naming the creature's row.
std::vector<std::string> SelectMonsterCandidates(const Database& database,
                                                 const MonsterFilter& filter);

// The pick lists' order: alphabetical without regard to letter case, names that
// differ only in case in byte order.
bool PickListLess(std::string_view left, std::string_view right);
void SortPickList(std::vector<std::string>& names);

// Adds a name to a sorted chosen list unless the list holds exactly that text
// already; the list stays sorted. True when the name was added.
bool AddToChosenList(std::vector<std::string>& chosen, const std::string& name);

// The name as the Monster table stores it (an exact match first, otherwise one
// that differs only in letter case); nullopt when no creature has that name.
std::optional<std::string> FindCreature(const Database& database, const std::string& name);

}  // namespace mirvex
