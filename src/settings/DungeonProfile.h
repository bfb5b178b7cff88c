// Dungeon profiles: the wizard's answers saved to a small INI file (extension
// mvx) and opened again, shared by the wizard and mirvex-cli. A profile holds the
// section with the empty name, written "[]", with the entries DMName, Adventure,
// Dungeon, Levels, MonToLevel, MonFromLevel, Terrain, Climate, chkSub and
// JoinEveryRoom in that order, then the section "Monsters" with the chosen
// monsters as entries 1 to n. Maximum rooms, the adventurer's grid and
// every-room-encounter are not kept. JoinEveryRoom is an entry older programs
// pass over; a profile without it reads as off.
//
// A profile is read once and written once, whole, through its INI document
// (ProfileDocument), not value by value through the settings store (RegIni):
// the store reads each value through a 255-character buffer that also drops
// leading blanks, and reads the file again for every value, so a profile
// would not read back what it saved and a long monster list would take time
// that grows with its square.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/ProfileDocument.h"

namespace mirvex {

// The answers a profile keeps, as the wizard's controls hold them. Terrain and
// Climate are saved but not read back: opening a profile leaves them as they are.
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
    bool JoinEveryRoom = false;         // "1" joins every room, anything else does not
};

// Writes the ten entries and replaces the whole "Monsters" section with the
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

// Where an open ended. The Subterranean answer must read as the number 0 or 1;
// without it the open stops after the texts, before the check box and monsters.
enum class ProfileLoadEnd {
    Complete,      // texts, check box and monsters read
    NoCheckState,  // "chkSub" missing or not 0 or 1: only the texts were read
    NoMonsters,    // no monsters in the profile: texts and check box read
};

struct ProfileLoadResult {
    ProfileLoadEnd end = ProfileLoadEnd::Complete;
    std::string problem;  // for NoCheckState: a sentence naming the file and the entry
    std::size_t monstersAdded = 0;
};

// Opens a profile the way the wizard does, updating `answers` in place: the six
// texts (whole, as saved) and whether to join every room first (a missing
// entry gives "" and off; the caller's level boxes normalise the level texts),
// then the check box, then the monsters, each added only when it is not
// already chosen. The file is read once (ReadProfileFile); a missing file
// reads as empty, so the texts are cleared and the open stops at the check
// box. A file that cannot be read raises a MirvexError naming it and the
// reason, and `answers` is then left untouched.
ProfileLoadResult LoadProfile(const std::string& path, ProfileAnswers& answers);
// The same from a profile already read; `path` names it in messages.
ProfileLoadResult LoadProfile(const ProfileDocument& profile, const std::string& path,
                              ProfileAnswers& answers);

// Raises a MirvexError naming the file when it is no profile at all, so that
// opening it would only empty the answers: it cannot be read, it is not text
// (it holds NUL bytes), or it holds none of the entries a profile has (a
// missing file holds none). A profile that lacks some entries passes.
void RequireProfile(const std::string& path);
void RequireProfile(const ProfileDocument& profile, const std::string& path);

// The same open for callers that must not go on from a bad profile (mirvex-cli,
// the web page): a missing or unreadable file, a file that is no profile
// (RequireProfile), or a "chkSub" entry that stops the open, raises a
// MirvexError naming the file, and `answers` is then left untouched. A profile
// without monsters is not an error. The file is read once, so a profile piped
// in (--profile /dev/stdin, or a shell's <(...)) opens as a file does.
ProfileLoadResult LoadProfileStrictly(const std::string& path, ProfileAnswers& answers);

}  // namespace mirvex
