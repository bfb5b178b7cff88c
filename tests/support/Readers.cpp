/*
 * Turns what outside tools make of a written document back into text the tests can compare.
 * DecodeRtfText undoes RTF escapes in a string directly. The PDF and pandoc readers run pdfinfo,
 * pdftotext or pandoc through RunCommand and parse what those print. PandocBlocks walks pandoc's
 * JSON tree with rapidjson, using AppendText for paragraph text and RowTexts for table rows, each
 * trimmed by Trimmed. PdfPageCount, PandocPlainText and PandocBlocks give -1, an empty string or
 * an empty list when their tool fails.
 */
#include "support/Readers.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <regex>

#include "base/Utf8.h"
#include "rtf/Windows1252.h"
#include "support/TestFiles.h"

namespace mirvex::test {

namespace {

// The text of any part of pandoc's document tree: its words, a space for each
// space or soft break, "\n" for a line break.
void AppendText(const rapidjson::Value& node, std::string& text) {
    // An array is a list of blocks or inlines; its items are appended in order with nothing put
    // between them.
    if (node.IsArray()) {
        for (const auto& item : node.GetArray()) AppendText(item, text);
        return;
    }
    // A node without a "t" tag, or any bare value, adds nothing.
    if (!node.IsObject() || !node.HasMember("t")) return;
    const std::string type = node["t"].GetString();
    if (type == "Str") {
        text += node["c"].GetString();
    } else if (type == "Space" || type == "SoftBreak") {
        text += ' ';
    } else if (type == "LineBreak") {
        text += '\n';
    } else if (node.HasMember("c")) {
        // A paragraph inside a cell starts a line of its own.
        if ((type == "Para" || type == "Plain") && !text.empty()) text += '\n';
        // Any other tagged node is walked through its "c" contents, so formatting around words
        // adds no characters of its own.
        AppendText(node["c"], text);
    }
}

// Strips spaces and line breaks at both ends only; e.g. "\n a  b \n" gives "a  b", and all-blank
// text gives "".
std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(" \n");
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(" \n");
    return text.substr(first, last - first + 1);
}

// A table row: [attributes, cells], a cell: [attributes, alignment, rows
// spanned, columns spanned, blocks].
std::vector<std::string> RowTexts(const rapidjson::Value& row) {
    std::vector<std::string> cells;
    for (const auto& cell : row[1].GetArray()) {
        std::string text;
        // Element 4 of a cell is its block list; the row keeps one trimmed string per cell, empty
        // cells included.
        AppendText(cell[4], text);
        cells.push_back(Trimmed(text));
    }
    return cells;
}

}  // namespace

std::string DecodeRtfText(const std::string& rtf) {
    std::string text;
    std::uint32_t high = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\' && i + 1 < rtf.size() && rtf[i + 1] == 'u') {
            std::size_t end = i + 2;
            if (end < rtf.size() && rtf[end] == '-') ++end;
            while (end < rtf.size() && rtf[end] >= '0' && rtf[end] <= '9') ++end;
            const auto unit = static_cast<std::uint16_t>(std::stoi(rtf.substr(i + 2, end - i - 2)));
            i = end;  // the fallback character
            if (unit >= 0xD800 && unit < 0xDC00) {
                high = unit;
            } else if (unit >= 0xDC00 && unit < 0xE000) {
                AppendUtf8(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            } else {
                AppendUtf8(text, unit);
            }
            continue;
        }
        // Any other backslash is dropped and the character after it kept, so \\, \{ and \} give
        // one character; each remaining byte is read as Windows-1252 on its own and converted to
        // UTF-8.
        if (rtf[i] == '\\' && i + 1 < rtf.size()) ++i;
        text += Windows1252ToUtf8(std::string(1, rtf[i]));
    }
    return text;
}

int PdfPageCount(const std::string& pdfPath) {
    const CommandResult info = RunCommand("pdfinfo " + Quote(pdfPath));
    std::smatch pages;
    // -1 covers both pdfinfo failing and output with no "Pages:" line.
    if (info.exitCode != 0 ||
        !std::regex_search(info.output, pages, std::regex(R"(Pages:\s+(\d+))"))) {
        return -1;
    }
    return std::stoi(pages[1].str());
}

std::vector<std::string> PdfPageTexts(const std::string& pdfPath) {
    const std::string text =
        RunCommand("(pdftotext -enc UTF-8 " + Quote(pdfPath) + " - 2>/dev/null)").output;
    std::vector<std::string> pages;
    std::size_t start = 0;
    // Each page is the text before a form feed; text after the last form feed is not kept as a
    // page.
    for (std::size_t feed = text.find('\f'); feed != std::string::npos;
         feed = text.find('\f', start)) {
        pages.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    return pages;
}

std::string PandocPlainText(const std::string& rtfPath) {
    const CommandResult result =
        RunCommand("(pandoc -f rtf -t plain --wrap=none " + Quote(rtfPath) + " 2>/dev/null)");
    // The output of a failed run is dropped, so a caller sees "" rather than partial text.
    return result.exitCode == 0 ? result.output : "";
}

}  // namespace mirvex::test

namespace mirvex::test {

std::vector<PandocBlock> PandocBlocks(const std::string& rtfPath) {
    const CommandResult result = RunCommand("(pandoc -f rtf -t json " + Quote(rtfPath) + " 2>/dev/null)");
    rapidjson::Document document;
    // A failed run or unparsable JSON gives no blocks at all.
    if (result.exitCode != 0 || document.Parse(result.output.c_str()).HasParseError()) return {};
    std::vector<PandocBlock> blocks;
    for (const auto& block : document["blocks"].GetArray()) {
        PandocBlock read;
        if (std::string(block["t"].GetString()) == "Table") {
            // [attributes, caption, columns, head, bodies, foot]; the head is
            // [attributes, rows], a body [attributes, row head columns, head rows, rows].
            const auto& table = block["c"];
            read.table = true;
            // The head's rows come first, then each body's head rows and its rows; the foot's rows
            // are not read.
            for (const auto& row : table[3][1].GetArray()) read.rows.push_back(RowTexts(row));
            for (const auto& body : table[4].GetArray()) {
                for (const auto& row : body[2].GetArray()) read.rows.push_back(RowTexts(row));
                for (const auto& row : body[3].GetArray()) read.rows.push_back(RowTexts(row));
            }
        } else {
            std::string text;
            // Any other block becomes its text, with line breaks kept as "\n".
            AppendText(block, text);
            read.text = Trimmed(text);
        }
        blocks.push_back(std::move(read));
    }
    return blocks;
}

}  // namespace mirvex::test
