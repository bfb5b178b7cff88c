// The parts of the document around the room key: a level's two-column trap
// list, its contributed descriptions, and the two appendices that close the
// document.
#pragma once

#include <string_view>
#include <vector>

#include "model/Dungeon.h"
#include "model/Level.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

// Rows of "a. Name (Where)" padded to 40 characters, three tabs, and the entry
// half a list further down. Written with the attributes as the caller set them.
void WriteTrapList(cRTFFile& doc, const cTextAttributes& attributes, const std::vector<LevelTrap>& traps);

// "Quillbook Room Descriptions", its introduction, then each contribution under
// its author's name; a section whose choice failed ends after the introduction.
void WriteContributions(cRTFFile& doc, cTextAttributes& attr, const Level& level);

// "Appendix 1: Monsters" and a block of labelled lines per monster.
void WriteMonsterAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<MonsterBlock>& monsters);
// One 8-point plain line of a block; the text is RTF already.
void WriteMonsterLine(cRTFFile& doc, cTextAttributes& attr, std::string_view text);

// "Appendix 2: Traps" and each trap's name, context and description.
void WriteTrapAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<TrapDescription>& traps);

}  // namespace mirvex
