// Dungeon profiles: the wizard's answers saved to a small INI file (extension
// mvx) and opened again, shared by the wizard and mirvex-cli. A profile holds the
// section with the empty name, written "[]", with the entries DMName, Adventure,
// Dungeon, Levels, MonToLevel, MonFromLevel, Terrain, Climate, chkSub,
// JoinEveryRoom and ReadyToRun in that order, then the section "Monsters" with
// the chosen monsters as entries 1 to n. Maximum rooms, the adventurer's grid
// and every-room-encounter are not kept. JoinEveryRoom and ReadyToRun are
// entries older programs pass over; a profile without one reads as off.
//
// A profile is read once and written once, whole, through its INI document
// (ProfileDocument), not value by value through the settings store (RegIni):
// the store reads each value through a 255-character buffer that also drops
// leading blanks, and reads the file again for every value, so a profile
// would not read back what it saved and a long monster list would take time
// that grows with its square.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/ProfileDocument.h"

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
    bool ReadyToRun = false;            // "1" makes the dungeon ready to run, "0" does not

    bool operator==(const ProfileAnswers&) const = default;
};

// Writes the eleven entries and replaces the whole "Monsters" section with the
// chosen monsters, so monsters removed since the last save do not come back and
// no monsters leaves no section. Every text is written whole and reads back as
// it was, blanks at either end included. A profile already at the path keeps
// its other lines (comments, sections of other programs); the target is read
// only when it is a regular file holding a profile, so a device or a pipe
// (/dev/stdout, /dev/full, a FIFO) is only written to, and any other file is
// replaced whole. The profile is written in one step: all of it or, on a
// failure, none of it. Raises a MirvexError naming the file when the file there
// cannot be read (a read error of the disk: it is then left as it was) or
// written, or when an answer cannot go into a profile (a line break, more than
// 32767 monsters, more than the 1 MB a profile may hold).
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
    std::optional<std::string> ReadyToRun;
    // Entries 1, 2, ... of the section "Monsters", up to the first that is
    // missing or empty; none when the section is missing.
    std::vector<std::string> Monsters;
};

// Reads a profile, once (ReadProfileFile: bounded, so a profile piped in,
// --profile /dev/stdin, opens as a file does). Its answers are the entries of
// the section "[]", whole as saved; an entry that section lacks is taken from
// the lines before the first section, where a file written by hand without the
// "[]" line holds them, and then from a section "[General]", which some
// editors write. Names match without regard to letter case; the first of two
// equal names counts. Raises a MirvexError naming the file when it is no
// profile at all: it does not exist or cannot be read (the reason named), it
// is not text (it holds NUL bytes), or it holds none of a profile's entries.
ProfileEntries ReadProfileEntries(const std::string& path);
// The same from a profile already read; `path` names it in messages.
ProfileEntries ReadProfileEntries(const ProfileDocument& profile, const std::string& path);


}  // namespace mirvex
