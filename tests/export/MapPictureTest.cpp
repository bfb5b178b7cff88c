// Drawing a level's map as a picture: texts where a word processor sets them,
// the PNG drawn in strips the same as in one piece, what covers what, the
// variants, base64, and the document's picture map style.
#include <gtest/gtest.h>

#include <cairo.h>
#include <png.h>

#include <cmath>
#include <optional>
#include <regex>

#include "export/Base64.h"
#include "export/BoxText.h"
#include "export/CairoHandles.h"
#include "export/MapPainter.h"
#include "export/PngMap.h"
#include "export/PrintedMapPictures.h"
#include "export/SvgMap.h"
#include "generator/DocumentWriter.h"
#include "generator/Generator.h"
#include "support/BuiltDatabases.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

const MapGeometry kSmall = MapGeometry::ForMaxRooms(30);
const MapGeometry kLarge = MapGeometry::ForMaxRooms(60);

// The first level of a dungeon from the starter database.
Level GeneratedLevel(const std::string& maxRooms, std::uint64_t seed) {
    struct FirstLevel : DungeonListener {
        std::optional<Level> level;
        void AddLevel(const Level& made) override {
            if (!level) level = made;
        }
    } first;
    SeededRandomSource random(seed);
    Generator generator(random, test::Starter().Data, test::Starter().Queries);
    GenerationOptions options;
    options.MaxRooms = maxRooms;
    generator.Generate(options, first);
    return *first.level;
}

// A PNG read back with Cairo (its own reader), as grey levels.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> grey;
    int At(double x, double y) const {
        return grey[static_cast<std::size_t>(std::floor(y)) * width +
                    static_cast<std::size_t>(std::floor(x))];
    }
};

// A PNG read back with libpng's own reader, as grey levels.
Picture ReadPng(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        ADD_FAILURE() << image.message;
        return picture;
    }
    image.format = PNG_FORMAT_GRAY;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.grey.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr))
        ADD_FAILURE() << image.message;
    return picture;
}

std::string Png(const MapPainter& painter, const MapFrame& frame) {
    std::string png;
    WriteMapPng(painter, frame, [&](std::string_view bytes) { png.append(bytes); });
    return png;
}

// The face's measures the layout uses are those Cairo takes from the
// installed face, for every character a map's text may hold and at the sizes
// the maps use.
TEST(BoxText, TheFacesMeasuresAreCairos) {
    const CairoSurface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const CairoContext measure = MakeContext(scratch.get(), "measure");
    for (const double size : {160 / 28.0, 200 / 28.0, 100.0}) {
        SelectMapFont(measure.get(), size);
        cairo_font_extents_t font;
        cairo_font_extents(measure.get(), &font);
        const MapFontExtents perSize = MapFontExtentsPerSize();
        EXPECT_NEAR(perSize.Ascent * size, font.ascent, 1e-9 * size);
        EXPECT_NEAR(perSize.Descent * size, font.descent, 1e-9 * size);
        EXPECT_NEAR(perSize.Height * size, font.height, 1e-9 * size);
        std::string printable;
        for (char c = ' '; c < 127; ++c) printable += c;
        for (const std::string& text : {printable, std::string(" 107"), std::string("W")}) {
            cairo_text_extents_t extents;
            cairo_text_extents(measure.get(), text.c_str(), &extents);
            EXPECT_NEAR(MapTextWidth(text, size), extents.x_advance, 1e-9 * size) << text;
        }
    }
}

