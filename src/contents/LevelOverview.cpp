/*
 * Writes the overview of a level's key from its monster groups, where room n's group is groups[n -
 * 1]. SummariseLevel tallies residents by monster kind and builds a wandering table from them. It
 * also records the stairs, the trap count, the best treasure and the total XP. AddHooks sorts
 * rooms into those with thinking residents, lockable unguarded hoards and quiet rooms. It then
 * chooses one or two hook kinds those rooms allow and takes for each the hook text least used in
 * the dungeon. It fills the placeholders and writes a note into each room the hook ties.
 * Level.RoomKey must already hold one entry per room, in room order, before AddHooks runs.
 */
#include "contents/LevelOverview.h"

#include <algorithm>
#include <map>

#include "contents/KeyDraws.h"
#include "model/KeyText.h"

namespace mirvex {

namespace {

// How many of a kind wander together, by how many live on the level.
std::string WanderingNumber(std::int32_t living) {
    // 1 resident gives "1", 2–3 give "1d2", 4–7 give "1d4", and any more give "1d6".
    if (living <= 1) return "1";
    if (living <= 3) return "1d2";
    if (living <= 7) return "1d4";
    return "1d6";
}

// "the 4 Goblins", "the Ogre".
std::string GroupName(const std::vector<KeyMonster>& monsters, const MonsterGroup& group) {
    const KeyMonster& monster = monsters[group.Monster];
    return group.Count == 1 ? "the " + monster.Row.Creature : "the " + CountedName(monster, group.Count);
}

// Placeholders are replaced in the map's sorted key order. Each search skips the value just
// inserted. The first character is then upper-cased if it is a lowercase ASCII letter, so "the
// Ogre ..." opens a sentence.
std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [placeholder, value] : values) {
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), value);
            at += value.size();
        }
    }
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

// at() throws when the room has no entry. An entry without a guide gets an empty one.
RoomGuide& GuideOf(Level& level, std::int32_t room) {
    RoomEntry& entry = level.RoomKey.at(static_cast<std::size_t>(room - 1));
    if (!entry.Guide) entry.Guide.emplace();
    return *entry.Guide;
}

}  // namespace

