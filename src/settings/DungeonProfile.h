// Dungeon profiles: the wizard's answers saved to a small INI file (extension
// mvx) and opened again, shared by the wizard and mirvex-cli. A profile holds the
// section with the empty name, written "[]", with the entries DMName, Adventure,
// Dungeon, Levels, MonToLevel, MonFromLevel, Terrain, Climate, chkSub and
// JoinEveryRoom in that order, then the section "Monsters" with the chosen
// monsters as entries 1 to n. Maximum rooms, the adventurer's grid and
// every-room-encounter are not kept. JoinEveryRoom is an entry older programs
// pass over.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirvex {

// The answers a profile keeps, as the wizard's controls hold them.
struct ProfileAnswers {
    std::string DMName;
    std::string Adventure;
    std::string Dungeon;
    std::string Levels = "1";
    std::string MonToLevel = "1";
    std::string MonFromLevel = "1";
    std::string Terrain = "Any";
    std::string Climate = "Any";
    bool Subterranean = true;           // the "+ Subterranean" check box: "1" checked, "0" not
    std::vector<std::string> Monsters;  // the chosen list, in its order
    bool JoinEveryRoom = false;         // "1" joins every room, "0" does not

    bool operator==(const ProfileAnswers&) const = default;
};

// Writes the ten entries and replaces the whole "Monsters" section with the
// chosen monsters, so monsters removed since the last save do not come back and
// no monsters leaves no section. Other lines of an existing file stay as they
// were. The profile is written in one step: all of it or, on a failure, none of
// it. Raises a MirvexError naming the file when it cannot be read or written, or
// when an answer cannot go into a profile (a line break); the wizard, the page
// and mirvex-cli report it.
void SaveProfile(const std::string& path, const ProfileAnswers& answers);

// A profile's entries as the file holds them, read once and not yet judged
// (generator/AnswerRules judges them): nullopt for an entry the file lacks.
struct ProfileEntries {
    std::optional<std::string> DMName;
    std::optional<std::string> Adventure;
    std::optional<std::string> Dungeon;
    std::optional<std::string> Levels;
    std::optional<std::string> MonToLevel;
    std::optional<std::string> MonFromLevel;
    std::optional<std::string> Terrain;
    std::optional<std::string> Climate;
    std::optional<std::string> ChkSub;
    std::optional<std::string> JoinEveryRoom;
    // Entries 1, 2, ... of the section "Monsters", up to the first that is
    // missing or empty; none when the section is missing.
    std::vector<std::string> Monsters;
};

// Reads a profile. Its answers are the entries of the section "[]"; an entry
// that section lacks is taken from the lines before the first section, where a
// file written by hand without the "[]" line holds them, and then from a
// section "[General]", which some editors write. Names match without regard to
// letter case; the first of two equal names counts. Raises a MirvexError
// naming the file when it is no profile at all: it does not exist or cannot be
// read, it is not text (it holds NUL bytes), or it holds none of a profile's
// entries.
ProfileEntries ReadProfileEntries(const std::string& path);

}  // namespace mirvex
