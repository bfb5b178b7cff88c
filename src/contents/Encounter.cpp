#include "contents/Encounter.h"

#include <cmath>
#include <optional>

#include "base/Dice.h"
#include "base/Error.h"
#include "base/Rounding.h"
#include "contents/Treasure.h"

namespace mirvex {

namespace {

std::string Shown(const std::optional<std::string>& value) { return value.value_or(""); }

}  // namespace

// Negative HD values are codes that stand for a text; a nonzero HdPlus is appended, as in "3+1".
std::string HitDiceText(const EncounterMonster& monster) {
    switch (monster.HD) {
        case -1:
            return "Special";
        case -2:
            return "Varies";
        case -3:
            return "Same as Level";
        default:
            break;
    }
    std::string text = std::to_string(monster.HD);
    if (monster.HdPlus.has_value() && *monster.HdPlus != 0) text += "+" + std::to_string(*monster.HdPlus);
    return text;
}

// Adds to a room's entry up to four groups of the chosen monsters. Each group forms with chance 80
// unless every room has an encounter, takes one monster and a count of individuals, and gives each
// individual its own treasure and rolled hit points. Rows collect locally and replace the entry's
// encounter only once every group has been made.
void WriteEncounter(RoomContext& room, RoomEntry& entry) {
    const auto chosen = static_cast<std::int32_t>(room.Monsters.size());
    if (chosen == 0) return;
    bool anyName = false;
    for (const std::string& name : room.Monsters) anyName = anyName || !name.empty();
    // The name loop below ends only on a nonempty name, so it needs at least one; returning here
    // also uses no draws.
    if (!anyName) return;

    // r * 3 + 1 lies in [1, 4), so groups range from 1 to 4, with 4 only when r is at least 5/6.
    const auto groups = static_cast<std::int32_t>(RoundHalfEven(room.Random.Next() * 3.0f + 1.0f));
    // The rows join the entry when every group is made: a group that fails
    // leaves the encounter begun but without rows.
    std::vector<EncounterRow> rows;
    for (std::int32_t group = 1; group <= groups; ++group) {
        // Short-circuit: when every room has an encounter, no draw is taken for the check, which
        // shifts all later draws.
        if (!room.EveryRoomEncounter && !(room.Random.Next() * 100.0f < 80.0f)) continue;

        std::int32_t individuals = 0;
        do {
            // floor(r * 7) is 0 to 6, so four groups allow only 1 or 2 individuals and one group
            // allows 1 to 5.
            individuals = static_cast<std::int32_t>(std::floor(room.Random.Next() * 7.0f)) - groups;
        } while (individuals < 1);

        if (!entry.Encounter) entry.Encounter.emplace();

        // Position L lies past the end and is drawn again, so the first chosen
        // monster comes up half as often as each of the others.
        std::string name;
        do {
            const auto position =
                static_cast<std::int64_t>(RoundHalfEven(static_cast<float>(chosen) * room.Random.Next()));
            name = position < chosen ? room.Monsters[static_cast<std::size_t>(position)] : std::string();
        } while (name.empty());

        const std::optional<EncounterMonster> found = room.Queries.EncounterMonsterRow(name);
        if (!found) {
            throw MirvexError("The chosen monster \"" + name + "\" is not in the reference database.",
                              ErrorNumber::Database);
        }
        const EncounterMonster& monster = *found;

        // The group's rows differ only in treasure and hit points.
        EncounterRow shared;
        shared.Monster = monster.Creature;
        shared.XP = Shown(monster.XP);
        shared.AC = monster.AC;
        shared.Attacks = monster.Attacks;
        shared.Move = Shown(monster.Move);
        shared.Damage = Shown(monster.Damage);
        shared.THAC0 = Shown(monster.THAC0);
        shared.HitDice = HitDiceText(monster);
        for (std::int32_t individual = 0; individual < individuals; ++individual) {
            // Set only when a row is made, so a room whose groups all fail the 80 check stays
            // without one.
            room.RoomHasEncounter = true;
            EncounterRow& row = rows.emplace_back(shared);
            const MonsterTreasureText treasure = MonsterTreasure(room, monster.ID);
            row.Treasure = treasure.Text;
            row.InLair = treasure.InLair;
            // HD dice of HDSides sides each, plus HdPlus when present.
            row.HitPoints = RollDice(room.Random, monster.HDSides, monster.HD) + monster.HdPlus.value_or(0);
        }
    }
    if (!rows.empty()) entry.Encounter = std::move(rows);
}

}  // namespace mirvex
