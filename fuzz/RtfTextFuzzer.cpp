// The RTF output of outside text (names typed by the user, texts from the
// reference database) in a paragraph, in table cells and in a shape's text box:
// whatever the text, the document's groups stay balanced, every byte is a
// Windows-1252 character (anything else arrives as \uN? with N a signed 16-bit
// unit), control characters arrive escaped, and a reader that undoes the
// escapes gets the paragraph's text back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/Utf8.h"
#include "rtf/RtfEscape.h"
#include "rtf/TextTable.h"
#include "rtf/Windows1252.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"

namespace {

using mirvex::fuzz::Check;
using mirvex::fuzz::Fail;
using mirvex::fuzz::ReadAll;
using mirvex::fuzz::Visible;

// Reads the document as an RTF reader would at the level of characters: control
// symbols \\ \{ \}, \tab, hex escapes \'hh, Unicode escapes \uN? and
// Windows-1252 bytes. Checks the group balance and the escapes' form on the
// way; returns the text of [from, to) in UTF-8.
std::string ReadCharacters(const std::string& rtf, std::size_t from, std::size_t to) {
    std::string text;
    std::uint32_t highSurrogate = 0;
    for (std::size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(rtf[i]);
        if (byte == '\\' && i + 1 < to &&
            (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
            text += rtf[++i];
            continue;
        }
        if (byte == '\\' && rtf.compare(i, 5, "\\tab ") == 0 && i + 5 <= to) {
            text += '\t';
            i += 4;
            continue;
        }
        if (byte == '\\' && i + 3 < to && rtf[i + 1] == '\'') {
            const std::string hex = rtf.substr(i + 2, 2);
            Check(hex.find_first_not_of("0123456789abcdef") == std::string::npos,
                  "a hex escape is \\' and two hex digits", Visible(rtf.substr(i, 4)));
            text += static_cast<char>(std::stoi(hex, nullptr, 16));
            i += 3;
            continue;
        }
        Check(byte >= 0x20 || byte == '\r' || byte == '\n', "control characters arrive escaped",
              Visible(rtf.substr(i, 8)));
        if (byte == '\\' && i + 1 < to && rtf[i + 1] == 'u') {
            std::size_t j = i + 2;
            const bool negative = j < to && rtf[j] == '-';
            if (negative) ++j;
            long value = 0;
            const std::size_t digitsFrom = j;
            while (j < to && rtf[j] >= '0' && rtf[j] <= '9' && j - digitsFrom < 6)
                value = value * 10 + (rtf[j++] - '0');
            if (negative) value = -value;
            Check(j > digitsFrom && j < to && rtf[j] == '?' && value >= -32768 && value <= 32767,
                  "a Unicode escape is \\uN? with N a signed 16-bit number",
                  Visible(rtf.substr(i, 12)));
            const auto unit = static_cast<std::uint32_t>(
                static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
            i = j;  // the fallback "?"
            if (unit >= 0xD800 && unit < 0xDC00) {
                highSurrogate = unit;
                continue;
            }
            if (unit >= 0xDC00 && unit < 0xE000) {
                Check(highSurrogate != 0, "a low surrogate follows a high one");
                mirvex::AppendUtf8(text, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                highSurrogate = 0;
                continue;
            }
            mirvex::AppendUtf8(text, unit);
            continue;
        }
        Check(highSurrogate == 0, "a high surrogate is followed by a low one");
        text += mirvex::Windows1252ToUtf8(std::string(1, rtf[i]));
    }
    return text;
}

void CheckDocument(const std::string& rtf, const std::string& detail) {
    long depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const auto byte = static_cast<unsigned char>(rtf[i]);
        Check(byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D,
              "every byte is a Windows-1252 character", detail);
        if (byte == '\\') {
            ++i;
            continue;
        }
        if (byte == '{') ++depth;
        if (byte == '}' && --depth < 0) Fail("a group is closed that was never opened", detail);
    }
    Check(depth == 0, "every group is closed", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    mirvex::TextTable table(1, 2, 1, 2);
    for (std::int32_t column = 1; column <= 2; ++column) {
        for (std::int32_t row = 1; row <= 2; ++row) {
            table.At(column, row) = mirvex::EscapeRtf(input.ConsumeRandomLengthString(64));
        }
    }
    const std::string shapeText = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::string path = mirvex::fuzz::ScratchPath("text.rtf");
    mirvex::cRTFFile doc;
    doc.InitClass(path);
    mirvex::cTextAttributes attributes;
    attributes.Set(10, false, false);
    doc.InsertText(mirvex::EscapeRtf(text), &attributes);
    doc.insertTable(table);
    doc.SetDrawScale(28);
    doc.DrawRec(1, 2, 3, 4, mirvex::EscapeRtf(shapeText), 16, false);
    doc.CloseFile();
    const std::string rtf = ReadAll(path);
    const std::string detail = "text " + Visible(text) + "\nshape " + Visible(shapeText);
    CheckDocument(rtf, detail);

    // The paragraph: after the six header lines, up to the table's first row.
    std::size_t start = 0;
    for (int line = 0; line < 6; ++line) start = rtf.find("\r\n", start) + 2;
    const std::string opening = "{\\fs20 ";
    const std::string closing = " \\par }\r\n";
    const std::size_t tableStart = rtf.find("\r\n\\trowd ", start);
    Check(rtf.compare(start, opening.size(), opening) == 0 && tableStart != std::string::npos,
          "the paragraph follows the header", detail);
    const std::size_t end = tableStart + 2 - closing.size();
    const std::string read = ReadCharacters(rtf, start + opening.size(), end);
    if (mirvex::IsValidUtf8(text)) {
        Check(read == text, "a reader gets the paragraph's text back",
              detail + "\nread " + Visible(read));
    }
    return 0;
}
