/*
 * Builds random treasure hoards for room keys. TreasureTable::From sorts the hoard entries that
 * have a detail row into coin rows and thing rows, and keeps the containers the data knows.
 * MakeTreasure then draws one or two kinds of coin and a few things, never the same row twice.
 * Each thing becomes a line through MakeThing, which calls MakeMagic with a DrawBonus result for
 * magic items. Identical lines are merged, and the first container from a random start that Holds
 * the coins and the bulkiest thing is chosen. Rows point into the hoard vector and the data maps,
 * so both must outlive the table.
 */
#include "contents/KeyTreasure.h"

#include <algorithm>
#include <cmath>

#include "contents/KeyDraws.h"

namespace mirvex {

namespace {

// Added per plus to the list price of magic gear: a 10 gp item at +2 is worth 10 + 2 × 500 = 1010
// gp.
constexpr double kMagicGearPricePerPlus = 500;

// Replaces every "{bonus}" (7 characters) with the signed bonus.
std::string WithBonus(const std::string& text, std::int32_t bonus) {
    std::string filled = text;
    const std::string shown = BonusText(bonus);
    for (std::size_t at = filled.find("{bonus}"); at != std::string::npos; at = filled.find("{bonus}", at)) {
        filled.replace(at, 7, shown);
        // The search resumes after the inserted text, so text already inserted is never searched
        // again.
        at += shown.size();
    }
    return filled;
}

// +1 more than half the time, +3 seldom; one magic item in twenty is cursed.
std::int32_t DrawBonus(RandomSource& random, std::int32_t level) {
    // One draw in twenty is cursed, and three cursed draws in ten of those are -2, giving overall
    // odds of about 1.5% for -2 and 3.5% for -1.
    if (Chance(random, 0.05)) return Chance(random, 0.3) ? -2 : -1;
    const double roll = random.Next();
    if (roll < 0.6) return 1;
    // A roll from 0.6 up to 0.88 gives +2. Any higher roll also gives +2 below level 3, so +3 only
    // appears from level 3 down.
    if (roll < 0.88 || level < 3) return 2;
    return 3;
}

// Rounds to whole gold pieces, with a floor of 1: a worth of 0.4 becomes 1.
double WholeGold(double value) { return std::max(1.0, std::round(value)); }

// A magic version of a thing: its name, worth and what it does.
void MakeMagic(TreasureLine& line, const TreasureTable::Row& row, std::int32_t bonus) {
    // Row.Detail must not be null.
    const HoardDetail& detail = *row.Detail;
    line.Magic = true;
    line.Bonus = bonus;
    // A negative bonus means cursed: the item is worth nothing and takes its effect text from the
    // curse.
    line.Cursed = bonus < 0;
    if (line.Cursed) {
        line.Name = "cursed " + row.Entry->Description + " " + BonusText(bonus);
        line.Plural = "cursed " + detail.Plural + " " + BonusText(bonus);
        line.ValueEach = 0;
        line.Effect = WithBonus(detail.Curse, bonus);
        return;
    }
    line.Name = row.Entry->Description + " " + BonusText(bonus);
    line.Plural = detail.Plural + " " + BonusText(bonus);
    line.Effect = WithBonus(detail.Effect, bonus);
    if (detail.Kind == TreasureKind::Magic) {
        // Magic items gain half their list price per plus above +1: 1000 gp at +3 gives 1000 × 2 =
        // 2000, and at +1 stays 1000.
        line.ValueEach = WholeGold(detail.ListPrice * (1 + 0.5 * (bonus - 1)));
    } else {
        line.ValueEach = detail.ListPrice + kMagicGearPricePerPlus * bonus;
    }
}

// Starts as the plain, singular entry. Only the kind-specific branches set the value, count, magic
// flag or effect.
TreasureLine MakeThing(RandomSource& random, const TreasureTable::Row& row, std::int32_t level) {
    const HoardDetail& detail = *row.Detail;
    const HoardEntry& entry = *row.Entry;
    TreasureLine line;
    line.Name = entry.Description;
    line.Plural = detail.Plural;
    switch (detail.Kind) {
        case TreasureKind::Gem:
        case TreasureKind::Jewellery:
        case TreasureKind::Art:
        case TreasureKind::Goods: {
            // Worth more the deeper they lie; gems come by the handful.
            if (detail.Kind == TreasureKind::Gem) {
                // Gems number from 1 to 1 + level/3: at level 7 that is 1 to 3.
                line.Count = 1 + static_cast<std::int32_t>(PickIndex(random, static_cast<std::size_t>(1 + level / 3)));
            }
            const double worth = entry.ValueLow + static_cast<double>(random.Next()) * (entry.ValueHigh - entry.ValueLow);
            // The worth is a draw between the entry's low and high values, raised 10% per level
            // past 1. A worth of 50 at level 5 becomes 50 × 1.4 = 70. A worth of zero or less
            // stays 0 and is not lifted to 1.
            line.ValueEach = worth > 0 ? WholeGold(worth * (1 + 0.1 * (level - 1))) : 0;
            break;
        }
        case TreasureKind::Gear:
            line.ValueEach = detail.ListPrice;
            // Gear marked "M" turns magic with a chance of 0.15 + 0.02 × level, capped at 0.4:
            // 0.25 at level 5, and the cap from level 13 on.
            if (entry.Magical == "M" && Chance(random, std::min(0.4, 0.15 + 0.02 * level))) {
                MakeMagic(line, row, DrawBonus(random, level));
            }
            break;
        case TreasureKind::Magic:
            MakeMagic(line, row, DrawBonus(random, level));
            break;
        // Potions and scrolls count as magic but have no bonus, sell at list price and keep their
        // effect unchanged.
        case TreasureKind::Potion:
        case TreasureKind::Scroll:
            line.Magic = true;
            line.ValueEach = detail.ListPrice;
            line.Effect = detail.Effect;
            break;
        case TreasureKind::Document:
        case TreasureKind::Coins:
            line.Effect = detail.Effect;
            break;
    }
    return line;
}

// None and Large hold anything. Medium holds up to 1000 coins and nothing Large. Small holds up to
// 100 coins and only Tiny things.
bool Holds(ContainerSize size, double coins, Bulk largest) {
    switch (size) {
        case ContainerSize::None:
        case ContainerSize::Large:
            return true;
        case ContainerSize::Medium:
            return coins <= 1000 && largest != Bulk::Large;
        case ContainerSize::Small:
            return coins <= 100 && largest == Bulk::Tiny;
    }
    return true;
}

}  // namespace

// Zero and positive bonuses both pass the first test differently: positive gets a "+", while zero
// and negative get no added sign ("0", "-1").
std::string BonusText(std::int32_t bonus) { return (bonus > 0 ? "+" : "") + std::to_string(bonus); }

// Entries are matched to details by description. A coin-kind detail puts the row among the coins,
// and any other kind among the things.
TreasureTable TreasureTable::From(const std::vector<HoardEntry>& hoard, const std::vector<std::string>& containers,
                                  const ReadyToRunData& data) {
    TreasureTable table;
    for (const HoardEntry& entry : hoard) {
        const auto detail = data.Hoard.find(entry.Description);
        if (detail == data.Hoard.end()) continue;
        (detail->second.Kind == TreasureKind::Coins ? table.Coins : table.Things).push_back(Row{&entry, &detail->second});
    }
    for (const std::string& container : containers) {
        const auto trait = data.Containers.find(container);
        if (trait == data.Containers.end()) continue;
        const ContainerTrait& is = trait->second;
        table.Containers.push_back(
            Container{is.Size == ContainerSize::None ? std::string() : container, is.Size, is.Lockable});
    }
    return table;
}

KeyTreasure MakeTreasure(RandomSource& random, const TreasureTable& table, TreasureSource source,
                         std::int32_t level) {
    KeyTreasure treasure;
    // A vault doubles its coins. A trap, special or hidden hoard (small) halves them, and a lair
    // keeps them as drawn.
    const bool rich = source == TreasureSource::Vault;
    const bool small = source != TreasureSource::Lair && !rich;

    // Coins: an amount that grows with the level, of one or two kinds.
    std::vector<std::size_t> coinRows(table.Coins.size());
    for (std::size_t i = 0; i < coinRows.size(); ++i) coinRows[i] = i;
    // A vault always takes 2 kinds of coin, a lair 1 or 2 with even odds, and any other source 1.
    const std::size_t coinKinds = rich ? 2 : source == TreasureSource::Lair ? 1 + (Chance(random, 0.5) ? 1 : 0) : 1;
    double coins = 0;
    // Each drawn kind is erased from the candidates, so no kind repeats. There are fewer kinds
    // when the table holds fewer.
    for (std::size_t k = 0; k < coinKinds && !coinRows.empty(); ++k) {
        const std::size_t pick = PickIndex(random, coinRows.size());
        const TreasureTable::Row& row = table.Coins[coinRows[pick]];
        coinRows.erase(coinRows.begin() + static_cast<std::ptrdiff_t>(pick));
        // With NumLow 10, NumHigh 50, level 3 and a draw of 0.5: 30 + 25 = 55 coins. A vault makes
        // that 110; a small hoard makes it 27.5, rounded to 28.
        double count = std::round(row.Entry->NumLow * level + row.Entry->NumHigh * static_cast<double>(random.Next()));
        count = std::max(1.0, std::round(count * (rich ? 2.0 : small ? 0.5 : 1.0)));
        TreasureLine& line = treasure.Lines.emplace_back();
        line.Coins = true;
        line.Name = row.Entry->Description;
        line.Plural = row.Detail->Plural;
        // Clamped to stay within int32, while the running total used for the container check keeps
        // the full count.
        line.Count = static_cast<std::int32_t>(std::min(count, 1.0e9));
        line.ValueEach = row.Detail->ListPrice;
        coins += count;
    }

    // Things, each entry of the table at most once in a hoard.
    std::size_t things = 0;
    if (rich) {
        // A vault gets 2 to 4 things, a lair 0 to 2 (plus 1 from level 5), and any other source 0
        // or 1.
        things = 2 + PickIndex(random, 3);
    } else if (source == TreasureSource::Lair) {
        things = PickIndex(random, 3) + (level >= 5 ? 1 : 0);
    } else {
        things = PickIndex(random, 2);
    }
    std::vector<std::size_t> thingRows(table.Things.size());
    for (std::size_t i = 0; i < thingRows.size(); ++i) thingRows[i] = i;
    Bulk largest = Bulk::Tiny;
    for (std::size_t k = 0; k < things && !thingRows.empty(); ++k) {
        const std::size_t pick = PickIndex(random, thingRows.size());
        const TreasureTable::Row& row = table.Things[thingRows[pick]];
        thingRows.erase(thingRows.begin() + static_cast<std::ptrdiff_t>(pick));
        // The largest bulk drawn so far, counting things that merge into an earlier line.
        largest = std::max(largest, row.Detail->Size);
        TreasureLine line = MakeThing(random, row, level);
        // A thing matching an earlier non-coin line by name, worth and effect adds its count to
        // that line.
        const auto same = std::find_if(treasure.Lines.begin(), treasure.Lines.end(), [&](const TreasureLine& other) {
            return !other.Coins && other.Name == line.Name && other.ValueEach == line.ValueEach &&
                   other.Effect == line.Effect;
        });
        if (same != treasure.Lines.end()) {
            same->Count += line.Count;
        } else {
            treasure.Lines.push_back(std::move(line));
        }
    }

    // A container that can hold it: the one drawn, else the next that can. A
    // hidden hoard lies where it is hidden; a container's words would name a
    // place of their own.
    if (source != TreasureSource::Hidden && !table.Containers.empty()) {
        // Tries containers in order from a random start, wrapping round. With 3 containers and a
        // start of 2, the order is 2, 0, 1. If none can hold the hoard, Container is left unset.
        const std::size_t first = PickIndex(random, table.Containers.size());
        for (std::size_t k = 0; k < table.Containers.size(); ++k) {
            const TreasureTable::Container& container = table.Containers[(first + k) % table.Containers.size()];
            if (Holds(container.Size, coins, largest)) {
                treasure.Container = container.Description;
                treasure.Lockable = container.Lockable;
                break;
            }
        }
    }
    return treasure;
}

}  // namespace mirvex
