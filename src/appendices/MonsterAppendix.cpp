#include "appendices/MonsterAppendix.h"

#include <optional>

#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

// Each labelled line ends in CR LF inside its paragraph; a reader does not show it.
std::string Labelled(std::string_view label, const std::optional<std::string>& value) {
    return std::string(label) + EscapeRtf(value.value_or("")) + "\r\n";
}

std::string HitDiceLine(const AppendixMonster& monster) {
    if (monster.HDValue == -1.0) return "HD: Special\r\n";
    if (monster.HDValue == -2.0) return "HD: Varies\r\n";
    if (monster.HDValue == -3.0) return "HD: Same as Level\r\n";
    std::string line = "HD(" + EscapeRtf(monster.HDSides.value_or("")) + "): " + EscapeRtf(monster.HD.value_or(""));
    // A Null bonus counts as no bonus, like 0.
    if (monster.HdPlusValue.has_value() && *monster.HdPlusValue != 0.0) {
        line += "+" + EscapeRtf(monster.HdPlus.value_or(""));
    }
    return line + "\r\n";
}

}  // namespace

void WriteMonsterLine(cRTFFile& doc, cTextAttributes& attr, std::string_view text) {
    attr.Set(8, false, false);
    doc.InsertText(text, &attr);
}

void WriteMonsterAppendix(cRTFFile& doc, cTextAttributes& attr, GenerationQueries& queries,
                          const std::vector<std::string>& chosenMonsters) {
    attr.Set(14, false, true);
    doc.InsertText("Appendix 1: Monsters", &attr);
    if (chosenMonsters.empty()) return;

    for (const AppendixMonster& monster : queries.AppendixMonsterRows(chosenMonsters)) {
        doc.InsertParagraph();
        attr.Set(10, false, true);
        doc.InsertText(EscapeRtf(monster.Creature), &attr);
        WriteMonsterLine(doc, attr, Labelled("AC:   ", monster.AC));
        WriteMonsterLine(doc, attr, Labelled("Att#: ", monster.Attacks));
        WriteMonsterLine(doc, attr, Labelled("Damage: ", monster.Damage));
        WriteMonsterLine(doc, attr, Labelled("Move: ", monster.Move));
        WriteMonsterLine(doc, attr, Labelled("Size: ", monster.Size));
        WriteMonsterLine(doc, attr, Labelled("XP ", monster.XP));
        WriteMonsterLine(doc, attr, HitDiceLine(monster));
        WriteMonsterLine(doc, attr, Labelled("Treasure: ", monster.Treasure));
        WriteMonsterLine(doc, attr, Labelled("Align: ", monster.Align));
        WriteMonsterLine(doc, attr, Labelled("Climate: ", monster.Climate));
        WriteMonsterLine(doc, attr, Labelled("Terrain: ", monster.Terrain));
        for (const auto* text : {&monster.Description, &monster.Remarks, &monster.Notes}) {
            if (text->has_value()) WriteMonsterLine(doc, attr, EscapeRtf(**text));
        }
    }
}

}  // namespace mirvex
