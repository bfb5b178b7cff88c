#include "generator/RoomKeyParagraphs.h"

#include <array>

#include "base/NumberText.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

constexpr std::array<const char*, 10> kHeadings = {"Monster", "XP",    "Treasure", "AC", "Att#",
                                                   "Move",    "Damage", "THAC0",   "HD", "HP"};

// The treasure the monster carries, and under it "In Lair" for its lair
// treasure: a line break readers show, where a raw one let them run the two
// together.
std::string TreasureCell(const EncounterRow& row) {
    std::string cell = EscapeRtfLines(row.Treasure);
    if (row.InLair) cell += cell.empty() ? "In Lair" : "\\line In Lair";
    return cell;
}

// The three code words of the hit dice have always ended with a line break in
// their cell; readers do not show it.
std::string HitDiceCell(const std::string& hitDice) {
    const bool word = !hitDice.empty() && hitDice[0] >= 'A' && hitDice[0] <= 'Z';
    return word ? hitDice + "\r\n" : hitDice;
}

std::string ItemsLine(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) {
        if (!line.empty()) line += "; ";
        line += item;
    }
    return line;
}

// "       12 gp,       a sword(+1) (50 gp)": every piece of the hoard on one
// line, each after seven spaces.
std::string HoardLine(const Hoard& hoard) {
    std::string text;
    const auto next = [&] {
        if (!text.empty()) text += ",";
        text += "       ";
    };
    for (const HoardEntryLine& entry : hoard.Entries) {
        if (entry.Coins) {
            next();
            text += FormatNumber(entry.Count) + " " + entry.Description;
            continue;
        }
        for (const HoardPiece& piece : entry.Pieces) {
            next();
            text += entry.Description;
            if (piece.Magical) text += "(" + std::string(piece.Bonus > 0 ? "+" : "") + FormatNumber(piece.Bonus) + ")";
            if (piece.Value > 0) text += " (" + FormatNumber(piece.Value) + " gp)";
        }
    }
    return text;
}

}  // namespace

TextTable EncounterTable(const std::vector<EncounterRow>& rows) {
    TextTable table(1, 10, 1, static_cast<std::int32_t>(rows.size()) + 1);
    for (std::int32_t column = 1; column <= 10; ++column) table.At(column, 1) = kHeadings[column - 1];
    std::int32_t at = 2;
    for (const EncounterRow& row : rows) {
        const std::array<std::string, 10> cells = {
            EscapeRtfLines(row.Monster), EscapeRtfLines(row.XP),     TreasureCell(row),
            EscapeRtfLines(row.AC),      EscapeRtfLines(row.Attacks), EscapeRtfLines(row.Move),
            EscapeRtfLines(row.Damage),  EscapeRtfLines(row.THAC0),  HitDiceCell(row.HitDice),
            std::to_string(row.HitPoints)};
        for (std::int32_t column = 1; column <= 10; ++column) {
            table.At(column, at) = cells[static_cast<std::size_t>(column - 1)];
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
    doc.InsertText("       Items in this room:  " + EscapeRtfLines(ItemsLine(*entry.Items)), &attr);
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
