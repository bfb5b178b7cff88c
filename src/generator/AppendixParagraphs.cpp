#include "generator/AppendixParagraphs.h"

#include <optional>

#include "appendices/Quillbook.h"
#include "base/TextLength.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

std::string TrapEntry(const LevelTrap& trap) {
    return std::string(1, trap.Label) + ". " + trap.Name + " (" + trap.Where + ")";
}

// Each labelled line ends in CR LF inside its paragraph; a reader does not show it.
std::string Labelled(std::string_view label, const std::optional<std::string>& value) {
    return std::string(label) + EscapeRtfLines(value.value_or("")) + "\r\n";
}

std::string HitDiceLine(const MonsterBlock& monster) {
    if (monster.HDValue == -1.0) return "HD: Special\r\n";
    if (monster.HDValue == -2.0) return "HD: Varies\r\n";
    if (monster.HDValue == -3.0) return "HD: Same as Level\r\n";
    std::string line = "HD(" + EscapeRtfLines(monster.HDSides.value_or("")) + "): " + EscapeRtfLines(monster.HD.value_or(""));
    // A Null bonus counts as no bonus, like 0.
    if (monster.HdPlusValue.has_value() && *monster.HdPlusValue != 0.0) {
        line += "+" + EscapeRtfLines(monster.HdPlus.value_or(""));
    }
    return line + "\r\n";
}

}  // namespace

void WriteTrapList(cRTFFile& doc, const cTextAttributes& attributes, const std::vector<LevelTrap>& traps) {
    const std::size_t count = traps.size();
    const std::size_t rows = (count + 1) / 2;
    for (std::size_t k = 0; k < rows; ++k) {
        // Padding counts the characters a reader shows, so it is done before escaping.
        std::string left = TrapEntry(traps[k]);
        const std::size_t length = CharacterCount(left);
        if (length < 40) left.append(40 - length, ' ');
        std::string right;
        if (k + rows < count) right = TrapEntry(traps[k + rows]);
        doc.InsertText(EscapeRtfLines(left) + "\t\t\t" + EscapeRtfLines(right), &attributes);
    }
}

void WriteContributions(cRTFFile& doc, cTextAttributes& attr, const Level& level) {
    attr.Set(12, false, true);
    doc.InsertText("Quillbook Room Descriptions", &attr);
    doc.InsertParagraph();

    attr.Set(10, false, false);
    doc.InsertText(
        "    The following room descriptions are courtesy of the Velmora "
        "Quillbook project.  Cut and paste the descriptions to an appropriate room "
        "or use as inspiration.",
        &attr);
    doc.InsertParagraph();
    attr.Set(10, false, false);
    doc.InsertText(std::string("    For more information goto ") + kQuillbookWebAddress, &attr);
    doc.InsertParagraph();
    doc.InsertParagraph();

    for (const Contribution& contribution : level.Contributions) {
        attr.Set(10, false, true);
        doc.InsertText("    Author: " + EscapeRtfLines(contribution.Author), &attr);
        doc.InsertParagraph();
        doc.InsertParagraph();
        attr.Set(10, false, false);
        doc.InsertText(EscapeRtfLines(contribution.Text), &attr);
        doc.InsertParagraph();
        doc.InsertParagraph();
        doc.InsertParagraph();
    }
    doc.InsertParagraph();
    doc.InsertParagraph();
}

void WriteMonsterLine(cRTFFile& doc, cTextAttributes& attr, std::string_view text) {
    attr.Set(8, false, false);
    doc.InsertText(text, &attr);
}

void WriteMonsterAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<MonsterBlock>& monsters) {
    attr.Set(14, false, true);
    doc.InsertText("Appendix 1: Monsters", &attr);
    for (const MonsterBlock& monster : monsters) {
        doc.InsertParagraph();
        attr.Set(10, false, true);
        doc.InsertText(EscapeRtfLines(monster.Creature), &attr);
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
            if (text->has_value()) WriteMonsterLine(doc, attr, EscapeRtfLines(**text));
        }
    }
}

void WriteTrapAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<TrapDescription>& traps) {
    attr.Set(14, false, true);
    doc.InsertText("Appendix 2: Traps", &attr);
    for (const TrapDescription& trap : traps) {
        doc.InsertParagraph();
        attr.Set(10, false, true);
        doc.InsertText(EscapeRtfLines(trap.Name), &attr);
        attr.Set(8, false, false);
        doc.InsertText(EscapeRtfLines(trap.Context), &attr);
        doc.InsertText(EscapeRtfLines(trap.Description), &attr);
    }
}

}  // namespace mirvex
