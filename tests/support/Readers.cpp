#include "support/Readers.h"

#include <cstdint>
#include <regex>

#include "base/Utf8.h"
#include "rtf/Windows1252.h"
#include "support/TestFiles.h"

namespace mirvex::test {

namespace {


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
        if (rtf[i] == '\\' && i + 1 < rtf.size()) ++i;
        text += Windows1252ToUtf8(std::string(1, rtf[i]));
    }
    return text;
}

int PdfPageCount(const std::string& pdfPath) {
    const CommandResult info = RunCommand("pdfinfo " + Quote(pdfPath));
    std::smatch pages;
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
    return result.exitCode == 0 ? result.output : "";
}

}  // namespace mirvex::test