LevelSummary SummariseLevel(const Level& level, const std::vector<KeyMonster>& monsters,
                            const LevelGroups& groups) {
    LevelSummary summary;
    // One slot per monster index, so the same kind in several rooms adds up into a single
    // resident.
    std::vector<LevelResident> residents(monsters.size());
    const auto live = [&](std::size_t monster, std::int32_t count, std::int32_t room) {
        LevelResident& resident = residents[monster];
        resident.Monster = monsters[monster].Row.Creature;
        resident.Plural = monsters[monster].Life.Plural;
        resident.Count += count;
        if (std::find(resident.Rooms.begin(), resident.Rooms.end(), room) == resident.Rooms.end()) {
            resident.Rooms.push_back(room);
        }
        // A leader counts as one more of its own kind, and its XP is added too.
        summary.XP += monsters[monster].XP * count;
    };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        const auto room = static_cast<std::int32_t>(i + 1);
        live(groups[i]->Monster, groups[i]->Count, room);
        if (groups[i]->Leader) live(*groups[i]->Leader, 1, room);
    }
    for (LevelResident& resident : residents) {
        // Slots for kinds that live nowhere keep Count 0 and are dropped.
        if (resident.Count > 0) summary.Residents.push_back(std::move(resident));
    }
    // Most numerous first; the stable sort keeps ties in monster index order.
    std::stable_sort(summary.Residents.begin(), summary.Residents.end(),
                     [](const LevelResident& a, const LevelResident& b) { return a.Count > b.Count; });

    // Each kind gets a face, the most numerous the faces left over, in turn.
    if (!summary.Residents.empty()) {
        // The die has at least as many faces as kinds: a d6 serves up to six kinds. With more than
        // six, a d8 covers only the eight most numerous.
        summary.WanderingDie = summary.Residents.size() > 6 ? 8 : 6;
        const std::size_t kinds = std::min<std::size_t>(summary.Residents.size(), 8);
        std::vector<std::int32_t> faces(kinds, 1);
        // Spare faces go round-robin from the most numerous kind. Three kinds on a d6 get 1–2,
        // 3–4, 5–6. Four kinds get 1–2, 3–4, 5, 6.
        for (std::size_t left = summary.WanderingDie - kinds, k = 0; left > 0; --left, k = (k + 1) % kinds) {
            ++faces[k];
        }
        std::int32_t face = 1;
        for (std::size_t k = 0; k < kinds; ++k) {
            const LevelResident& resident = summary.Residents[k];
            summary.Wandering.push_back(WanderingRoll{face, face + faces[k] - 1, WanderingNumber(resident.Count),
                                                      resident.Monster, resident.Plural, resident.Rooms});
            face += faces[k];
        }
    }

    // Set on every level, so level 1 records 0.
    summary.StairsUpTo = level.Number - 1;
    if (level.StairsDown) {
        summary.StairsDownRoom = level.StairsDown->Room;
        summary.StairsDownTo = level.Number + 1;
    }
    summary.Traps = static_cast<std::int32_t>(level.Traps.size());

    // The most valuable thing; coins only when the level holds nothing else.
    const TreasureLine* best = nullptr;
    std::int32_t bestRoom = 0;
    // Coins are worth their count times their value, while any other line is worth a single item's
    // value.
    const auto worth = [](const TreasureLine& line) { return line.Coins ? line.ValueEach * line.Count : line.ValueEach; };
    for (const RoomEntry& entry : level.RoomKey) {
        if (!entry.Guide || !entry.Guide->Treasure) continue;
        for (const TreasureLine& line : entry.Guide->Treasure->Lines) {
            // The first line becomes best. A thing of positive value displaces coins, but coins
            // never displace a thing. Otherwise a line wins only against its own category by
            // greater worth. So 500 gp of coins lose to a 50 gp gem.
            const bool better = best == nullptr || (best->Coins && !line.Coins && line.ValueEach > 0) ||
                                (best->Coins == line.Coins && worth(line) > worth(*best));
            // Lines worth nothing are never chosen, even as the first.
            if (better && worth(line) > 0) {
                best = &line;
                bestRoom = entry.Number;
            }
        }
    }
    if (best != nullptr) {
        // A copy with no effect, so the summary shows only the name and value.
        TreasureLine shown = *best;
        shown.Effect.clear();
        summary.BestTreasure = TreasureLineText(shown);
        summary.BestTreasureRoom = bestRoom;
        summary.BestTreasureValue = worth(*best);
    }
    return summary;
}

