#include "appendices/Quillbook.h"

#include "base/Dice.h"
#include "base/Error.h"
#include "rtf/RtfEscape.h"

namespace mirvex {

void WriteQuillbook(cRTFFile& doc, cTextAttributes& attr, RandomSource& random,
                    const std::vector<QuillbookEntry>& entries) {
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

    if (entries.empty()) {
        throw MirvexError("There are no contributed room descriptions to choose from.",
                          ErrorNumber::SubscriptOutOfRange);
    }
    const std::int32_t count = RollDice(random, 3, 1);
    for (std::int32_t n = 0; n < count; ++n) {
        const std::int32_t k = RollDice(random, static_cast<std::int32_t>(entries.size()), 1);
        const QuillbookEntry& entry = entries[static_cast<std::size_t>(k - 1)];
        attr.Set(10, false, true);
        doc.InsertText("    Author: " + EscapeRtf(entry.Author), &attr);
        doc.InsertParagraph();
        doc.InsertParagraph();
        attr.Set(10, false, false);
        doc.InsertText(EscapeRtf(entry.Description), &attr);
        doc.InsertParagraph();
        doc.InsertParagraph();
        doc.InsertParagraph();
    }
    doc.InsertParagraph();
    doc.InsertParagraph();
}

}  // namespace mirvex
