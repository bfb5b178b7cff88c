// Treasure a game master can hand out: coins and gems that grow with depth,
// plain gear at its list price whatever the depth, magic with a bonus from +1
// to +3 and a one-line effect, curses rare and named as such, identical things
// on one line ("2 potions of climbing (80 gp each)"), in a container that can
// hold them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "model/RoomEntry.h"
#include "refdata/ReadyToRunData.h"
#include "refdata/ReferenceData.h"

namespace mirvex {

// Whose treasure it is: it decides how much there is and what holds it.
enum class TreasureSource { Lair, Vault, Trap, Special, Hidden };

// The hoard entries and containers the data describes, read once a dungeon.
struct TreasureTable {
    struct Row {
        const HoardEntry* Entry;
        const HoardDetail* Detail;
    };
    std::vector<Row> Coins;
    std::vector<Row> Things;
    struct Container {
        std::string Description;  // empty for "None": the treasure lies loose
        ContainerSize Size;
        bool Lockable;
    };
    std::vector<Container> Containers;

    // Entries and containers without a row of details are left out.
    static TreasureTable From(const std::vector<HoardEntry>& hoard, const std::vector<std::string>& containers,
                              const ReadyToRunData& data);
};

KeyTreasure MakeTreasure(RandomSource& random, const TreasureTable& table, TreasureSource source,
                         std::int32_t level);

// "+2", "-1": a bonus as the treasure lines write it.
std::string BonusText(std::int32_t bonus);

}  // namespace mirvex
