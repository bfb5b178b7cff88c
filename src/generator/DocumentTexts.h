// The words the document prints, as plain text: the trap list's entries, the
// items line, the hoard's pieces, the encounter table's cells, the monster
// appendix's lines and the contributed descriptions' introduction. The RTF
// document escapes them for its paragraphs; the HTML and Markdown writers
// escape them for theirs, so every output says the same.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Dungeon.h"
#include "model/LevelMap.h"
#include "model/RoomEntry.h"

namespace mirvex {

// "a. Name (Where)"
std::string TrapEntryText(const LevelTrap& trap);

// The items of a room, "; " between them.
std::string ItemsText(const std::vector<std::string>& items);

// Every piece of a hoard as its own text: "12 gold pieces", "a sword(+1) (50 gp)".
std::vector<std::string> HoardPieces(const Hoard& hoard);

// The ten columns of an encounter table, and one monster's row as plain text:
// the treasure cell's lair treasure "In Lair" on a line of its own ("\n").
inline constexpr std::array<const char*, 10> kEncounterHeadings = {
    "Monster", "XP", "Treasure", "AC", "Att#", "Move", "Damage", "THAC0", "HD", "HP"};
std::array<std::string, 10> EncounterCells(const EncounterRow& row);

// A monster's block below its name: its statistics ("AC:   7", "Att#: 1", ...
// "Terrain: Any"), then its description, remarks and notes where it has them.
// A value's line breaks at its end are left out; those inside it stay.
struct MonsterText {
    std::vector<std::string> Statistics;
    std::vector<std::string> Texts;
};
MonsterText MonsterLines(const MonsterBlock& monster);

// The section that closes each level.
inline constexpr const char* kQuillbookHeading = "Quillbook Room Descriptions";
inline constexpr const char* kQuillbookIntroduction =
    "The following room descriptions are courtesy of the Velmora Quillbook project.  Cut and "
    "paste the descriptions to an appropriate room or use as inspiration.";
inline constexpr const char* kQuillbookMore = "For more information goto ";

// The text without the line breaks (CR, LF) at its end.
std::string_view WithoutTrailingLineBreaks(std::string_view text);

}  // namespace mirvex
