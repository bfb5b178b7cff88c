#include "refdata/MonsterSelection.h"

#include <algorithm>

#include "base/Error.h"
#include "base/NumberText.h"
#include "refdata/Database.h"
#include "refdata/KeyedCollection.h"
#include "refdata/Statements.h"

namespace mirvex {

namespace {

// The selection rounds every creature's hit dice. When the statement fails,
// the likeliest cause is a hit dice value that is not a number; find the first
// such row and report it, so the message names the creature to mend.
void ReportUnreadableHitDice(const Database& database) {
    Query rows(database, sql::kMonsters, "Monster");
    while (rows.Next()) rows.Int32("HD");
}

}  // namespace

std::vector<std::string> SelectMonsterCandidates(const Database& database,
                                                 const MonsterFilter& filter) {
    // Only the exact text "Any" means no filter, as the lists' own entry.
    const bool filterTerrain = filter.Terrain != "Any";
    const bool filterClimate = filter.Climate != "Any";
    Query rows(database, sql::MonsterSelection(filterTerrain, filter.Subterranean, filterClimate),
               "Monster");
    if (filterTerrain) rows.Bind(1, filter.Terrain);
    if (filterClimate) rows.Bind(2, filter.Climate);
    rows.Bind(3, ReadLeadingNumber(filter.ToLevel));
    rows.Bind(4, ReadLeadingNumber(filter.FromLevel));

    std::vector<std::string> names;
    try {
        while (rows.Next()) names.push_back(rows.Text("Creature"));
    } catch (const MirvexError&) {
        ReportUnreadableHitDice(database);
        throw;
    }
    return names;
}

bool PickListLess(std::string_view left, std::string_view right) {
    const std::string foldedLeft = FoldCase(left);
    const std::string foldedRight = FoldCase(right);
    if (foldedLeft != foldedRight) return foldedLeft < foldedRight;
    return left < right;
}

void SortPickList(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return PickListLess(a, b); });
}

bool AddToChosenList(std::vector<std::string>& chosen, const std::string& name) {
    if (std::find(chosen.begin(), chosen.end(), name) != chosen.end()) return false;
    const auto at = std::upper_bound(
        chosen.begin(), chosen.end(), name,
        [](const std::string& a, const std::string& b) { return PickListLess(a, b); });
    chosen.insert(at, name);
    return true;
}

std::optional<std::string> FindCreature(const Database& database, const std::string& name) {
    Query rows(database, sql::kCreatureByName, "Monster");
    rows.Bind(1, name);
    std::optional<std::string> found;
    while (rows.Next()) {
        std::string stored = rows.Text("Creature");
        if (stored == name) return stored;
        if (!found) found = std::move(stored);
    }
    return found;
}

}  // namespace mirvex
