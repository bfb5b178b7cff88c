/*
 * Turns the chosen monster names into KeyMonsters, then decides which of them live in a room and
 * how the key words and tabulates them. The order of the list KeyMonsters returns is the index
 * space every later call shares. DepthWeights gives one weight per entry for a level; ChooseGroup
 * multiplies those weights by the room's water, nature and floor space before a weighted draw, and
 * its MonsterGroup holds indices back into the same list. OccupantsText and CountedName word a
 * group, and AddEncounterRows appends one row per individual with rolled hit points.
 */
#include "contents/KeyMonsters.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/Dice.h"
#include "base/Error.h"
#include "contents/Encounter.h"
#include "contents/KeyDraws.h"
#include "refdata/KeyedCollection.h"

namespace mirvex {

namespace {

// "1,200" reads 1200; "varies" 0; "4/2" 4.
double LeadingWhole(const std::string& text) {
    // Digits accumulate from the first one on; leading spaces are skipped, commas after a digit
    // are passed over, and any other character ends the number, so text that begins with a letter
    // or a sign reads 0.
    double value = 0;
    bool any = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        } else if (c == ',' && any) {
            continue;
        } else if (any || c != ' ') {
            break;
        }
    }
    return value;
}

// How much floor one of them needs, in squares: four for a man-sized creature.
std::int32_t SquaresEach(const EncounterMonster& monster) {
    // Only the first character of Size counts, in either case; a missing or empty size is treated
    // as man-sized.
    const char size = monster.Size && !monster.Size->empty() ? monster.Size->front() : 'M';
    switch (size) {
        case 'L':
        case 'l':
            return 8;
        case 'H':
        case 'h':
        case 'G':
        case 'g':
            return 16;
        default:
            return 4;
    }
}

// Used when the ready-to-run data has no life for the monster: the plural adds an s, and groups
// run from 1 up to a maximum set by hit dice, so HD 3 gives 1 to 4 and HD 6 gives 1 to 2; a
// negative HD code falls under HD <= 1 and gives up to 6.
MonsterLife PlainLife(const EncounterMonster& monster) {
    MonsterLife life;
    life.Plural = monster.Creature + "s";
    life.GroupMin = 1;
    life.GroupMax = monster.HD <= 1 ? 6 : monster.HD <= 4 ? 4 : 2;
    return life;
}

}  // namespace

std::vector<KeyMonster> KeyMonsters(const std::vector<std::string>& chosen, GenerationQueries& queries,
                                    const ReadyToRunData& data) {
    std::vector<KeyMonster> monsters;
    for (const std::string& name : chosen) {
        // Blank names are skipped; a name the database lacks stops the whole list with a database
        // error.
        if (name.empty()) continue;
        const std::optional<EncounterMonster> row = queries.EncounterMonsterRow(name);
        if (!row) {
            throw MirvexError("The chosen monster \"" + name + "\" is not in the reference database.",
                              ErrorNumber::Database);
        }
        KeyMonster monster;
        monster.Row = *row;
        const auto life = data.Monsters.find(row->ID);
        monster.Life = life != data.Monsters.end() ? life->second : PlainLife(*row);
        // Negative HD values leave Level empty; DepthWeights then treats -3 as the dungeon level
        // and every other such value as fitting anywhere.
        if (row->HD >= 0) monster.Level = row->HD;
        monster.XP = row->XP ? LeadingWhole(*row->XP) : 0;
        monsters.push_back(std::move(monster));
    }
    return monsters;
}

std::vector<double> DepthWeights(const std::vector<KeyMonster>& monsters, std::int32_t level, std::int32_t levels) {
    // "Same as the level" creatures have the dungeon level as theirs.
    const auto levelOf = [&](const KeyMonster& monster) -> std::optional<double> {
        if (monster.Level) return monster.Level;
        if (monster.Row.HD == -3) return static_cast<double>(level);
        return std::nullopt;
    };
    // low and high span only the monsters that have a Level; when none has one, every monster
    // weighs 1.
    std::optional<double> low, high;
    for (const KeyMonster& monster : monsters) {
        if (!monster.Level) continue;
        low = std::min(low.value_or(*monster.Level), *monster.Level);
        high = std::max(high.value_or(*monster.Level), *monster.Level);
    }
    std::vector<double> weights(monsters.size(), 0.0);
    if (!low) {
        std::fill(weights.begin(), weights.end(), 1.0);
        return weights;
    }
    const double span = *high - *low;
    // The level's share of the range, and a band around it that overlaps the
    // bands of the levels next to it; a dungeon of one level keeps to the low end.
    const double centre = levels > 1 ? *low + span * (level - 1) / (levels - 1) : *low;
    const double width = std::max(1.0, levels > 1 ? span / levels : span / 3);
    // nearest keeps the smallest distance to the centre among monsters that have a level, for the
    // fallback below.
    double nearest = -1;
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        const std::optional<double> own = levelOf(monsters[i]);
        if (!own) {
            weights[i] = 0.5;  // special or varying: fits anywhere, seldom
            continue;
        }
        const double apart = std::fabs(*own - centre);
        weights[i] = apart <= width ? 4.0 : apart <= 2 * width ? 1.0 : 0.0;
        if (nearest < 0 || apart < nearest) nearest = apart;
    }
    // A band that holds nobody takes the monsters nearest to it.
    if (std::none_of(weights.begin(), weights.end(), [](double w) { return w >= 1.0; })) {
        // The 0.5 of level-less monsters does not count as filling the band; the distance is
        // recomputed the same way, so exact equality finds every monster at the nearest distance,
        // ties included.
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            const std::optional<double> own = levelOf(monsters[i]);
            if (own && std::fabs(*own - centre) == nearest) weights[i] = 4.0;
        }
    }
    return weights;
}

