/*
 * Writes the RTF paragraphs that surround a level's room key, and the two appendices that close
 * the document, into a cRTFFile. The plain texts come from DocumentTexts and are escaped with
 * EscapeRtfLines only as they are inserted, after any padding has been measured. Every function
 * except WriteTrapList sets the shared attributes before each run of text, so the caller's
 * attribute state does not matter; WriteTrapList uses the attributes exactly as passed.
 */
#include "generator/AppendixParagraphs.h"

#include "appendices/Quillbook.h"
#include "base/TextLength.h"
#include "generator/DocumentTexts.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

void WriteTrapList(cRTFFile& doc, const cTextAttributes& attributes, const std::vector<LevelTrap>& traps) {
    const std::size_t count = traps.size();
    // Rows round up so the left column takes the odd entry: 5 traps give 3 rows, pairing traps 0
    // and 3, then 1 and 4, then 2 alone.
    const std::size_t rows = (count + 1) / 2;
    for (std::size_t k = 0; k < rows; ++k) {
        // Padding counts the characters a reader shows, so it is done before escaping.
        std::string left = TrapEntryText(traps[k]);
        const std::size_t length = CharacterCount(left);
        // An entry of 12 characters gets 28 spaces. An entry of 40 or more is not padded, so its
        // row's right column starts further along.
        if (length < 40) left.append(40 - length, ' ');
        std::string right;
        // The last row of an odd count has no partner and leaves the right side empty.
        if (k + rows < count) right = TrapEntryText(traps[k + rows]);
        doc.InsertText(EscapeRtfLines(left) + "\t\t\t" + EscapeRtfLines(right), &attributes);
    }
}

void WriteContributions(cRTFFile& doc, cTextAttributes& attr, const Level& level) {
    attr.Set(12, false, true);
    doc.InsertText(kQuillbookHeading, &attr);
    doc.InsertParagraph();

    attr.Set(10, false, false);
    doc.InsertText(std::string("    ") + kQuillbookIntroduction, &attr);
    doc.InsertParagraph();
    attr.Set(10, false, false);
    doc.InsertText(std::string("    ") + kQuillbookMore + kQuillbookWebAddress, &attr);
    doc.InsertParagraph();
    doc.InsertParagraph();

    // With no contributions, the section ends after the introduction and the two closing blank
    // paragraphs.
    for (const Contribution& contribution : level.Contributions) {
        attr.Set(10, false, true);
        doc.InsertText("    Author: " + EscapeRtfLines(contribution.Author), &attr);
        doc.InsertParagraph();
        doc.InsertParagraph();
        attr.Set(10, false, false);
        doc.InsertText(EscapeRtfLines(contribution.Text), &attr);
        doc.InsertParagraph();
        doc.InsertParagraph();
        // One paragraph end closes the text and two leave blank lines before the next author.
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
        // Statistics get a CR LF each, while Texts lines are inserted with no line ending added.
        const MonsterText text = MonsterLines(monster);
        // Each statistics line ends in CR LF inside its paragraph; a reader does not show it.
        for (const std::string& line : text.Statistics) WriteMonsterLine(doc, attr, EscapeRtfLines(line) + "\r\n");
        for (const std::string& line : text.Texts) WriteMonsterLine(doc, attr, EscapeRtfLines(line));
    }
}

void WriteTrapAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<TrapDescription>& traps) {
    attr.Set(14, false, true);
    doc.InsertText("Appendix 2: Traps", &attr);
    for (const TrapDescription& trap : traps) {
        // Because the paragraph break comes before each entry, the appendix heading and the first
        // name sit in separate paragraphs without a trailing empty one.
        doc.InsertParagraph();
        attr.Set(10, false, true);
        doc.InsertText(EscapeRtfLines(trap.Name), &attr);
        // Context and description follow the bold name in the same paragraph, both 8-point plain.
        attr.Set(8, false, false);
        doc.InsertText(EscapeRtfLines(trap.Context), &attr);
        doc.InsertText(EscapeRtfLines(trap.Description), &attr);
    }
}

}  // namespace mirvex
