#include "export/BoxText.h"

#include <algorithm>
#include <cmath>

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

double Width(cairo_t* measure, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(measure, text.c_str(), &extents);
    return extents.x_advance;
}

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

void SelectMapFont(cairo_t* context, double size) {
    cairo_select_font_face(context, kMapFontFace, CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

BoxText LayOutBoxText(cairo_t* measure, const MapShape& box) {
    BoxText result;
    const double halfPoints = box.FontSize == 0 ? kDefaultHalfPoints : box.FontSize;
    result.FontSize = Twips(halfPoints * kTwipsPerHalfPoint);
    SelectMapFont(measure, result.FontSize);
    cairo_font_extents_t font;
    cairo_font_extents(measure, &font);

    // The margins start inside the outline, where the box has one.
    const double border = box.Blank ? 0 : Twips(kOutlineTwips);
    const double left = std::min(box.From.X, box.To.X) + border + Twips(kSideMarginTwips);
    const double top = std::min(box.From.Y, box.To.Y) + border + Twips(kTopMarginTwips);
    const double room = std::abs(box.To.X - box.From.X) - 2 * (border + Twips(kSideMarginTwips));
    const auto fits = [&](const std::string& text) {
        return Width(measure, WithoutTrailingSpaces(text)) <= room;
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
    double baseline = top + font.ascent;
    double right = left;
    for (std::string& text : lines) {
        right = std::max(right, left + Width(measure, text));
        result.Lines.push_back({left, baseline, std::move(text)});
        baseline += font.height;
    }
    // A glyph may reach a little past its advance; a quarter of the size more
    // on every side keeps the box around all of its ink.
    const double slack = result.FontSize / 4;
    result.Ink = MapBox{left, top, right, baseline - font.height + font.descent}.Grown(slack);
    return result;
}

}  // namespace mirvex