TEST(BoxText, TextSitsInsideTheOutlineAndMarginsAndWrapsLikeAWordProcessor) {
    // A 5-cell room of the small map: " 16" at 8 points fits one line.
    MapShape room{MapShapeKind::Box, MapPart::Room, {30, 12}, {60, 54},
                  kMapBlack,         " 16",         16,       false};
    BoxText text = LayOutBoxText(room);
    ASSERT_EQ(text.Lines.size(), 1u);
    EXPECT_EQ(text.Lines[0].Text, " 16");
    EXPECT_NEAR(text.Lines[0].X, 30 + (15 + 144) / 28.0, 1e-9);  // outline, then 0.1 inch
    EXPECT_NEAR(text.FontSize, 160 / 28.0, 1e-9);                // 8 points in map units
    // A trap's box has no outline: its letter starts at the margins alone.
    const MapShape trap{
        MapShapeKind::Box, MapPart::TrapLetter, {30, 12}, {54, 36}, kMapBlack, "a", 16, true};
    text = LayOutBoxText(trap);
    EXPECT_NEAR(text.Lines[0].X, 30 + 144 / 28.0, 1e-9);
    EXPECT_GT(text.Lines[0].Baseline, 12 + 72 / 28.0 + text.FontSize * 0.8);
    EXPECT_LT(text.Lines[0].Baseline, 12 + 72 / 28.0 + text.FontSize * 0.95);

    // Three cells of the large map leave less than a digit between the margins:
    // the space stands alone, then one digit a line, as LibreOffice sets it.
    room = {MapShapeKind::Box, MapPart::Room, {0, 0}, {12, 24}, kMapBlack, " 27", 10, false};
    text = LayOutBoxText(room);
    ASSERT_EQ(text.Lines.size(), 3u);
    EXPECT_EQ(text.Lines[0].Text, " ");
    EXPECT_EQ(text.Lines[1].Text, "2");
    EXPECT_EQ(text.Lines[2].Text, "7");
    EXPECT_GT(text.Lines[2].Baseline, text.Lines[1].Baseline);
    // Words break at spaces before they break between characters.
    room = {MapShapeKind::Box, MapPart::Room, {0, 0}, {20, 24}, kMapBlack, "ab cd", 20, false};
    text = LayOutBoxText(room);
    ASSERT_EQ(text.Lines.size(), 2u);
    EXPECT_EQ(text.Lines[0].Text, "ab ");
    EXPECT_EQ(text.Lines[1].Text, "cd");
}

TEST(MapPng, AStripDrawnPictureIsTheSameAsOneDrawnWhole) {
    const Level level = GeneratedLevel("60", 3);
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
    // 90 cells of 20 pixels in strips of 55 rows, the last one shorter.
    const MapFrame frame = FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, 20);
    ASSERT_EQ(frame.PixelWidth(), 1800);
    std::string png;
    WriteMapPng(
        painter, frame, [&](std::string_view bytes) { png.append(bytes); }, 1800 * 55);
    const Picture strips = ReadPng(png);
    ASSERT_EQ(strips.width, 1800);
    ASSERT_EQ(strips.height, 1800);

    const CairoSurface whole(cairo_image_surface_create(CAIRO_FORMAT_A8, 1800, 1800));
    painter.Paint(MakeContext(whole.get(), "paint").get(), frame, MapSurface::Brightness);
    cairo_surface_flush(whole.get());
    const unsigned char* data = cairo_image_surface_get_data(whole.get());
    const int stride = cairo_image_surface_get_stride(whole.get());
    std::size_t differing = 0, dark = 0;
    for (int y = 0; y < 1800; ++y) {
        for (int x = 0; x < 1800; ++x) {
            differing += data[y * stride + x] != strips.At(x, y);
            dark += strips.At(x, y) < 128;
        }
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(dark, 10000u) << "a map was drawn";
}

// Cairo draws at most 32,767 pixels a side; a wider picture is drawn in tiles
// that meet without a seam: the band across the first seam looks the same as
// the same band drawn from further right, where no seam crosses it.
TEST(MapPng, APictureWiderThanCairoDrawsIsDrawnInSeamlessTiles) {
    const Level level = GeneratedLevel("60", 3);
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
    MapFrame frame = FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, 400);
    ASSERT_EQ(frame.PixelWidth(), 36000);
    frame.Area.Top = level.Geometry.PointX(40);
    frame.Area.Bottom = frame.Area.Top + level.Geometry.CellSize;
    MapFrame shifted = frame;
    shifted.Area.Left += 8192 / frame.PixelsPerUnit;  // whole pixels
    const Picture wide = ReadPng(Png(painter, frame));
    const Picture moved = ReadPng(Png(painter, shifted));
    ASSERT_EQ(wide.width, 36000);
    ASSERT_EQ(wide.height, 400);
    std::size_t differing = 0, dark = 0;
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 16384 - 400; x < 16384 + 400; ++x) {
            differing += wide.At(x, y) != moved.At(x - 8192, y);
            dark += wide.At(x, y) < 250;
        }
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(dark, 1000u) << "the band crosses grid lines at least";
}