std::optional<MonsterGroup> ChooseGroup(RandomSource& random, const std::vector<KeyMonster>& monsters,
                                        const std::vector<double>& depthWeights, RoomTags room,
                                        std::int32_t squares) {
    // Both tags must exist in RoomTagBit, since its result is dereferenced.
    const bool wet = (room & *RoomTagBit("wet")) != 0;
    const bool natural = (room & *RoomTagBit("natural")) != 0;
    std::vector<double> weights(monsters.size(), 0.0);
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        double weight = depthWeights[i];
        const MonsterLife& life = monsters[i].Life;
        // Swimmers are doubled in wet rooms and zeroed in dry ones; amphibians are only favoured
        // by water; a lair kind doubles where it matches the room's nature and halves where it
        // does not.
        if (life.Where == Habitat::Swim) weight *= wet ? 2.0 : 0.0;
        if (life.Where == Habitat::Amphibious && wet) weight *= 2.0;
        if (life.Lair == Dwelling::Natural) weight *= natural ? 2.0 : 0.5;
        if (life.Lair == Dwelling::Built) weight *= natural ? 0.5 : 2.0;
        // A creature too big for the room's floor does not live there.
        if (squares < SquaresEach(monsters[i].Row)) weight = 0;
        weights[i] = weight;
    }
    const std::size_t chosen = PickWeighted(random, weights);
    // When every weight is zero, no chosen monster can live here.
    if (chosen == monsters.size()) return std::nullopt;

    const KeyMonster& monster = monsters[chosen];
    MonsterGroup group;
    group.Monster = chosen;
    // A kind too large for the floor already weighs 0, so roomFor is at least 1 here anyway.
    const std::int32_t roomFor = std::max(1, squares / SquaresEach(monster.Row));
    const std::int32_t spread = monster.Life.GroupMax - monster.Life.GroupMin + 1;
    // Count is uniform from GroupMin to GroupMax, so GroupMax must not be below GroupMin, then it
    // is cut to what the floor holds: a Large kind (8 squares) in a room of 20 squares, with a
    // range of 2 to 6, ends at 2.
    group.Count = monster.Life.GroupMin + static_cast<std::int32_t>(PickIndex(random, static_cast<std::size_t>(spread)));
    group.Count = std::max(1, std::min(group.Count, roomFor));
    // A chief of another kind, when the data names one that lives here too.
    if (monster.Life.LeaderID && group.Count >= 3) {
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            if (monsters[i].Row.ID == *monster.Life.LeaderID && i != chosen) {
                if (Chance(random, 1.0 / 3.0)) group.Leader = i;
                break;
            }
        }
    }
    return group;
}

std::string CountedName(const KeyMonster& monster, std::int32_t count) {
    // Only a count of exactly 1 uses the singular name.
    return std::to_string(count) + " " + (count == 1 ? monster.Row.Creature : monster.Life.Plural);
}

std::string OccupantsText(const std::vector<KeyMonster>& monsters, const MonsterGroup& group) {
    const KeyMonster& monster = monsters[group.Monster];
    std::string text = CountedName(monster, group.Count);
    if (!group.Activity.empty()) text += ", " + group.Activity;
    // A period closes the sentence unless the activity already ends with one.
    if (text.back() != '.') text += ".";
    if (group.Leader) {
        const KeyMonster& leader = monsters[*group.Leader];
        // The article goes by the leader's first letter; an empty name counts as a consonant.
        const char first = leader.Row.Creature.empty() ? 'x' : leader.Row.Creature.front();
        const bool vowel = std::string_view("AEIOUaeiou").find(first) != std::string_view::npos;
        text += std::string(" With them is their leader, ") + (vowel ? "an " : "a ") + leader.Row.Creature;
        if (!monster.Life.LeaderNote.empty()) text += ", " + monster.Life.LeaderNote;
        if (text.back() != '.') text += ".";
    }
    return text;
}

void AddEncounterRows(RandomSource& random, const KeyMonster& monster, std::int32_t count,
                      std::vector<EncounterRow>& rows) {
    const EncounterMonster& source = monster.Row;
    // The shared fields are filled once and copied into each row; missing optional texts become
    // empty strings.
    EncounterRow shared;
    shared.Monster = source.Creature;
    shared.XP = source.XP.value_or("");
    shared.AC = source.AC;
    shared.Attacks = source.Attacks;
    shared.Move = source.Move.value_or("");
    shared.Damage = source.Damage.value_or("");
    shared.THAC0 = source.THAC0.value_or("");
    shared.HitDice = HitDiceText(source);
    for (std::int32_t individual = 0; individual < count; ++individual) {
        EncounterRow& row = rows.emplace_back(shared);
        // Each individual rolls its own hit points, HD dice of HDSides sides plus HdPlus when
        // present; rows are appended to the caller's vector, never cleared, and a count of 0 adds
        // none.
        row.HitPoints = RollDice(random, source.HDSides, source.HD) + source.HdPlus.value_or(0);
    }
}

}  // namespace mirvex
