#include "export/BoxText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/Utf8.h"

namespace mirvex {

namespace {

// A document's default text size (10 points) in half-points, and the inner
// margins of a text box in twips.
constexpr double kDefaultHalfPoints = 20;
constexpr double kSideMarginTwips = 144;
constexpr double kTopMarginTwips = 72;
constexpr double kTwipsPerHalfPoint = 10;
// The outline's width: 0.75 point.
constexpr double kOutlineTwips = 15;

double Twips(double twips) {
    return twips / MapGeometry::DrawScale;
}

// The face's design grid: units an em.
constexpr double kUnitsPerEm = 2048;
// Liberation Serif's ascender, descender and line gap, and the advance widths
// of the printable ASCII characters from the space on, in font units.
constexpr double kAscent = 1825;
constexpr double kDescent = 443;
constexpr double kLineGap = 87;
constexpr std::int16_t kAdvances[95] = {
    512,  682,  836,  1024, 1024, 1706, 1593, 369,  682,  682,  1024, 1155, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 569,  569,  1155, 1155, 1155, 909,
    1886, 1479, 1366, 1366, 1479, 1251, 1139, 1479, 1479, 682,  797,  1479, 1251, 1821, 1479, 1479,
    1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479, 1251, 682,  569,  682,  961,  1024,
    682,  909,  1024, 909,  1024, 909,  682,  1024, 1024, 569,  569,  1024, 569,  1593, 1024, 1024,
    1024, 1024, 682,  797,  569,  1024, 1024, 1479, 1024, 1024, 909,  983,  410,  983,  1108,
};

// Trailing spaces hang past the margin in a word processor: they never force a break.
std::string WithoutTrailingSpaces(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The text split after every run of spaces: the places a line may break.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) {
            words.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) words.push_back(text.substr(start));
    return words;
}

// The end of the first character of text (a whole UTF-8 sequence).
std::size_t FirstCharacterEnd(const std::string& text) {
    std::size_t end = 0;
    NextCodePoint(text, end);
    return end;
}

}  // namespace

MapFontExtents MapFontExtentsPerSize() {
    return {kAscent / kUnitsPerEm, kDescent / kUnitsPerEm,
            (kAscent + kDescent + kLineGap) / kUnitsPerEm};
}

double MapTextWidth(std::string_view text, double size) {
    double units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<std::uint32_t> codePoint = NextCodePoint(text, i);
        const bool printable = codePoint && *codePoint >= 32 && *codePoint < 127;
        units += printable ? kAdvances[*codePoint - 32] : kUnitsPerEm;
    }
    return units * size / kUnitsPerEm;
}

BoxText LayOutBoxText(const MapShape& box) {
    BoxText result;
    const double halfPoints = box.FontSize == 0 ? kDefaultHalfPoints : box.FontSize;
    result.FontSize = Twips(halfPoints * kTwipsPerHalfPoint);
    const MapFontExtents perSize = MapFontExtentsPerSize();
    const MapFontExtents font{perSize.Ascent * result.FontSize, perSize.Descent * result.FontSize,
                              perSize.Height * result.FontSize};

    // The margins start inside the outline, where the box has one.
    const double border = box.Blank ? 0 : Twips(kOutlineTwips);
    const double left = std::min(box.From.X, box.To.X) + border + Twips(kSideMarginTwips);
    const double top = std::min(box.From.Y, box.To.Y) + border + Twips(kTopMarginTwips);
    const double room = std::abs(box.To.X - box.From.X) - 2 * (border + Twips(kSideMarginTwips));
    const auto fits = [&](const std::string& text) {
        return MapTextWidth(WithoutTrailingSpaces(text), result.FontSize) <= room;
    };

    std::vector<std::string> lines;
    std::string line;
    for (std::string word : Words(box.Text)) {
        if (!line.empty() && fits(line + word)) {
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // A word too wide for a line of its own is cut into the longest pieces
        // that fit, at least one character each.
        while (!fits(word)) {
            std::size_t cut = FirstCharacterEnd(word);
            while (cut < word.size()) {
                const std::size_t next = cut + FirstCharacterEnd(word.substr(cut));
                if (!fits(word.substr(0, next))) break;
                cut = next;
            }
            if (cut >= word.size()) break;
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);

    if (lines.empty()) {
        result.Ink = MapBox{left, top, left, top};
        return result;
    }
    double baseline = top + font.Ascent;
    double right = left;
    for (std::string& text : lines) {
        right = std::max(right, left + MapTextWidth(text, result.FontSize));
        result.Lines.push_back({left, baseline, std::move(text)});
        baseline += font.Height;
    }
    // A glyph may reach a little past its advance; a quarter of the size more
    // on every side keeps the box around all of its ink.
    const double slack = result.FontSize / 4;
    result.Ink = MapBox{left, top, right, baseline - font.Height + font.Descent}.Grown(slack);
    return result;
}

}  // namespace mirvex
