/*
 * Test helpers that turn map drawings into items a test can compare: builders for lines,
 * rectangles and trap offers, a printer for failure messages, and ReadMap, which parses shapes and
 * offer markers back out of RTF text line by line. RecordingTraps keeps each trap offer along with
 * how many shapes had been drawn before it. LayoutHarness owns a drawing, a random source fed with
 * given draws, the traps and a LevelState built on them; Finish writes the shapes to a document
 * with offer markers placed where the offers came, then reads it back as one ordered list. DrawFor
 * finds the draw that yields a wanted whole number.
 */
#include "layout/MapShapes.h"

#include "generator/DocumentWriter.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace mirvex::test {

namespace {
// Finish writes this text into the document and ReadMap looks for it, so both sides depend on it
// being the same.
constexpr const char* kOfferMarker = "TRAP OFFER ";
}

// Prints an item the way its builder call reads, so a failed comparison can be pasted back as an
// expectation.
std::ostream& operator<<(std::ostream& out, const MapItem& item) {
    switch (item.type) {
        case MapItem::Type::Line:
            return out << "Line(" << item.a << ", " << item.b << ", " << item.c << ", " << item.d
                       << ", " << item.color << ")";
        case MapItem::Type::Rectangle:
            return out << "Rect(" << item.a << ", " << item.b << ", " << item.c << ", " << item.d
                       << ", \"" << item.text << "\", " << item.fontSize
                       << (item.blank ? ", blank)" : ")");
        case MapItem::Type::TrapOffer:
            return out << "Offer(" << item.a << ", " << item.b << ", " << item.c << ", " << item.d
                       << ", " << item.text << ")";
    }
    return out;
}

// Lines carry no text, a font size of 0 and are not blank.
MapItem Line(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
             std::int32_t color) {
    return MapItem{MapItem::Type::Line, fromX, fromY, toX, toY, color, "", 0, false};
}

MapItem Rect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
             std::string text, std::int32_t fontSize, bool blank) {
    return MapItem{MapItem::Type::Rectangle, top,      left, bottom, right, 0,
                   std::move(text),          fontSize, blank};
}

// The place name ("Hall", "Door", "Room") is kept in text, and the row, column, height and width
// in a to d.
MapItem Offer(std::int32_t row, std::int32_t column, std::int32_t height, std::int32_t width,
              std::string where) {
    return MapItem{MapItem::Type::TrapOffer, row, column, height, width, 0,
                   std::move(where),         0,   false};
}

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    return text.rfind(prefix, 0) == 0;
}

// The whole number that follows `prefix` at the start of `text`; false when the
// text does not start with it.
bool NumberAfter(const std::string& text, std::string_view prefix, std::int32_t& value) {
    if (!StartsWith(text, prefix)) return false;
    // stoi reads only the leading digits and ignores the RTF that follows them.
    value = std::stoi(text.substr(prefix.size()));
    return true;
}

}  // namespace

// Outside a shape only offer markers are read; inside, the bounds and flips are gathered until a
// line colour ends a line shape or "}}" ends a rectangle. Positions are divided by drawScale, and
// drop is taken off the top and bottom.
std::vector<MapItem> ReadMap(const std::string& rtf, std::int32_t drawScale, std::int32_t drop) {
    constexpr std::string_view lineEnd =
        "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv ";
    constexpr std::string_view textStart = "{\\shptxt \\pard\\plain \\widctlpar\\adjustright \\fs";
    const auto unscale = [&](std::int32_t twips) {
        // A position must be an exact multiple of the scale: at scale 20, 120 gives 6 and 130
        // throws.
        if (twips % drawScale != 0)
            throw std::runtime_error("position off the map's units: " + std::to_string(twips));
        return twips / drawScale;
    };

    std::vector<MapItem> items;
    bool inShape = false;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0, value = 0;
    bool flipV = false, flipH = false;
    MapItem rectangle;
    for (const std::string& line : SplitLines(rtf)) {
        if (line == "{\\shp{\\*\\shpinst") {
            inShape = true;
            // A new shape clears the flips and the rectangle; its bounds are always written again
            // by its own lines.
            flipV = flipH = false;
            rectangle = Rect(0, 0, 0, 0);
            continue;
        }
        if (!inShape) {
            // A RecordingTraps marker paragraph: "... TRAP OFFER row column height width where \par
            // }".
            const std::size_t marker = line.find(kOfferMarker);
            if (marker != std::string::npos) {
                std::istringstream in(line.substr(marker + std::string_view(kOfferMarker).size()));
                std::int32_t row = 0, column = 0, height = 0, width = 0;
                std::string where;
                in >> row >> column >> height >> width >> where;
                items.push_back(Offer(row, column, height, width, where));
            }
            continue;
        }
        if (NumberAfter(line, "\\shpleft", value)) {
            left = unscale(value);
        } else if (NumberAfter(line, "\\shptop", value)) {
            // With drop 10 at scale 1, a \shptop of 200 gives a top of 190.
            top = unscale(value) - drop;
        } else if (NumberAfter(line, "\\shpright", value)) {
            right = unscale(value);
        } else if (NumberAfter(line, "\\shpbottom", value)) {
            bottom = unscale(value) - drop;
        } else if (line == "{\\sp{\\sn fFlipV}{\\sv 1}}") {
            flipV = true;
        } else if (line == "{\\sp{\\sn fFlipH}{\\sv 1}}") {
            flipH = true;
        } else if (NumberAfter(line, lineEnd, value)) {
            // The box is normalised; the flips say which corners the line joins.
            items.push_back(Line(flipV ? bottom : top, flipH ? right : left, flipV ? top : bottom,
                                 flipH ? left : right, value));
            inShape = false;
        } else if (line == "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}") {
            rectangle.blank = true;
        } else if (NumberAfter(line, textStart, value)) {
            // "...\fs16\cgrid { 7 \par }}": the text lies between "\cgrid {" and " \par }}".
            rectangle.fontSize = value;
            // 8 is the length of "\cgrid {", so the text starts just after it.
            const std::size_t from = line.find("\\cgrid {") + 8;
            const std::size_t to = line.rfind(" \\par }}");
            rectangle.text = line.substr(from, to - from);
        } else if (line == "}}") {
            // A line shape has already ended at its colour, so this closing "}}" is taken only for
            // a rectangle.
            rectangle.a = top;
            rectangle.b = left;
            rectangle.c = bottom;
            rectangle.d = right;
            items.push_back(rectangle);
            inShape = false;
        }
    }
    return items;
}

