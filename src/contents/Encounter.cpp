#include "contents/Encounter.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/Dice.h"
#include "base/Error.h"
#include "base/Rounding.h"
#include "contents/Treasure.h"
#include "rtf/RtfEscape.h"
#include "rtf/TextTable.h"

namespace mirvex {

namespace {

constexpr std::array<const char*, 10> kHeadings = {"Monster", "XP",    "Treasure", "AC", "Att#",
                                                   "Move",    "Damage", "THAC0",   "HD", "HP"};

std::string Shown(const std::optional<std::string>& value) { return EscapeRtf(value.value_or("")); }

}  // namespace

std::string HitDiceText(const EncounterMonster& monster) {
    switch (monster.HD) {
        case -1:
            return "Special\r\n";
        case -2:
            return "Varies\r\n";
        case -3:
            return "Same as Level\r\n";
        default:
            break;
    }
    std::string text = std::to_string(monster.HD);
    if (monster.HdPlus.has_value() && *monster.HdPlus != 0) text += "+" + std::to_string(*monster.HdPlus);
    return text;
}

void WriteEncounter(RoomContext& room) {
    const auto chosen = static_cast<std::int32_t>(room.Monsters.size());
    if (chosen == 0) return;
    bool anyName = false;
    for (const std::string& name : room.Monsters) anyName = anyName || !name.empty();
    if (!anyName) return;

    const auto groups = static_cast<std::int32_t>(RoundHalfEven(room.Random.Next() * 3.0f + 1.0f));
    std::optional<TextTable> table;
    bool headingWritten = false;
    std::int32_t nextRow = 2;
    for (std::int32_t group = 1; group <= groups; ++group) {
        if (!room.EveryRoomEncounter && !(room.Random.Next() * 100.0f < 80.0f)) continue;

        std::int32_t individuals = 0;
        do {
            individuals = static_cast<std::int32_t>(std::floor(room.Random.Next() * 7.0f)) - groups;
        } while (individuals < 1);

        if (!headingWritten) {
            room.Attr.Set(10, false, true);
            room.Doc.InsertText("   Encounter:", &room.Attr);
            headingWritten = true;
        }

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
        if (!table) table.emplace(1, 10, 1, 1);
        for (std::int32_t column = 1; column <= 10; ++column) table->At(column, 1) = kHeadings[column - 1];

        // The group's rows differ only in treasure (column 3) and hit points (column 10).
        const std::array<std::string, 10> shared = {
            EscapeRtf(monster.Creature), Shown(monster.XP),    std::string(),
            EscapeRtf(monster.AC),       EscapeRtf(monster.Attacks), Shown(monster.Move),
            Shown(monster.Damage),       Shown(monster.THAC0), HitDiceText(monster),
            std::string()};
        for (std::int32_t individual = 0; individual < individuals; ++individual) {
            room.RoomHasEncounter = true;
            table->ResizeRows(nextRow);
            const std::int32_t row = nextRow++;
            for (std::int32_t column = 1; column <= 10; ++column)
                table->At(column, row) = shared[static_cast<std::size_t>(column - 1)];
            table->At(3, row) = MonsterTreasure(room, monster.ID);
            const std::int32_t hitPoints =
                RollDice(room.Random, monster.HDSides, monster.HD) + monster.HdPlus.value_or(0);
            table->At(10, row) = std::to_string(hitPoints);
        }
    }
    if (table) room.Doc.insertTable(*table);
}

}  // namespace mirvex
