#include "contents/ReadyToRunKey.h"

#include <algorithm>

#include "base/Error.h"
#include "contents/KeyDraws.h"
#include "contents/LevelOverview.h"
#include "contents/RoomKey.h"
#include "refdata/KeyedCollection.h"
#include "refdata/MapClaims.h"

namespace mirvex {

namespace {

// Rooms of a "small" type hold at most this many squares, of a "large" type
// at least that many.
constexpr std::int32_t kSmallRoom = 20;
constexpr std::int32_t kLargeRoom = 36;

enum class Content { Empty, Monsters, Trap, Special };

struct RoomPlan {
    const RoomType* Type = nullptr;
    RoomTraits Traits;
    Content What = Content::Empty;
    std::optional<MonsterGroup> Group;
    std::optional<TreasureSource> Treasure;
    std::vector<std::size_t> Traps;  // indices into the level's traps: those in the room
};

RoomTraits TraitsOf(const ReadyToRunData& key, const RoomType& type) {
    const auto found = key.Rooms.find(type.ID);
    if (found != key.Rooms.end()) return found->second;
    // A type the data says nothing of: a built, dry room that keeps nothing.
    return RoomTraits{*RoomTagBit("built") | *RoomTagBit("dry"), Stocking::Normal, RoomSize::Any};
}

bool SizeFits(RoomSize size, std::int32_t squares) {
    switch (size) {
        case RoomSize::Small:
            return squares <= kSmallRoom;
        case RoomSize::Large:
            return squares >= kLargeRoom;
        case RoomSize::Any:
            return true;
    }
    return true;
}

// A type for every room: each type at most MaxPerLevel + 1 times a level, as
// the classic key allows, and only in a room of a size it suits; the limits
// give way, in that order, when nothing else is left.
std::vector<const RoomType*> PickTypes(RandomSource& random, const std::vector<RoomType>& types,
                                       const ReadyToRunData& key, const Level& level) {
    if (types.empty()) throw MirvexError("There are no room types to choose from.", ErrorNumber::SubscriptOutOfRange);
    std::vector<std::int32_t> used(types.size(), 0);
    std::vector<const RoomType*> picked;
    for (const LevelRoom& room : level.Rooms) {
        const std::int32_t squares = room.Height * room.Width;
        std::vector<std::size_t> candidates;
        for (int relax = 0; relax < 3 && candidates.empty(); ++relax) {
            for (std::size_t t = 0; t < types.size(); ++t) {
                const bool withinLimit = relax >= 1 || used[t] <= types[t].MaxPerLevel;
                const bool sizeFits = relax >= 2 || SizeFits(TraitsOf(key, types[t]).Size, squares);
                if (withinLimit && sizeFits) candidates.push_back(t);
            }
        }
        const std::size_t chosen = candidates[PickIndex(random, candidates.size())];
        ++used[chosen];
        picked.push_back(&types[chosen]);
    }
    return picked;
}

bool Inside(const LevelRoom& room, std::int32_t row, std::int32_t column) {
    return row >= room.Row && row < room.Row + room.Height && column >= room.Column &&
           column < room.Column + room.Width;
}

// The traps a room of these tags can hold: those for rooms whose fit allows it.
std::vector<std::int32_t> FittingTraps(const std::vector<TrapDef>& traps, const ReadyToRunData& key, RoomTags room) {
    std::vector<std::int32_t> fitting;
    for (std::size_t i = 0; i < traps.size(); ++i) {
        if (traps[i].Location != "ROOM" && traps[i].Location != "ANY") continue;
        const auto fit = key.Traps.find(FoldCase(traps[i].Name));
        if (fit != key.Traps.end() && !fit->second.Needs.Fits(room)) continue;
        fitting.push_back(static_cast<std::int32_t>(i + 1));
    }
    return fitting;
}

bool TrapFits(const TrapDef& trap, const ReadyToRunData& key, RoomTags room) {
    const auto fit = key.Traps.find(FoldCase(trap.Name));
    return fit == key.Traps.end() || fit->second.Needs.Fits(room);
}

// "a: Crushing Bookcase. A laden bookcase ..."
std::string TrapLine(const LevelTrap& trap, const TrapDef& definition, const ReadyToRunData& key) {
    std::string line = std::string(1, trap.Label) + ": " + definition.Name + ".";
    const auto fit = key.Traps.find(FoldCase(definition.Name));
    std::string how = fit != key.Traps.end() ? fit->second.KeyLine : definition.Context;
    if (!how.empty() && !MapClaim(how)) line += " " + how;
    return line + " The trap appendix has the rest.";
}

// Where the edge of an exit's door lies, as the doors name their cells.
std::pair<std::int32_t, std::int32_t> DoorCell(const RoomExit& exit) {
    switch (exit.Side) {
        case WallSide::South:
            return {exit.Row + 1, exit.Column};
        case WallSide::East:
            return {exit.Row, exit.Column + 1};
        default:
            return {exit.Row, exit.Column};
    }
}

}  // namespace

void ReadyToRunKey::BeginDungeon() {
    mUsage.BeginDungeon();
    mMonstersFor.reset();
}

void ReadyToRunKey::Prepare(RoomContext& room) {
    const ReadyToRunData& key = *room.Data.ReadyToRun;
    if (!mTables) {
        mTables = std::make_unique<DressingTables>(DressingTables::From(room.Data, key));
        mHoard = room.Queries.HoardRows();
        mContainers = room.Queries.ContainerRows();
        mTreasure = std::make_unique<TreasureTable>(TreasureTable::From(mHoard, mContainers, key));
    }
    if (mMonstersFor != room.Monsters) {
        mMonsters = KeyMonsters(room.Monsters, room.Queries, key);
        mMonstersFor = room.Monsters;
    }
}

void ReadyToRunKey::WriteLevelKey(LevelKeyContext& context, Level& level) {
    RoomContext& room = context.Room;
    if (!room.Data.ReadyToRun) throw MirvexError(room.Data.ReadyToRunProblem, ErrorNumber::Database);
    const ReadyToRunData& key = *room.Data.ReadyToRun;
    Prepare(room);
    RandomSource& random = room.Random;
    mUsage.BeginLevel();
    level.FeetPerSquare = key.FeetPerSquare;
    const std::int32_t number = level.Number;
    const std::size_t rooms = level.Rooms.size();

    // What each room is.
    std::vector<RoomPlan> plans(rooms);
    const std::vector<const RoomType*> types = PickTypes(random, room.Data.RoomTypes, key, level);
    for (std::size_t i = 0; i < rooms; ++i) {
        plans[i].Type = types[i];
        plans[i].Traits = TraitsOf(key, *types[i]);
    }

    // The layout's traps: those in a room must fit it, else another takes the
    // same letter and place.
    const std::vector<TrapDef>& trapDefs = room.Data.TrapDefs;
    for (std::size_t t = 0; t < context.Traps.LevelTraps().size(); ++t) {
        const LevelTrap& trap = context.Traps.LevelTraps()[t];
        if (trap.Where != "Room") continue;
        for (std::size_t i = 0; i < rooms; ++i) {
            if (!Inside(level.Rooms[i], trap.Row, trap.Column)) continue;
            plans[i].Traps.push_back(t);
            const RoomTags tags = plans[i].Traits.Tags;
            if (!TrapFits(trapDefs[static_cast<std::size_t>(trap.TrapNumber - 1)], key, tags)) {
                const std::vector<std::int32_t> fitting = FittingTraps(trapDefs, key, tags);
                if (!fitting.empty()) context.Traps.SetTrap(t, fitting[PickIndex(random, fitting.size())]);
            }
            break;
        }
    }

    // Who lives here: a third of the rooms, dealt out as a game master does, a
    // lair twice as likely as another room and an empty one never (or every
    // room, when every room is to have an encounter).
    const std::vector<double> depth = DepthWeights(mMonsters, number, context.LevelCount);
    if (!mMonsters.empty()) {
        std::vector<double> weights(rooms, 0.0);
        for (std::size_t i = 0; i < rooms; ++i) {
            const Stocking stock = plans[i].Traits.Stock;
            if (room.EveryRoomEncounter) {
                weights[i] = 1.0;
            } else if (stock != Stocking::Empty) {
                weights[i] = stock == Stocking::Lair ? 2.0 : 1.0;
            }
        }
        std::size_t wanted = room.EveryRoomEncounter ? rooms : (rooms + 1) / 3;
        while (wanted > 0) {
            const std::size_t i = PickWeighted(random, weights);
            if (i == rooms) break;
            weights[i] = 0;
            const LevelRoom& map = level.Rooms[i];
            plans[i].Group = ChooseGroup(random, mMonsters, depth, plans[i].Traits.Tags, map.Height * map.Width);
            if (!plans[i].Group) continue;  // nothing chosen can live here: another room instead
            plans[i].What = Content::Monsters;
            --wanted;
        }
    }
    // The other rooms: a trap or a special feature in a quarter each, nothing in
    // the rest. A room the layout trapped keeps its trap; one that rolled a
    // trap gets one while the level's trapped rooms stay near a sixth.
    std::size_t trapped = 0;
    for (std::size_t i = 0; i < rooms; ++i) {
        RoomPlan& plan = plans[i];
        const LevelRoom& map = level.Rooms[i];
        if (plan.What != Content::Monsters && plan.Traits.Stock != Stocking::Empty) {
            const std::size_t roll = PickIndex(random, 4);
            plan.What = roll == 0 ? Content::Trap : roll == 1 ? Content::Special : Content::Empty;
        }
        if (plan.What == Content::Trap && plan.Traps.empty()) {
            const std::vector<std::int32_t> fitting = FittingTraps(trapDefs, key, plan.Traits.Tags);
            const bool fewTraps = static_cast<double>(trapped) < static_cast<double>(i + 1) / 6.0;
            if (fewTraps && !fitting.empty()) {
                const std::int32_t row =
                    map.Row + 1 + static_cast<std::int32_t>(PickIndex(random, static_cast<std::size_t>(map.Height - 1)));
                const std::int32_t column =
                    map.Column + 1 + static_cast<std::int32_t>(PickIndex(random, static_cast<std::size_t>(map.Width - 1)));
                if (context.Traps.AddTrap(row, column, fitting[PickIndex(random, fitting.size())], "Room")) {
                    plan.Traps.push_back(context.Traps.LevelTraps().size() - 1);
                }
            }
            if (plan.Traps.empty()) plan.What = Content::Special;
        }
        if (!plan.Traps.empty()) ++trapped;
    }
    // Treasure: half the lairs, a third of the trapped rooms, a quarter of the
    // special ones, a sixth of the empty ones (hidden), and every vault.
    for (RoomPlan& plan : plans) {
        const bool vault = plan.Traits.Stock == Stocking::Vault;
        const bool bare = plan.Traits.Stock == Stocking::Empty;
        switch (plan.What) {
            case Content::Monsters:
                if (vault || Chance(random, 0.5)) plan.Treasure = vault ? TreasureSource::Vault : TreasureSource::Lair;
                break;
            case Content::Trap:
                if (vault || Chance(random, 1.0 / 3.0)) plan.Treasure = vault ? TreasureSource::Vault : TreasureSource::Trap;
                break;
            case Content::Special:
                if (vault || Chance(random, 0.25)) plan.Treasure = vault ? TreasureSource::Vault : TreasureSource::Special;
                break;
            case Content::Empty:
                if (vault) {
                    plan.Treasure = TreasureSource::Vault;
                } else if (!bare && Chance(random, 1.0 / 6.0)) {
                    plan.Treasure = TreasureSource::Hidden;
                }
                break;
        }
    }
    level.Traps = context.Traps.LevelTraps();

    // The entries.
    RoomDressingInput dressing{random, room.Data, key, *mTables, mUsage};
    LevelGroups groups(rooms);
    for (std::size_t i = 0; i < rooms; ++i) groups[i] = plans[i].Group;
    for (std::size_t i = 0; i < rooms; ++i) {
        const RoomPlan& plan = plans[i];
        const LevelRoom& map = level.Rooms[i];
        const RoomTags tags = plan.Traits.Tags;
        const bool bare = plan.Traits.Stock == Stocking::Empty;
        RoomEntry& entry = level.RoomKey.emplace_back();
        entry.Number = map.Number;
        entry.Type = plan.Type->Description;
        entry.Bookmark = BookmarkName(number, map.Number);
        RoomGuide& guide = entry.Guide.emplace();

        // The creatures a description may name: those of this room and the
        // rooms its exits lead to.
        std::vector<std::string> nearby;
        const auto addNearby = [&](std::int32_t roomNumber) {
            const std::optional<MonsterGroup>& group = groups[static_cast<std::size_t>(roomNumber - 1)];
            if (!group) return;
            const std::string& name = mMonsters[group->Monster].Row.Creature;
            if (std::find(nearby.begin(), nearby.end(), name) == nearby.end()) nearby.push_back(name);
        };
        addNearby(map.Number);
        for (const RoomExit& exit : map.Exits) {
            for (const std::int32_t other : exit.LeadsTo) addNearby(other);
        }
        entry.Description = RoomDescription(dressing, plan.Type->ID, tags, nearby);
        entry.Features = RoomFeatures(dressing, tags, bare ? (Chance(random, 0.5) ? 1 : 0) : Chance(random, 0.4) ? 2 : 1);
        entry.Items = RoomItemList(dressing, *plan.Type, tags, bare ? 3 : 3 + static_cast<int>(PickIndex(random, 4)));

        if (plan.Group) {
            MonsterGroup group = *plan.Group;
            const KeyMonster& monster = mMonsters[group.Monster];
            const bool wet = (tags & *RoomTagBit("wet")) != 0;
            const bool inWater = monster.Life.Where == Habitat::Swim ||
                                 (monster.Life.Where == Habitat::Amphibious && wet && Chance(random, 0.5));
            group.Activity = GroupActivity(dressing, monster.Life.Thinks, inWater);
            // A creature of the water is always met in it, whatever the data holds.
            if (inWater && group.Activity.empty()) group.Activity = "in the water";
            guide.Occupants = OccupantsText(mMonsters, group);
            std::vector<EncounterRow> rows;
            AddEncounterRows(random, monster, group.Count, rows);
            if (group.Leader) AddEncounterRows(random, mMonsters[*group.Leader], 1, rows);
            entry.Encounter = std::move(rows);
        }
        for (const std::size_t t : plan.Traps) {
            const LevelTrap& trap = level.Traps[t];
            guide.Traps.push_back(TrapLine(trap, trapDefs[static_cast<std::size_t>(trap.TrapNumber - 1)], key));
            guide.Facts.Traps.push_back(trap.Label);
        }
        if (plan.What == Content::Special) guide.Special = RoomSpecial(dressing, tags);
        if (plan.Treasure) {
            KeyTreasure treasure = MakeTreasure(random, *mTreasure, *plan.Treasure, number);
            if (*plan.Treasure == TreasureSource::Hidden) treasure.Hidden = HidingPlace(dressing, tags);
            if (!treasure.Lines.empty()) guide.Treasure = std::move(treasure);
        }

        // What the map shows of the room.
        RoomFacts& facts = guide.Facts;
        facts.FeetPerSquare = key.FeetPerSquare;
        facts.WidthFeet = map.Width * key.FeetPerSquare;
        facts.LengthFeet = map.Height * key.FeetPerSquare;
        facts.Water = (tags & *RoomTagBit("wet")) != 0;
        facts.Exits = map.Exits;
        for (RoomExit& exit : facts.Exits) {
            const auto [doorRow, doorColumn] = DoorCell(exit);
            for (const LevelTrap& trap : level.Traps) {
                // A door's trap lies one cell down and right of the door's cell.
                if (trap.Where == "Door" && trap.Row == doorRow + 1 && trap.Column == doorColumn + 1) exit.Trap = trap.Label;
            }
        }
        if (map.Number == level.Stairs.Room) facts.StairsUpTo = number - 1;
        if (level.StairsDown && level.StairsDown->Room == map.Number) facts.StairsDownTo = number + 1;
    }

    LevelSummary summary = SummariseLevel(level, mMonsters, groups);
    AddHooks(random, key.Hooks, mUsage, mMonsters, groups, level, summary);
    level.Summary = std::move(summary);
}

}  // namespace mirvex
