// A room entry as the document prints it: the bold heading with the room's
// bookmark, the description and feature lines, the contents, the encounter
// table and the hoard, each a paragraph (or table) of its own.
#pragma once

#include <vector>

#include "model/Level.h"
#include "model/RoomEntry.h"
#include "rtf/TextTable.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace mirvex {

// Writes what the entry holds; an entry the room key stopped in ends where it
// stopped, without the empty paragraphs that would have followed.
void WriteRoomEntry(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);

// The pieces of an entry, each written only when the entry holds it.
void WriteRoomHeading(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);
// The description line and the feature lines.
void WriteDescriptionLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);
// The bold "   Contents:" heading and the items line.
void WriteContentsLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);
// The bold "   Encounter:" heading and the table.
void WriteEncounterLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);
// The hoard of a room with monsters: the bold "   Treasure:" heading, the list
// and the container's sentence when it got one, then an empty paragraph.
void WriteHoardLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);

// A ready-to-run entry: the heading, the line of what the map shows, the
// description and features, the contents, who is there and the encounter
// table, its traps, its special feature, its treasure and its notes.
void WriteReadyToRunEntry(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry);

// The overview that opens a ready-to-run level's key.
void WriteLevelOverview(cRTFFile& doc, cTextAttributes& attr, const Level& level);

// The ten-column table of an encounter: the heading row, then a row a monster.
TextTable EncounterTable(const std::vector<EncounterRow>& rows);

}  // namespace mirvex
