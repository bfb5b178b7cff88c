#include "layout/MapShapes.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace mirvex::test {

namespace {
constexpr const char* kOfferMarker = "TRAP OFFER ";
}

std::ostream& operator<<(std::ostream& out, const MapItem& item) {
    switch (item.type) {
        case MapItem::Type::Line:
            return out << "Line(" << item.a << ", " << item.b << ", " << item.c << ", " << item.d << ", "
                       << item.color << ")";
        case MapItem::Type::Rectangle:
            return out << "Rect(" << item.a << ", " << item.b << ", " << item.c << ", " << item.d << ", \""
                       << item.text << "\", " << item.fontSize << (item.blank ? ", blank)" : ")");
        case MapItem::Type::TrapOffer:
            return out << "Offer(" << item.a << ", " << item.b << ", " << item.c << ", " << item.d << ", "
                       << item.text << ")";
    }
    return out;
}

MapItem Line(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY, std::int32_t color) {
    return MapItem{MapItem::Type::Line, fromX, fromY, toX, toY, color, "", 0, false};
}

MapItem Rect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right, std::string text,
             std::int32_t fontSize, bool blank) {
    return MapItem{MapItem::Type::Rectangle, top, left, bottom, right, 0, std::move(text), fontSize, blank};
}

MapItem Offer(std::int32_t row, std::int32_t column, std::int32_t height, std::int32_t width, std::string where) {
    return MapItem{MapItem::Type::TrapOffer, row, column, height, width, 0, std::move(where), 0, false};
}

std::vector<MapItem> ReadMap(const std::string& rtf, std::int32_t drawScale) {
    static const std::regex position(R"(\\shp(left|top|right|bottom)(-?\d+))");
    static const std::regex lineEnd(R"(\{\\sp\{\\sn shapeType\}\{\\sv 20\}\}\{\\sp\{\\sn lineColor\}\{\\sv (\d+)\}\}\}\})");
    static const std::regex text(R"(\{\\shptxt \\pard\\plain \\widctlpar\\adjustright \\fs(\d+)\\cgrid \{(.*) \\par \}\})");
    static const std::regex offer(R"(TRAP OFFER (-?\d+) (-?\d+) (-?\d+) (-?\d+) (\w+) )");
    const auto unscale = [&](const std::string& twips) {
        const std::int32_t value = std::stoi(twips);
        if (value % drawScale != 0) throw std::runtime_error("position not on the map's units: " + twips);
        return value / drawScale;
    };

    std::vector<MapItem> items;
    bool inShape = false;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool flipV = false, flipH = false;
    MapItem rectangle;
    std::smatch match;
    for (const std::string& line : SplitLines(rtf)) {
        if (line == "{\\shp{\\*\\shpinst") {
            inShape = true;
            flipV = flipH = false;
            rectangle = Rect(0, 0, 0, 0);
            continue;
        }
        if (!inShape) {
            if (std::regex_search(line, match, offer)) {
                items.push_back(Offer(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                                      std::stoi(match[4]), match[5]));
            }
            continue;
        }
        if (std::regex_match(line, match, position)) {
            const std::int32_t value = unscale(match[2]);
            const std::string edge = match[1];
            (edge == "left" ? left : edge == "top" ? top : edge == "right" ? right : bottom) = value;
        } else if (line == "{\\sp{\\sn fFlipV}{\\sv 1}}") {
            flipV = true;
        } else if (line == "{\\sp{\\sn fFlipH}{\\sv 1}}") {
            flipH = true;
        } else if (std::regex_match(line, match, lineEnd)) {
            // The box is normalised; the flips say which corners the line joins.
            items.push_back(Line(flipV ? bottom : top, flipH ? right : left, flipV ? top : bottom,
                                 flipH ? left : right, std::stoi(match[1])));
            inShape = false;
        } else if (line == "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}") {
            rectangle.blank = true;
        } else if (std::regex_match(line, match, text)) {
            rectangle.fontSize = std::stoi(match[1]);
            rectangle.text = match[2];
        } else if (line == "}}") {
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

void RecordingTraps::PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height, std::int32_t width,
                               std::string_view where) {
    offers.push_back(Offer(row, column, height, width, std::string(where)));
    if (mDoc == nullptr) return;
    std::ostringstream marker;
    marker << kOfferMarker << row << ' ' << column << ' ' << height << ' ' << width << ' ' << where;
    mDoc->InsertText(marker.str(), &mAttributes);
}

float DrawFor(std::int32_t whole, std::int32_t factor, std::int32_t addend) {
    const float draw = (static_cast<float>(whole - addend) + 0.5f) / static_cast<float>(factor);
    const float product = draw * static_cast<float>(factor);
    if (draw < 0.0f || draw >= 1.0f || std::floor(product + static_cast<float>(addend)) != static_cast<float>(whole)) {
        throw std::logic_error("no draw gives " + std::to_string(whole));
    }
    return draw;
}

LayoutHarness::LayoutHarness(const MapGeometry& geometry, std::vector<float> draws)
    : mRandom(std::move(draws)), mTraps(&mDoc) {
    mDoc.InitClass(mDir.File("map.rtf"));
    mDoc.SetDrawScale(1);
    mState = std::make_unique<LevelState>(mDoc, mRandom, mTraps, geometry);
}

std::vector<MapItem> LayoutHarness::Finish() {
    mDoc.CloseFile();
    return ReadMap(ReadFile(mDir.File("map.rtf")), 1);
}

void LayoutHarness::AddRoom(std::int16_t number, std::int16_t row, std::int16_t column, std::int16_t height,
                            std::int16_t width) {
    LevelState& state = *mState;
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
            state.Grid(r, c) = MapCell{-1, kCellRoom, number};
        }
    }
}

void LayoutHarness::AddHallCell(std::int32_t row, std::int32_t column) {
    mState->Grid(row, column) = MapCell{-1, kCellHall, 0};
}

}  // namespace mirvex::test