TEST(MapPng, LaterShapesCoverEarlierOnesAndEachVariantShowsItsParts) {
    MapDrawing drawing;
    drawing.Line(MapPart::GridLine, {6, 6}, {66, 6}, kMapLightGrey);
    drawing.Box(MapPart::Room, {12, 12}, {48, 48}, " 1", 16, false);
    drawing.Line(MapPart::Opening, {48, 24}, {48, 30}, kMapLightGrey);
    drawing.Box(MapPart::TrapLetter, {12, 24}, {36, 48}, "W", 16, true);
    const MapGeometry geometry{6, 0, 10, 16};
    const auto pixel = [](const Picture& picture, double x, double y) {
        return picture.At(x * 10, y * 10);
    };
    const auto inkIn = [](const Picture& picture, int x1, int y1, int x2, int y2) {
        int dark = 0;
        for (int y = y1 * 10; y < y2 * 10; ++y) {
            for (int x = x1 * 10; x < x2 * 10; ++x) dark += picture.At(x, y) < 128;
        }
        return dark;
    };
    // 60 pixels a cell: 10 a map unit, the picture's corner at map unit 6.
    const auto draw = [&](MapVariant variant) {
        const MapPainter painter(drawing, geometry, variant);
        MapFrame frame = FrameAtPixelsPerGrid(painter.WholeMap(), geometry, 60);
        frame.Area.Left = frame.Area.Top = 0;  // keep map units and pixels aligned for the test
        return ReadPng(Png(painter, frame));
    };
    const Picture gameMaster = draw(MapVariant::GameMaster);
    EXPECT_EQ(pixel(gameMaster, 30, 6), 230) << "a grid line";
    EXPECT_EQ(pixel(gameMaster, 30, 12), 0) << "the room's outline";
    EXPECT_EQ(pixel(gameMaster, 40, 40), 255) << "the room's floor, not filled";
    EXPECT_EQ(pixel(gameMaster, 48, 27), 230) << "the opening over the outline";
    EXPECT_GT(inkIn(gameMaster, 17, 25, 25, 31), 100) << "the trap's letter";

    const Picture players = draw(MapVariant::Players);
    EXPECT_EQ(inkIn(players, 17, 25, 25, 31), 0) << "no trap letters for the players";
    EXPECT_GT(inkIn(players, 18, 13, 26, 19), 10) << "the room's number";
    const Picture grid = draw(MapVariant::EmptyGrid);
    EXPECT_EQ(pixel(grid, 30, 12), 255);
    EXPECT_EQ(pixel(grid, 30, 6), 230);
}

TEST(MapPng, TheSinksFailureEndsThePictureWithItsOwnError) {
    const Level level = GeneratedLevel("30", 1);
    const MapPainter painter(level.Drawing, level.Geometry, MapVariant::GameMaster);
    const MapFrame frame = FrameAtPixelsPerGrid(painter.WholeMap(), level.Geometry, 20);
    int calls = 0;
    const ByteSink failing = [&](std::string_view) {
        if (++calls == 2) throw MirvexError("the disk is full");
    };
    try {
        WriteMapPng(painter, frame, failing);
        FAIL() << "no error";
    } catch (const MirvexError& error) {
        EXPECT_EQ(error.Description(), "the disk is full");
    }
    EXPECT_THROW(WriteMapSvg(painter, frame, [](std::string_view) { throw MirvexError("full"); }),
                 MirvexError);
}

TEST(Base64, EncodesTheStandardVectorsInAnyPieces) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& [plain, encoded] : vectors) {
        for (std::size_t piece = 1; piece <= 4; ++piece) {
            std::string out;
            Base64Encoder encoder([&](std::string_view text) { out.append(text); });
            for (std::size_t at = 0; at < plain.size(); at += piece)
                encoder.Write(plain.substr(at, piece));
            encoder.Close();
            EXPECT_EQ(out, encoded) << plain << " in pieces of " << piece;
        }
    }
    // Longer than GLib's piece, without a line break.
    std::string out;
    Base64Encoder encoder([&](std::string_view text) { out.append(text); });
    encoder.Write(std::string(200000, 'x'));
    encoder.Close();
    EXPECT_EQ(out.size(), 266668u);
    EXPECT_EQ(out.find('\n'), std::string::npos);
}

