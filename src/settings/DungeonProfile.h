// Dungeon profiles: the wizard's answers saved to a small INI file (extension
// mvx) and opened again, shared by the wizard and mirvex-cli. A profile holds the
// section with the empty name, written "[]", with the entries DMName, Adventure,
// Dungeon, Levels, MonToLevel, MonFromLevel, Terrain, Climate, chkSub,
// JoinEveryRoom and ReadyToRun in that order, then the section "Monsters" with
// the chosen monsters as entries 1 to n. Maximum rooms, the adventurer's grid
// and every-room-encounter are not kept. JoinEveryRoom and ReadyToRun are
// entries older programs pass over; a profile without one reads as off.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
    bool ReadyToRun = false;            // "1" makes the dungeon ready to run, anything else does not
};

// Writes the eleven entries and replaces the whole "Monsters" section with the
// chosen monsters, so monsters removed since the last save do not come back and
// no monsters leaves no section. Other lines of an existing file stay as they
// were. The profile is written in one step: all of it or, on a failure, none of
// it. Raises a MirvexError naming the file when it cannot be read or written, or
// when an answer cannot go into a profile (a line break); the wizard's menu
// command ends silently on it, mirvex-cli reports it.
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
// texts, whether to join every room and whether to make it ready to run first (a missing entry gives "" and
// off; the caller's level boxes normalise the level texts), then the check
// box, then the monsters, each added only when it is
// not already chosen. A missing or unreadable file reads as empty, so the texts
// are cleared and the open stops at the check box; nothing is raised.
ProfileLoadResult LoadProfile(const std::string& path, ProfileAnswers& answers);

// Raises a MirvexError naming the file when it is no profile at all, so that
// opening it would only empty the answers: it cannot be read, it is not text
// (it holds NUL bytes), or it holds none of the entries a profile has (a
// missing file holds none). A profile that lacks some entries passes.
void RequireProfile(const std::string& path);

// The same open for callers that must not go on from a bad profile (mirvex-cli):
// a missing or unreadable file, or a "chkSub" entry that stops the open, raises a
// MirvexError naming the file, and `answers` is then left untouched. A profile
// without monsters is not an error.
ProfileLoadResult LoadProfileStrictly(const std::string& path, ProfileAnswers& answers);

}  // namespace mirvex