void RecordingTraps::PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height,
                               std::int32_t width, std::string_view where) {
    // Records how many shapes existed when the offer came, or 0 without a drawing, so Finish can
    // put the marker back in the same place.
    offers.push_back(Offer(row, column, height, width, std::string(where)));
    shapesBefore.push_back(mDrawing == nullptr ? 0 : mDrawing->Shapes().size());
}

float DrawFor(std::int32_t whole, std::int32_t factor, std::int32_t addend) {
    // Takes the middle of the interval that maps to whole: for whole 5, factor 10 and addend 1 the
    // draw is 0.45, and 0.45 * 10 + 1 floors to 5. A draw outside [0, 1), as for whole 0 with
    // addend 1, throws.
    const float draw = (static_cast<float>(whole - addend) + 0.5f) / static_cast<float>(factor);
    const float product = draw * static_cast<float>(factor);
    if (draw < 0.0f || draw >= 1.0f ||
        std::floor(product + static_cast<float>(addend)) != static_cast<float>(whole)) {
        throw std::logic_error("no draw gives " + std::to_string(whole));
    }
    return draw;
}

LayoutHarness::LayoutHarness(const MapGeometry& geometry, std::vector<float> draws)
    : mRandom(std::move(draws)), mTraps(&mDrawing) {
    // The traps get the drawing's address so each offer can count the shapes before it; the state
    // is built last, on the drawing, random source and traps.
    mState = std::make_unique<LevelState>(mDrawing, mRandom, mTraps, geometry);
}

// Writes at draw scale 1 and reads back at 1, so the items come back in map units.
std::vector<MapItem> LayoutHarness::Finish() {
    cRTFFile doc;
    doc.InitClass(mDir.File("map.rtf"));
    doc.SetDrawScale(1);
    cTextAttributes attributes;
    const std::vector<MapShape>& shapes = mDrawing.Shapes();
    std::size_t offer = 0;
    const auto writeOffersBefore = [&](std::size_t shape) {
        // Writes each offer whose shape count is at most this index: an offer made when 2 shapes
        // existed goes just before shape 2.
        for (; offer < mTraps.offers.size() && mTraps.shapesBefore[offer] <= shape; ++offer) {
            const MapItem& item = mTraps.offers[offer];
            std::ostringstream marker;
            marker << kOfferMarker << item.a << ' ' << item.b << ' ' << item.c << ' ' << item.d << ' '
                   << item.text;
            doc.InsertText(marker.str(), &attributes);
        }
    };
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        writeOffersBefore(shape);
        WriteShape(doc, shapes[shape]);
    }
    // Offers made after the last shape are written after all the shapes.
    writeOffersBefore(shapes.size());
    doc.CloseFile();
    return ReadMap(ReadFile(mDir.File("map.rtf")), 1);
}

void LayoutHarness::AddRoom(std::int16_t number, std::int16_t row, std::int16_t column,
                            std::int16_t height, std::int16_t width) {
    LevelState& state = *mState;
    // The room count and room list grow to reach number and never shrink.
    if (state.RoomCount < number) {
        state.RoomCount = number;
        state.LevelRooms.resize(static_cast<std::size_t>(number));
    }
    MapRoom& room = state.Room(number);
    room.Row = row;
    room.Col = column;
    room.Height = height;
    room.Width = width;
    for (std::int32_t r = row; r < row + height; ++r) {
        for (std::int32_t c = column; c < column + width; ++c) {
            // Every covered cell gets state -1, kind room and this room's number, overwriting what
            // was there.
            state.Grid(r, c) = MapCell{-1, kCellRoom, number};
        }
    }
}

void LayoutHarness::AddHallCell(std::int32_t row, std::int32_t column) {
    // A hall cell belongs to no room, so its room number is 0.
    mState->Grid(row, column) = MapCell{-1, kCellHall, 0};
}

}  // namespace mirvex::test
