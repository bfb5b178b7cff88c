#include "generator/RoomKeyParagraphs.h"

#include <array>

#include "generator/DocumentTexts.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

// The three code words of the hit dice have always ended with a line break in
// their cell; readers do not show it.
std::string HitDiceCell(const std::string& hitDice) {
    const bool word = !hitDice.empty() && hitDice[0] >= 'A' && hitDice[0] <= 'Z';
    return word ? hitDice + "\r\n" : hitDice;
}

// "       12 gp,       a sword(+1) (50 gp)": every piece of the hoard on one
// line, each after seven spaces.
std::string HoardLine(const Hoard& hoard) {
    std::string text;
    for (const std::string& piece : HoardPieces(hoard)) {
        if (!text.empty()) text += ",";
        text += "       " + piece;
    }
    return text;
}

}  // namespace

TextTable EncounterTable(const std::vector<EncounterRow>& rows) {
    TextTable table(1, 10, 1, static_cast<std::int32_t>(rows.size()) + 1);
    for (std::int32_t column = 1; column <= 10; ++column) table.At(column, 1) = kEncounterHeadings[column - 1];
    std::int32_t at = 2;
    for (const EncounterRow& row : rows) {
        const std::array<std::string, 10> cells = EncounterCells(row);
        for (std::int32_t column = 1; column <= 10; ++column) {
            const std::string& cell = cells[static_cast<std::size_t>(column - 1)];
            // The lair treasure's line break becomes a \line; the hit dice and
            // hit points are the program's own words and numbers.
            table.At(column, at) = column == 9 ? HitDiceCell(row.HitDice) : column == 10 ? cell : EscapeRtfLines(cell);
        }
        ++at;
    }
    return table;
}

void WriteRoomHeading(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry) {
    attr.Set(12, false, true);
    // The bookmark words are the system's own RTF; only the type's name is escaped.
    doc.InsertText("Room # {\\*\\bkmkstart " + entry.Bookmark + "}" + std::to_string(entry.Number) +
                       "{\\*\\bkmkend " + entry.Bookmark + "} - " + EscapeRtfLines(entry.Type),
                   &attr);
}

void WriteDescriptionLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry) {
    if (!entry.Description) return;
    attr.Set(10, false, false);
    doc.InsertText("     " + EscapeRtfLines(*entry.Description), &attr);
    for (const std::string& feature : entry.Features) doc.InsertText("     " + EscapeRtfLines(feature), &attr);
}

void WriteContentsLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry) {
    if (!entry.Items) return;
    attr.Set(10, false, true);
    doc.InsertText("   Contents:", &attr);
    attr.Set(8, false, false);
    doc.InsertText("       Items in this room:  " + EscapeRtfLines(ItemsText(*entry.Items)), &attr);
}

void WriteEncounterLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry) {
    if (!entry.Encounter) return;
    attr.Set(10, false, true);
    doc.InsertText("   Encounter:", &attr);
    if (!entry.Encounter->empty()) doc.insertTable(EncounterTable(*entry.Encounter));
}

void WriteHoardLines(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry) {
    if (entry.Treasure) {
        attr.Set(10, false, true);
        doc.InsertText("   Treasure:", &attr);
        attr.Set(8, false, false);
        // A hoard whose every entry counted to nothing writes no list paragraph.
        if (!entry.Treasure->Empty()) doc.InsertText(EscapeRtfLines(HoardLine(*entry.Treasure)), &attr);
        if (entry.Treasure->Container != "None") {
            doc.InsertText("       The treasure is contained in " + EscapeRtfLines(entry.Treasure->Container), &attr);
        }
    }
    doc.InsertParagraph();
}

void WriteRoomEntry(cRTFFile& doc, cTextAttributes& attr, const RoomEntry& entry) {
    WriteRoomHeading(doc, attr, entry);
    WriteDescriptionLines(doc, attr, entry);
    // The contents come once the description and features are whole.
    if (!entry.Items) return;
    doc.InsertParagraph();
    WriteContentsLines(doc, attr, entry);
    doc.InsertParagraph();
    WriteEncounterLines(doc, attr, entry);
    if (entry.HasMonsters()) WriteHoardLines(doc, attr, entry);
    doc.InsertParagraph();
}

}  // namespace mirvex
