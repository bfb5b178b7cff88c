// What the outside readers make of a document, for the tests that let them
// open it: the text of an RTF paragraph as a reader decodes it, the pages of a
// PDF as poppler's pdftotext reads them, and pandoc's plain-text rendering.
#pragma once

#include <string>
#include <vector>

namespace mirvex::test {

// Undoes the writer's encoding of a text: the escapes \\ \{ \}, Unicode escapes
// \uN? and Windows-1252 bytes; returns UTF-8. Control words other than these
// are not expected in the text given.
std::string DecodeRtfText(const std::string& rtf);

// The page count pdfinfo reports; -1 when it cannot read the file.
int PdfPageCount(const std::string& pdfPath);
// The text of every page, in order (pdftotext, pages split at form feeds).
std::vector<std::string> PdfPageTexts(const std::string& pdfPath);

// pandoc's RTF reader rendering the document as plain text, one paragraph a
// line (no wrapping); empty when pandoc fails.
std::string PandocPlainText(const std::string& rtfPath);

// A top-level block of the document as pandoc's RTF reader sees it: a
// paragraph's text (trimmed; a line break is "\n"), or a table's rows of cell
// texts.
struct PandocBlock {
    bool table = false;
    std::string text;
    std::vector<std::vector<std::string>> rows;
};
// The blocks in document order, read from pandoc's JSON rendering; empty when
// pandoc fails.
std::vector<PandocBlock> PandocBlocks(const std::string& rtfPath);

}  // namespace mirvex::test
