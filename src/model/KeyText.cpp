/*
 * Turns model values into the key's plain-text sentences. Small helpers (adding a full stop,
 * grouping digits, naming where stairs lead) feed the room facts, exits, treasure, wandering and
 * overview texts. FactsLine builds on ExitText, ExitText on NumberList, and TreasureLineText on
 * GoldText and Whole. Every function takes its input by const reference or value, keeps no state
 * and returns a new string, so calls can come in any order.
 */
#include "model/KeyText.h"

#include <cmath>
#include <cstdio>

namespace mirvex {

namespace {

// Text already ending in '.', '!' or '?' is left alone, and empty text stays empty rather than
// becoming a lone full stop.
std::string WithFullStop(std::string text) {
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

// Rounds to the nearest whole number, then puts a comma before each group of three digits counted
// from the right, never straight after a minus sign: 1234567 gives "1,234,567" and -1500 gives
// "-1,500".
std::string Whole(double value) {
    std::string digits = std::to_string(static_cast<long long>(std::llround(value)));
    std::string grouped;
    const std::size_t sign = digits.front() == '-' ? 1 : 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Only the way up can lead to level 0, which is printed as leaving the dungeon.
std::string StairsTo(std::int32_t level, bool up) {
    if (up && level == 0) return "out of the dungeon";
    return "to level " + std::to_string(level);
}

}  // namespace

// A value outside the four cases falls past the switch and gets an empty name.
const char* WallSideName(WallSide side) {
    switch (side) {
        case WallSide::North:
            return "north";
        case WallSide::East:
            return "east";
        case WallSide::South:
            return "south";
        case WallSide::West:
            return "west";
    }
    return "";
}

// Zero and values of at least 1 are rounded to whole gold. Other values print with two decimals
// and trailing zeros removed, so 0.5 becomes "0.50" and then "0.5".
std::string GoldText(double value) {
    if (value >= 1 || value == 0) return Whole(value) + " gp";
    // Copper and silver are worth a fraction of a gold piece.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown(text);
    while (shown.back() == '0') shown.pop_back();
    return shown + " gp";
}

// An empty list gives an empty string. Every later number is preceded by ", ", except the last,
// which takes " and ".
std::string NumberList(const std::vector<std::int32_t>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// An exit without a hall names the room sharing the wall. A hall reaching no room reads as a dead
// end, so the rooms text is dropped there.
std::string ExitText(const RoomExit& exit) {
    std::string text = std::string(WallSideName(exit.Side)) + (exit.Kind == DoorKind::Door ? " door" : " opening");
    if (exit.Trap != 0) text += std::string(" (trap ") + exit.Trap + ")";
    const std::string rooms = (exit.LeadsTo.size() == 1 ? "room " : "rooms ") + NumberList(exit.LeadsTo);
    if (!exit.Hall) return text + " to " + rooms;
    if (exit.LeadsTo.empty()) return text + ", dead-end hall";
    return text + ", hall to " + rooms;
}

// Width comes before length, exits are separated by semicolons, and each stairs sentence appears
// only when its level is set. Trap letters are joined like NumberList.
std::string FactsLine(const RoomFacts& facts) {
    std::string line = std::to_string(facts.WidthFeet) + " ft west to east by " + std::to_string(facts.LengthFeet) +
                       " ft north to south.";
    if (facts.Exits.empty()) {
        line += " No exits.";
    } else {
        line += " Exits: ";
        for (std::size_t i = 0; i < facts.Exits.size(); ++i) {
            if (i > 0) line += "; ";
            line += ExitText(facts.Exits[i]);
        }
        line += ".";
    }
    if (facts.StairsUpTo) line += " Stairs up, " + StairsTo(*facts.StairsUpTo, true) + ".";
    if (facts.StairsDownTo) line += " Stairs down, " + StairsTo(*facts.StairsDownTo, false) + ".";
    if (!facts.Traps.empty()) {
        line += facts.Traps.size() == 1 ? " Trap " : " Traps ";
        for (std::size_t i = 0; i < facts.Traps.size(); ++i) {
            if (i > 0) line += i + 1 == facts.Traps.size() ? " and " : ", ";
            line += facts.Traps[i];
        }
        line += ".";
    }
    return line;
}

// Coins show their count and the worth of them all. Any other item shows its bare name when there
// is one and count plus plural otherwise. A cursed note appears only when the item has no worth.
std::string TreasureLineText(const TreasureLine& line) {
    if (line.Coins) {
        return Whole(line.Count) + " " + line.Plural + " (" + GoldText(line.ValueEach * line.Count) + ")";
    }
    std::string text = line.Count == 1 ? line.Name : Whole(line.Count) + " " + line.Plural;
    if (line.ValueEach > 0) {
        text += " (" + GoldText(line.ValueEach) + (line.Count == 1 ? ")" : " each)");
    } else if (line.Cursed) {
        text += " (cursed: worth nothing)";
    }
    if (!line.Effect.empty()) text += ": " + WithFullStop(line.Effect);
    return text;
}

// The worth comes first, then optional sentences on hiding and container, each given its closing
// full stop.
std::string TreasurePlaceText(const KeyTreasure& treasure) {
    std::string text = "In all " + GoldText(treasure.Value()) + ".";
    if (!treasure.Hidden.empty()) text += " Hidden " + WithFullStop(treasure.Hidden);
    if (!treasure.Container.empty()) text += " It lies in " + WithFullStop(treasure.Container);
    // If the container text already contains "locked", only the key's whereabouts are added, so
    // the lock is not named twice.
    if (treasure.Locked) {
        // A container may say already that it is locked.
        text += treasure.Container.find("locked") != std::string::npos
                    ? " Its key is kept elsewhere on the level (see the level's hooks)."
                    : " It is locked, and its key is kept elsewhere on the level (see the level's hooks).";
    }
    return text;
}

// Faces collapse when From equals To, so 3 to 3 prints "3". The singular name is used only when
// Number is exactly "1", so "1d4" takes the plural.
std::string WanderingRollText(const WanderingRoll& roll) {
    std::string faces = std::to_string(roll.From);
    if (roll.To != roll.From) faces += "-" + std::to_string(roll.To);
    const std::string rooms = (roll.Rooms.size() == 1 ? "room " : "rooms ") + NumberList(roll.Rooms);
    return faces + ": " + roll.Number + " " + (roll.Number == "1" ? roll.Monster : roll.Plural) + " (from " + rooms +
           ")";
}

// Every wandering row follows its header line with an empty label. Each hook gets its own "Hook"
// line, in the summary's order.
std::vector<std::pair<std::string, std::string>> OverviewLines(const LevelSummary& summary,
                                                               std::int32_t feetPerSquare) {
    std::vector<std::pair<std::string, std::string>> lines;
    lines.emplace_back("Scale", "one square of the map is " + std::to_string(feetPerSquare) + " feet.");
    std::string residents;
    for (const LevelResident& resident : summary.Residents) {
        if (!residents.empty()) residents += "; ";
        residents += std::to_string(resident.Count) + " " + (resident.Count == 1 ? resident.Monster : resident.Plural) +
                     " (" + (resident.Rooms.size() == 1 ? "room " : "rooms ") + NumberList(resident.Rooms) + ")";
    }
    lines.emplace_back("Residents", residents.empty() ? "none: no monster lives here." : residents + ".");
    if (summary.Wandering.empty()) {
        lines.emplace_back("Wandering monsters", "none.");
    } else {
        lines.emplace_back("Wandering monsters",
                           "every 2 turns of exploring, a roll of 1 on a d6 brings some; roll a d" +
                               std::to_string(summary.WanderingDie) + " for who. Those met are gone from their rooms.");
        for (const WanderingRoll& roll : summary.Wandering) lines.emplace_back("", WanderingRollText(roll) + ".");
    }
    std::string stairs = "up in room 1, " + StairsTo(summary.StairsUpTo, true) + "; ";
    if (summary.StairsDownRoom) {
        stairs += "down in room " + std::to_string(*summary.StairsDownRoom) + ", " +
                  StairsTo(summary.StairsDownTo, false) + ".";
    } else {
        stairs += "none down: this is the deepest level.";
    }
    lines.emplace_back("Stairs", stairs);
    lines.emplace_back("Traps", summary.Traps == 0 ? "none."
                                                   : std::to_string(summary.Traps) +
                                                         ", each marked by its letter on the map and described in "
                                                         "the trap appendix.");
    lines.emplace_back("Best treasure", summary.BestTreasure.empty()
                                            ? "none."
                                            : summary.BestTreasure + " in room " +
                                                  std::to_string(summary.BestTreasureRoom) + ".");
    // The XP total is grouped like gold, for example "1,500 XP".
    lines.emplace_back("Experience", Whole(summary.XP) + " XP for all the monsters living here.");
    for (const std::string& hook : summary.Hooks) lines.emplace_back("Hook", hook);
    return lines;
}

// The stairs down are named only when the level has them, so the deepest level's legend ends after
// the stairs up.
std::string MapLegend(const Level& level) {
    std::string legend = "Scale: one square is " + std::to_string(level.FeetPerSquare) +
                         " feet. Stairs up (straight rails) in room " + std::to_string(level.Stairs.Room);
    if (level.StairsDown) {
        legend += "; stairs down (narrowing rails) in room " + std::to_string(level.StairsDown->Room);
    }
    return legend + ".";
}

}  // namespace mirvex