void AddHooks(RandomSource& random, const std::vector<Hook>& hooks, KeyUsage& usage,
              const std::vector<KeyMonster>& monsters, const LevelGroups& groups, Level& level,
              LevelSummary& summary) {
    std::vector<std::int32_t> thinking, unguarded, quiet;
    // Bounded by both vectors, so rooms beyond either get no role in a hook.
    for (std::size_t i = 0; i < groups.size() && i < level.RoomKey.size(); ++i) {
        const auto room = static_cast<std::int32_t>(i + 1);
        const RoomEntry& entry = level.RoomKey[i];
        if (groups[i]) {
            if (monsters[groups[i]->Monster].Life.Thinks == Mind::Thinking) thinking.push_back(room);
        } else {
            // Only a hoard in a container that locks can wait for a key a
            // resident carries (not a sack, a nest or a chest whose key is lost).
            if (entry.Guide && entry.Guide->Treasure && entry.Guide->Treasure->Lockable) {
                unguarded.push_back(room);
            }
            // Room 1 never holds a prisoner.
            if (room != 1) quiet.push_back(room);
        }
    }
    // Dereferences the room's group and is only called for rooms in thinking, which all have one.
    const auto group = [&](std::int32_t room) -> const MonsterGroup& { return *groups[static_cast<std::size_t>(room - 1)]; };
    const auto pickRoom = [&](const std::vector<std::int32_t>& rooms) { return rooms[PickIndex(random, rooms.size())]; };

    std::vector<HookKind> possible;
    // A key is carried by residents who know what it opens.
    if (!thinking.empty() && !unguarded.empty()) possible.push_back(HookKind::Key);
    if (!thinking.empty() && !quiet.empty()) possible.push_back(HookKind::Prisoner);
    bool rivals = false;
    // True when any two thinking rooms hold different monster kinds.
    for (const std::int32_t a : thinking) {
        for (const std::int32_t b : thinking) rivals = rivals || group(a).Monster != group(b).Monster;
    }
    if (rivals) possible.push_back(HookKind::Rivalry);

    // Each chosen kind is erased from possible, so two hooks are always of different kinds.
    const std::size_t wanted = Chance(random, 0.5) ? 2 : 1;
    for (std::size_t n = 0; n < wanted && !possible.empty(); ++n) {
        const std::size_t kindAt = PickIndex(random, possible.size());
        const HookKind kind = possible[kindAt];
        possible.erase(possible.begin() + static_cast<std::ptrdiff_t>(kindAt));
        // Among hooks of this kind, prefers those least used in the dungeon. A result of
        // hooks.size() means none exist, and this hook is skipped.
        const std::size_t pick = PickLeastUsed(
            random, hooks.size(), [&](std::size_t i) { return hooks[i].Kind == kind; },
            [&](std::size_t i) { return usage.InDungeon(hooks[i].Text); });
        if (pick == hooks.size()) continue;
        usage.Use(hooks[pick].Text);

        std::map<std::string, std::string> values;
        // Every kind starts from a thinking room, which the possible list guarantees is not empty.
        const std::int32_t first = pickRoom(thinking);
        const std::string firstName = GroupName(monsters, group(first));
        values["{first}"] = firstName;
        values["{first_room}"] = std::to_string(first);
        if (kind == HookKind::Rivalry) {
            // At least one other room qualifies here, since Rivalry was only possible when two
            // kinds differ.
            std::vector<std::int32_t> others;
            for (const std::int32_t room : thinking) {
                if (group(room).Monster != group(first).Monster) others.push_back(room);
            }
            const std::int32_t second = pickRoom(others);
            const std::string secondName = GroupName(monsters, group(second));
            values["{second}"] = secondName;
            values["{second_room}"] = std::to_string(second);
            GuideOf(level, first).Notes.push_back("Rivals: " + firstName + " here and " + secondName + " of room " +
                                                  std::to_string(second) + " (see the level's hooks).");
            GuideOf(level, second).Notes.push_back("Rivals: " + secondName + " here and " + firstName + " of room " +
                                                   std::to_string(first) + " (see the level's hooks).");
        } else if (kind == HookKind::Key) {
            const std::int32_t place = pickRoom(unguarded);
            values["{place_room}"] = std::to_string(place);
            // The room has a treasure, because unguarded only took rooms with a lockable treasure.
            GuideOf(level, place).Treasure->Locked = true;
            GuideOf(level, first).Notes.push_back("Key: the locked treasure in room " + std::to_string(place) +
                                                  " opens with a key kept by " + firstName + " here.");
            GuideOf(level, place).Notes.push_back("Key: the treasure here is locked; the key is kept by " + firstName +
                                                  " of room " + std::to_string(first) + ".");
            unguarded.erase(std::find(unguarded.begin(), unguarded.end(), place));
            if (unguarded.empty()) possible.erase(std::remove(possible.begin(), possible.end(), HookKind::Key), possible.end());
        } else {
            // A captive is kept close: next door when a quiet room lies there.
            std::vector<std::int32_t> near;
            // A quiet room reached by several exits appears more than once in near and so is
            // likelier to be picked.
            for (const RoomExit& exit : level.Rooms[static_cast<std::size_t>(first - 1)].Exits) {
                for (const std::int32_t room : exit.LeadsTo) {
                    if (std::find(quiet.begin(), quiet.end(), room) != quiet.end()) near.push_back(room);
                }
            }
            // With no quiet room next door, any quiet room of the level serves.
            const std::int32_t place = pickRoom(near.empty() ? quiet : near);
            values["{place_room}"] = std::to_string(place);
            GuideOf(level, first).Notes.push_back("Prisoner: a captive of " + firstName + " here is held in room " +
                                                  std::to_string(place) + " (see the level's hooks).");
            GuideOf(level, place).Notes.push_back("Prisoner: a captive of " + firstName + " of room " +
                                                  std::to_string(first) + " is held here (see the level's hooks).");
        }
        // The summary gets the hook's text with placeholders filled and its first letter
        // capitalised.
        summary.Hooks.push_back(Filled(hooks[pick].Text, values));
    }
}

}  // namespace mirvex
