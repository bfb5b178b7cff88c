/*
 * Writes traps as RTF text in two places: the two-column list under each level's map and the trap
 * appendix at the end of the document. Each entry's text is built as plain characters, padded
 * where needed, and only then escaped, so escape sequences never count toward the column width.
 */
#include "appendices/TrapWriting.h"

#include "base/TextLength.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

namespace {

// Gives "c. Name (Where)" for the entry at position 2, with the label taken from the entry's
// position in the level list.
std::string EntryText(const std::vector<PlacedTrap>& levelTraps, const std::vector<TrapDef>& trapDefs,
                      std::size_t entry) {
    const PlacedTrap& placed = levelTraps[entry];
    return std::string(1, TrapPlacer::Label(static_cast<std::int32_t>(entry))) + ". " +
           trapDefs[static_cast<std::size_t>(placed.TrapIndex - 1)].Name + " (" + placed.Where + ")";
}

}  // namespace

void WriteTrapList(cRTFFile& doc, const cTextAttributes& attributes,
                   const std::vector<PlacedTrap>& levelTraps, const std::vector<TrapDef>& trapDefs) {
    const std::size_t count = levelTraps.size();
    // Rows are half the count rounded up, and entry k sits beside entry k + rows; with 5 traps
    // that gives three rows pairing 0 with 3 and 1 with 4, and entry 2 alone.
    const std::size_t rows = (count + 1) / 2;
    for (std::size_t k = 0; k < rows; ++k) {
        // Padding counts the characters a reader shows, so it is done before escaping.
        std::string left = EntryText(levelTraps, trapDefs, k);
        const std::size_t length = CharacterCount(left);
        if (length < 40) left.append(40 - length, ' ');
        std::string right;
        if (k + rows < count) right = EntryText(levelTraps, trapDefs, k + rows);
        doc.InsertText(EscapeRtf(left) + "\t\t\t" + EscapeRtf(right), &attributes);
    }
}

void WriteTrapAppendix(cRTFFile& doc, cTextAttributes& attr, const std::vector<std::int32_t>& documentTraps,
                       const std::vector<TrapDef>& trapDefs) {
    // attr is changed in place, so after the loop the caller's attributes hold the last Set, or
    // the heading's Set when documentTraps is empty.
    attr.Set(14, false, true);
    doc.InsertText("Appendix 2: Traps", &attr);
    for (const std::int32_t index : documentTraps) {
        const TrapDef& trap = trapDefs[static_cast<std::size_t>(index - 1)];
        // Each trap opens a new paragraph, with its name in one setting and its context and
        // description in another.
        doc.InsertParagraph();
        attr.Set(10, false, true);
        doc.InsertText(EscapeRtf(trap.Name), &attr);
        attr.Set(8, false, false);
        doc.InsertText(EscapeRtf(trap.Context), &attr);
        doc.InsertText(EscapeRtf(trap.Description), &attr);
    }
}

}  // namespace mirvex