// The document's picture style: one picture frame per map and per players'
// grid, where the map's shapes would be, at 300 dots per inch of its size.
TEST(MapPictureStyle, EachMapAndGridIsOnePictureOfItsPlaceAtPrintResolution) {
    for (const char* maxRooms : {"30", "60"}) {
        test::TempDir dir;
        const std::string path = dir.File("pictures.rtf");
        SeededRandomSource random(4);
        Generator generator(random, test::Starter().Data, test::Starter().Queries);
        GenerationOptions options;
        options.Levels = "2";
        options.MaxRooms = maxRooms;
        const PrintedMapPictures pictures;
        DocumentWriter document(path);
        document.DrawMapsAsPictures(pictures);
        generator.Generate(options, document);
        const std::string rtf = test::ReadFile(path);

        EXPECT_EQ(test::CountOccurrences(rtf, "{\\shp{"), 4u)
            << "two maps, two grids, nothing else drawn";
        EXPECT_EQ(test::CountOccurrences(rtf, "{\\sp{\\sn shapeType}{\\sv 75}}"), 4u);
        EXPECT_EQ(test::CountOccurrences(rtf, "{\\shprslt "), 4u);
        EXPECT_TRUE(test::BracesBalanced(rtf));
        const MapGeometry geometry = MapGeometry::ForMaxRooms(std::stod(maxRooms));
        const std::vector<std::string> lines = test::SplitLines(rtf);
        const std::regex pict(
            R"(\{\\pict\\pngblip\\picw(\d+)\\pich(\d+)\\picwgoal(\d+)\\pichgoal(\d+))");
        int found = 0;
        for (std::size_t i = 0; i + 8 < lines.size(); ++i) {
            if (lines[i] != "{\\shp{\\*\\shpinst") continue;
            ++found;
            const auto number = [&](std::size_t at, std::string_view prefix) {
                EXPECT_EQ(lines[at].rfind(prefix, 0), 0u) << lines[at];
                return std::stoi(lines[at].substr(prefix.size()));
            };
            const int left = number(i + 1, "\\shpleft"), top = number(i + 2, "\\shptop");
            const int right = number(i + 3, "\\shpright"), bottom = number(i + 4, "\\shpbottom");
            ASSERT_EQ(lines[i + 5], "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fLine}{\\sv 0}}");
            ASSERT_EQ(lines[i + 6], "{\\sp{\\sn pib}{\\sv ");
            std::smatch sizes;
            ASSERT_TRUE(std::regex_match(lines[i + 7], sizes, pict)) << lines[i + 7];
            // The grid's box, from grid point (1, 1) to (N + 1, N + 1), lies
            // inside the picture, which the document draws as low as its shapes.
            const int gridStart = geometry.PointX(1) * MapGeometry::DrawScale;
            const int gridEnd = geometry.PointX(geometry.GridSize + 1) * MapGeometry::DrawScale;
            const int drop = DocumentMapDrop(geometry) * MapGeometry::DrawScale;
            EXPECT_LE(left, gridStart);
            EXPECT_LE(top, gridStart + drop);
            EXPECT_GT(top, 0) << "nothing above the paragraph the picture is anchored to";
            EXPECT_GE(right, gridEnd);
            EXPECT_GE(bottom, gridEnd + drop);
            EXPECT_EQ(std::stoi(sizes[3]), right - left);
            EXPECT_EQ(std::stoi(sizes[4]), bottom - top);
            const int pixelWidth = std::stoi(sizes[1]);
            EXPECT_NEAR(pixelWidth, (right - left) * 300.0 / 1440, 0.5) << "300 dots an inch";
            std::string png;
            for (std::size_t hex = i + 8; hex < lines.size() && lines[hex] != "}"; ++hex) {
                for (std::size_t k = 0; k + 1 < lines[hex].size(); k += 2) {
                    png += static_cast<char>(std::stoi(lines[hex].substr(k, 2), nullptr, 16));
                }
            }
            const Picture picture = ReadPng(png);
            EXPECT_EQ(picture.width, pixelWidth);
            EXPECT_EQ(picture.height, std::stoi(sizes[2]));
        }
        EXPECT_EQ(found, 4);
    }
}

}  // namespace
}  // namespace mirvex
