// mirvex-cli --maps as a user runs it: the files it names and writes, outside
// readers over them (Python's XML reader and rsvg-convert for the SVG, a JSON
// Schema validator and pngcheck for the scene), and each file held against
// the document's own map, read back from the RTF with our test reader.
#include <gtest/gtest.h>

#include <cairo.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "export/CairoHandles.h"
#include "generator/DocumentWriter.h"
#include "layout/MapShapes.h"
#include "model/MapGeometry.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::MapItem;
using test::Quote;
using test::RunCommand;

std::string Cli(const std::string& arguments) {
    return Quote(MIRVEX_CLI_PATH) + " " + arguments;
}
std::string Script(const std::string& name) {
    return Quote(std::string(MIRVEX_SOURCE_DIR) + "/tests/e2e/" + name);
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Positions compared to a thousandth of a unit.
double Round(double value) {
    return std::round(value * 1000) / 1000;
}

// A segment in map units, from its smaller to its larger end.
struct Segment {
    double x1, y1, x2, y2;
    auto operator<=>(const Segment&) const = default;
};

Segment Normal(double x1, double y1, double x2, double y2) {
    if (std::tie(x2, y2) < std::tie(x1, y1)) return {Round(x2), Round(y2), Round(x1), Round(y1)};
    return {Round(x1), Round(y1), Round(x2), Round(y2)};
}

bool IsRoomOrDoor(const MapItem& item) {
    return item.type == MapItem::Type::Rectangle && !item.blank;
}

// One level's map made three ways: the document, and the folder of map files.
struct MapRun {
    test::TempDir dir;
    MapGeometry geometry;
    int pixelsPerGrid = 0;
    std::vector<MapItem> map;  // the document's shapes, in map units
    std::string Maps(const std::string& name) const {
        return dir.File("maps/the-sunken-crypt-level-01." + name);
    }
    std::string PlayersMaps(const std::string& extension) const {
        return dir.File("maps/the-sunken-crypt-level-01-players." + extension);
    }
};

std::unique_ptr<MapRun> MakeRun(int maxRooms, int seed, int pixelsPerGrid) {
    auto run = std::make_unique<MapRun>();
    run->geometry = MapGeometry::ForMaxRooms(maxRooms);
    run->pixelsPerGrid = pixelsPerGrid;
    const std::string rtf = run->dir.File("dungeon.rtf");
    const auto result =
        RunCommand(Cli("-o " + Quote(rtf) + " --maps " + Quote(run->dir.File("maps")) +
                       " --levels 1 --no-grid --max-rooms " + std::to_string(maxRooms) +
                       " --seed " + std::to_string(seed) + " --pixels-per-grid " +
                       std::to_string(pixelsPerGrid) + " --dungeon 'The Sunken Crypt' --html " +
                       Quote(run->dir.File("dungeon.html"))));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    run->map = test::ReadMap(test::ReadFile(rtf), MapGeometry::DrawScale,
                             DocumentMapDrop(run->geometry));
    return run;
}

struct Case {
    int maxRooms;
    int seed;
};

// Each case's run is made once per test program, when a test first needs it.
class MapFiles : public testing::TestWithParam<Case> {
  protected:
    const MapRun& ThisRun() const {
        static std::map<int, std::unique_ptr<MapRun>> runs;
        std::unique_ptr<MapRun>& run = runs[GetParam().maxRooms];
        if (!run) run = MakeRun(GetParam().maxRooms, GetParam().seed, 20);
        return *run;
    }
};

TEST_P(MapFiles, EachFormatIsWrittenUnderTheDungeonsName) {
    EXPECT_EQ(FilesIn(ThisRun().dir.File("maps")),
              (std::vector<std::string>{
                  "the-sunken-crypt-level-01-players.png", "the-sunken-crypt-level-01-players.svg",
                  "the-sunken-crypt-level-01.dd2vtt", "the-sunken-crypt-level-01.png",
                  "the-sunken-crypt-level-01.svg"}));
}

// What Python's XML reader finds in the SVG, in the SVG's pixels, and where
// its corner lies in map units (from its first grid lines).
struct SvgReading {
    double width = 0, height = 0;
    double left = 0, top = 0;  // map units
    double scale = 0;          // pixels a map unit
    struct Line {
        double x1, y1, x2, y2;
        std::string colour;
    };
    std::vector<Line> lines;
    std::vector<Segment> boxes;
    struct Glyph {
        std::string id;
        double x, y;
    };
    std::vector<Glyph> glyphs;

    double X(double pixels) const { return left + pixels / scale; }
    double Y(double pixels) const { return top + pixels / scale; }
};

SvgReading ReadSvg(const MapRun& run, const std::string& path = "") {
    SvgReading svg;
    const auto read = RunCommand("python3 " + Script("svg_shapes.py") + " " +
                                 Quote(path.empty() ? run.Maps("svg") : path));
    EXPECT_EQ(read.exitCode, 0) << read.output;
    std::istringstream in(read.output);
    for (std::string kind; in >> kind;) {
        if (kind == "size") {
            in >> svg.width >> svg.height;
        } else if (kind == "line") {
            SvgReading::Line line;
            in >> line.x1 >> line.y1 >> line.x2 >> line.y2 >> line.colour;
            svg.lines.push_back(line);
        } else if (kind == "rect") {
            Segment box{};
            in >> box.x1 >> box.y1 >> box.x2 >> box.y2;
            svg.boxes.push_back(box);
        } else if (kind == "glyph") {
            SvgReading::Glyph glyph;
            in >> glyph.id >> glyph.x >> glyph.y;
            svg.glyphs.push_back(glyph);
        }
    }
    double firstAcross = 1e9, firstDown = 1e9;
    for (const auto& line : svg.lines) {
        if (line.colour != "grey") continue;
        if (line.y1 == line.y2) firstAcross = std::min(firstAcross, line.y1);
        if (line.x1 == line.x2) firstDown = std::min(firstDown, line.x1);
    }
    svg.scale = static_cast<double>(run.pixelsPerGrid) / run.geometry.CellSize;
    svg.left = run.geometry.PointX(1) - firstDown / svg.scale;
    svg.top = run.geometry.PointX(1) - firstAcross / svg.scale;
    return svg;
}

// The HTML page's map is the SVG file's drawing: its picture shows the same
// part of the map, the same lines and boxes at the same places, and each room
// number and trap letter where the file sets its glyph, each a link.
TEST_P(MapFiles, TheHtmlPageDrawsTheSvgFilesMap) {
    const MapRun& run = ThisRun();
    const SvgReading svg = ReadSvg(run);
    const auto read = RunCommand("python3 " + Script("html_map.py") + " " + Quote(run.dir.File("dungeon.html")) + " 1");
    ASSERT_EQ(read.exitCode, 0) << read.output;
    std::vector<std::tuple<Segment, std::string>> fromPage, fromSvg;
    std::vector<Segment> pageBoxes, svgBoxes;
    struct Text {
        double x, y;
        std::string text, link;
    };
    std::vector<Text> texts;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream item(line);
        std::string kind;
        item >> kind;
        if (kind == "view") {
            double left = 0, top = 0, width = 0, height = 0;
            item >> left >> top >> width >> height;
            EXPECT_NEAR(left, svg.left, 1e-9);
            EXPECT_NEAR(top, svg.top, 1e-9);
            EXPECT_NEAR(width, svg.width / svg.scale, 1e-9);
            EXPECT_NEAR(height, svg.height / svg.scale, 1e-9);
        } else if (kind == "line") {
            double x1, y1, x2, y2;
            std::string colour;
            item >> x1 >> y1 >> x2 >> y2 >> colour;
            fromPage.emplace_back(Normal(x1, y1, x2, y2), colour);
        } else if (kind == "rect") {
            double x1, y1, x2, y2;
            item >> x1 >> y1 >> x2 >> y2;
            pageBoxes.push_back(Normal(x1, y1, x2, y2));
        } else if (kind == "text") {
            Text text;
            item >> text.x >> text.y >> text.text >> text.link;
            texts.push_back(text);
        }
    }
    for (const auto& line : svg.lines) {
        fromSvg.emplace_back(Normal(svg.X(line.x1), svg.Y(line.y1), svg.X(line.x2), svg.Y(line.y2)), line.colour);
    }
    for (const Segment& box : svg.boxes)
        svgBoxes.push_back(Normal(svg.X(box.x1), svg.Y(box.y1), svg.X(box.x2), svg.Y(box.y2)));
    std::sort(fromPage.begin(), fromPage.end());
    std::sort(fromSvg.begin(), fromSvg.end());
    std::sort(pageBoxes.begin(), pageBoxes.end());
    std::sort(svgBoxes.begin(), svgBoxes.end());
    EXPECT_EQ(fromPage, fromSvg);
    EXPECT_EQ(pageBoxes, svgBoxes);
    ASSERT_FALSE(texts.empty());
    for (const Text& text : texts) {
        const bool placed = std::any_of(svg.glyphs.begin(), svg.glyphs.end(), [&](const auto& glyph) {
            return std::abs(svg.X(glyph.x) - text.x) < 0.01 && std::abs(svg.Y(glyph.y) - text.y) < 0.01;
        });
        EXPECT_TRUE(placed) << "\"" << text.text << "\" at " << text.x << ", " << text.y;
        // A room's number may stand one digit under the other in a narrow box:
        // each piece links to the room.
        const bool room = text.text.find_first_not_of("0123456789") == std::string::npos;
        if (room) {
            EXPECT_EQ(text.link.rfind("#room-1-", 0), 0u) << text.link;
            EXPECT_NE(text.link.find(text.text, 8), std::string::npos) << text.link << " " << text.text;
        } else {
            EXPECT_EQ(text.link, "#trap-1-" + text.text);
        }
    }
}

// Every line and box of the document's map is in the SVG at the same place,
// and every room number and trap letter is set where the box's text goes.
TEST_P(MapFiles, TheSvgDrawsTheDocumentsMap) {
    const MapRun& run = ThisRun();
    const SvgReading svg = ReadSvg(run);
    EXPECT_EQ(std::fmod(svg.left - run.geometry.MapOffset, run.geometry.CellSize), 0)
        << "whole cells";
    EXPECT_EQ(std::fmod(svg.width, run.pixelsPerGrid), 0);
    EXPECT_EQ(std::fmod(svg.height, run.pixelsPerGrid), 0);

    std::vector<std::tuple<Segment, std::string>> fromDocument, fromSvg;
    std::vector<Segment> documentBoxes, svgBoxes;
    for (const MapItem& item : run.map) {
        if (item.type == MapItem::Type::Line) {
            // The document's lines take the vertical coordinate first.
            fromDocument.emplace_back(Normal(item.b, item.a, item.d, item.c),
                                      item.color == 0 ? "black" : "grey");
        } else if (IsRoomOrDoor(item)) {
            documentBoxes.push_back(Normal(item.b, item.a, item.d, item.c));
        }
    }
    for (const auto& line : svg.lines) {
        fromSvg.emplace_back(Normal(svg.X(line.x1), svg.Y(line.y1), svg.X(line.x2), svg.Y(line.y2)),
                             line.colour);
    }
    for (const Segment& box : svg.boxes)
        svgBoxes.push_back(Normal(svg.X(box.x1), svg.Y(box.y1), svg.X(box.x2), svg.Y(box.y2)));
    std::sort(fromDocument.begin(), fromDocument.end());
    std::sort(fromSvg.begin(), fromSvg.end());
    std::sort(documentBoxes.begin(), documentBoxes.end());
    std::sort(svgBoxes.begin(), svgBoxes.end());
    EXPECT_EQ(fromSvg, fromDocument)
        << "the same lines: grid, walls, rungs, door segments and openings";
    EXPECT_EQ(svgBoxes, documentBoxes) << "the same room boxes and door squares";

    // Texts: one glyph a character, the first where the box's text starts
    // (inside the outline, if any, and the 0.1 inch margin), and one glyph for
    // each trap letter throughout. Two traps may share a place: a letter's
    // glyph is the one found at every place it stands.
    std::size_t characters = 0;
    std::map<std::string, std::set<std::string>> letterGlyphs;
    for (const MapItem& item : run.map) {
        if (item.type != MapItem::Type::Rectangle || item.text.empty()) continue;
        characters += item.text.size();
        const double outline = item.blank ? 0 : 15.0 / 28;
        const double textLeft = item.b + outline + 144.0 / 28;
        const double textTop = item.a + outline + 72.0 / 28;
        const double size = item.fontSize * 10.0 / 28;
        std::set<std::string> there;
        for (const auto& glyph : svg.glyphs) {
            if (std::abs(svg.X(glyph.x) - textLeft) < 0.01 && svg.Y(glyph.y) > textTop &&
                svg.Y(glyph.y) < textTop + size) {
                there.insert(glyph.id);
            }
        }
        ASSERT_FALSE(there.empty())
            << "the text \"" << item.text << "\" of the box at " << item.b << ", " << item.a;
        if (!item.blank) continue;
        const auto [known, added] = letterGlyphs.emplace(item.text, there);
        if (!added) {
            std::set<std::string> both;
            std::set_intersection(known->second.begin(), known->second.end(), there.begin(),
                                  there.end(), std::inserter(both, both.begin()));
            known->second = both;
        }
        EXPECT_FALSE(known->second.empty())
            << "the letter " << item.text << " drawn with different glyphs";
    }
    std::set<std::string> letterIds;
    for (const auto& [letter, ids] : letterGlyphs) {
        if (ids.size() == 1) {
            EXPECT_TRUE(letterIds.insert(*ids.begin()).second) << "two letters, one glyph";
        }
    }
    EXPECT_GT(letterGlyphs.size(), 0u) << "the map has trap letters";
    EXPECT_EQ(svg.glyphs.size(), characters);

    // Another reader renders it.
    const std::string rendered = run.dir.File("svg.png");
    const auto rsvg =
        RunCommand("rsvg-convert -w 400 " + Quote(run.Maps("svg")) + " -o " + Quote(rendered));
    ASSERT_EQ(rsvg.exitCode, 0) << rsvg.output;
    EXPECT_EQ(RunCommand("pngcheck -q " + Quote(rendered)).exitCode, 0);
}

// The PNG is the SVG's picture: rsvg-convert draws the SVG at the PNG's size
// and the two agree but for the odd edge pixel.
TEST_P(MapFiles, ThePngIsTheSvgsPicture) {
    const MapRun& run = ThisRun();
    const auto check = RunCommand("pngcheck " + Quote(run.Maps("png")));
    ASSERT_EQ(check.exitCode, 0) << check.output;
    EXPECT_NE(check.output.find("8-bit grayscale"), std::string::npos) << check.output;
    const std::string rendered = run.dir.File("svg-full.png");
    ASSERT_EQ(
        RunCommand("rsvg-convert " + Quote(run.Maps("svg")) + " -o " + Quote(rendered)).exitCode,
        0);
    const CairoSurface png(cairo_image_surface_create_from_png(run.Maps("png").c_str()));
    const CairoSurface svg(cairo_image_surface_create_from_png(rendered.c_str()));
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(svg.get()), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    ASSERT_EQ(cairo_image_surface_get_width(svg.get()), width);
    ASSERT_EQ(cairo_image_surface_get_height(svg.get()), height);
    const unsigned char* ours = cairo_image_surface_get_data(png.get());
    const unsigned char* theirs = cairo_image_surface_get_data(svg.get());
    const int oursStride = cairo_image_surface_get_stride(png.get());
    const int theirsStride = cairo_image_surface_get_stride(svg.get());
    std::size_t differing = 0, dark = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = ours[y * oursStride + x * 4];
            const int b =
                theirs[y * theirsStride + x * 4 + 1];  // green: the same in a grey picture
            differing += std::abs(a - b) > 64;
            dark += a < 128;
        }
    }
    EXPECT_GT(dark, static_cast<std::size_t>(width) * 10) << "a map is drawn";
    EXPECT_LT(differing, static_cast<std::size_t>(width) * height / 1000)
        << differing << " pixels differ";
}

// The players' PNG and SVG are the game master's without the trap letters:
// the same size, the same lines and boxes, the same pixels everywhere but
// where a letter stands.
TEST_P(MapFiles, ThePlayersMapIsTheGameMastersWithoutTrapLetters) {
    const MapRun& run = ThisRun();
    const SvgReading master = ReadSvg(run);
    const SvgReading players = ReadSvg(run, run.PlayersMaps("svg"));
    EXPECT_EQ(players.width, master.width);
    EXPECT_EQ(players.height, master.height);
    const auto drawn = [](const SvgReading& svg) {
        std::vector<std::tuple<Segment, std::string>> shapes;
        for (const auto& line : svg.lines)
            shapes.emplace_back(Normal(line.x1, line.y1, line.x2, line.y2), line.colour);
        for (const Segment& box : svg.boxes) shapes.emplace_back(box, "box");
        std::sort(shapes.begin(), shapes.end());
        return shapes;
    };
    EXPECT_EQ(drawn(players), drawn(master));
    std::size_t letters = 0;
    std::vector<MapItem> trapBoxes;
    for (const MapItem& item : run.map) {
        if (item.type != MapItem::Type::Rectangle || !item.blank) continue;
        letters += item.text.size();
        trapBoxes.push_back(item);
    }
    ASSERT_GT(letters, 0u);
    EXPECT_EQ(players.glyphs.size() + letters, master.glyphs.size()) << "no trap letter";

    const CairoSurface gm(cairo_image_surface_create_from_png(run.Maps("png").c_str()));
    const CairoSurface pc(cairo_image_surface_create_from_png(run.PlayersMaps("png").c_str()));
    ASSERT_EQ(cairo_surface_status(pc.get()), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(gm.get());
    const int height = cairo_image_surface_get_height(gm.get());
    ASSERT_EQ(cairo_image_surface_get_width(pc.get()), width);
    ASSERT_EQ(cairo_image_surface_get_height(pc.get()), height);
    // A letter's place: its box, in pixels, and a cell around it for the glyph.
    const double scale = master.scale;
    const auto underALetter = [&](int x, int y) {
        const double mapX = master.left + (x + 0.5) / scale;
        const double mapY = master.top + (y + 0.5) / scale;
        return std::any_of(trapBoxes.begin(), trapBoxes.end(), [&](const MapItem& box) {
            const double margin = run.geometry.CellSize;
            return mapX >= box.b - margin && mapX <= box.d + margin && mapY >= box.a - margin &&
                   mapY <= box.c + margin;
        });
    };
    const unsigned char* a = cairo_image_surface_get_data(gm.get());
    const unsigned char* b = cairo_image_surface_get_data(pc.get());
    const int stride = cairo_image_surface_get_stride(gm.get());
    ASSERT_EQ(cairo_image_surface_get_stride(pc.get()), stride);
    std::size_t underLetters = 0, elsewhere = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (a[y * stride + x * 4] == b[y * stride + x * 4]) continue;
            ++(underALetter(x, y) ? underLetters : elsewhere);
        }
    }
    EXPECT_GT(underLetters, 0u) << "the letters are gone";
    EXPECT_EQ(elsewhere, 0u) << "nothing else differs";
}

// The document's black segments along each grid line, merged: what a wall of
// the scene may lie on.
class BlackSegments {
  public:
    explicit BlackSegments(const std::vector<MapItem>& map) {
        for (const MapItem& item : map) {
            if (item.type == MapItem::Type::Line && item.color == 0) {
                Add(item.b, item.a, item.d, item.c);
            } else if (IsRoomOrDoor(item) && !item.text.empty()) {
                Add(item.b, item.a, item.d, item.a);
                Add(item.b, item.c, item.d, item.c);
                Add(item.b, item.a, item.b, item.c);
                Add(item.d, item.a, item.d, item.c);
            }
        }
        for (auto& [line, runs] : mLines) {
            std::sort(runs.begin(), runs.end());
            std::vector<std::pair<double, double>> merged;
            for (const auto& run : runs) {
                if (!merged.empty() && run.first <= merged.back().second) {
                    merged.back().second = std::max(merged.back().second, run.second);
                } else {
                    merged.push_back(run);
                }
            }
            runs = merged;
        }
    }
    bool Covers(const Segment& wall) const {
        const bool across = wall.y1 == wall.y2;
        if (!across && wall.x1 != wall.x2) return false;
        const auto line = mLines.find({across, across ? wall.y1 : wall.x1});
        if (line == mLines.end()) return false;
        const double from = across ? wall.x1 : wall.y1, to = across ? wall.x2 : wall.y2;
        return std::any_of(line->second.begin(), line->second.end(),
                           [&](const auto& run) { return run.first <= from && to <= run.second; });
    }

  private:
    void Add(double x1, double y1, double x2, double y2) {
        const Segment s = Normal(x1, y1, x2, y2);
        if (s.y1 == s.y2 && s.x1 != s.x2) mLines[{true, s.y1}].emplace_back(s.x1, s.x2);
        if (s.x1 == s.x2 && s.y1 != s.y2) mLines[{false, s.x1}].emplace_back(s.y1, s.y2);
    }
    std::map<std::pair<bool, double>, std::vector<std::pair<double, double>>> mLines;
};

// The scene validates against a schema of the format written from its public
// description, its picture decodes to its stated size, and its walls and doors
// are the document's: each wall on a black segment of the map and through no
// room's floor, a portal at every door square, nothing else.
TEST_P(MapFiles, TheSceneHoldsTheDocumentsWallsAndDoors) {
    const MapRun& run = ThisRun();
    const std::string picture = run.dir.File("scene.png");
    const auto checked =
        RunCommand("python3 " + Script("check_vtt.py") + " " + Quote(run.Maps("dd2vtt")) + " " +
                   Script("data/universal-vtt-0.3.schema.json") + " " + Quote(picture));
    ASSERT_EQ(checked.exitCode, 0) << checked.output;
    const auto png = RunCommand("pngcheck " + Quote(picture));
    EXPECT_EQ(png.exitCode, 0) << png.output;
    int cellsAcross = 0, cellsDown = 0, pixelsPerGrid = 0, width = 0, height = 0;
    std::istringstream sizes(checked.output);
    std::string word;
    sizes >> word >> cellsAcross >> cellsDown >> word >> pixelsPerGrid >> word >> width >> height;
    EXPECT_EQ(pixelsPerGrid, run.pixelsPerGrid);
    EXPECT_EQ(cellsAcross, run.geometry.GridSize) << "the whole grid";
    EXPECT_EQ(cellsDown, run.geometry.GridSize);
    EXPECT_EQ(width, cellsAcross * pixelsPerGrid);
    EXPECT_EQ(height, cellsDown * pixelsPerGrid);

    rapidjson::Document scene;
    scene.Parse(test::ReadFile(run.Maps("dd2vtt")).c_str());
    ASSERT_FALSE(scene.HasParseError());
    const auto point = [](const rapidjson::Value& value) {
        return std::make_pair(value["x"].GetDouble(), value["y"].GetDouble());
    };
    std::vector<Segment> walls;  // in cells from the picture's corner
    for (const auto& line : scene["line_of_sight"].GetArray()) {
        ASSERT_GE(line.Size(), 2u);
        for (rapidjson::SizeType i = 1; i < line.Size(); ++i) {
            const auto [x1, y1] = point(line[i - 1]);
            const auto [x2, y2] = point(line[i]);
            walls.push_back(Normal(x1, y1, x2, y2));
        }
    }
    std::vector<std::pair<double, double>> portals;
    for (const auto& portal : scene["portals"].GetArray()) {
        portals.push_back(point(portal["position"]));
        const auto [x1, y1] = point(portal["bounds"][0]);
        const auto [x2, y2] = point(portal["bounds"][1]);
        EXPECT_EQ(std::abs(x2 - x1) + std::abs(y2 - y1), 1) << "a door spans one cell edge";
        EXPECT_EQ(portal["closed"].GetBool(), true);
    }
    ASSERT_GT(walls.size(), 10u);

    // The document's door squares and room boxes, in map units.
    const MapGeometry& geometry = run.geometry;
    std::set<Segment> doors;  // each from its top-left to its bottom-right corner
    std::vector<MapItem> rooms;
    for (const MapItem& item : run.map) {
        if (IsRoomOrDoor(item) && item.text.empty()) {
            doors.insert(Normal(item.b, item.a, item.d, item.c));
        } else if (IsRoomOrDoor(item)) {
            rooms.push_back(item);
        }
    }
    EXPECT_EQ(portals.size(), doors.size()) << "one portal a door";

    // The picture's corner lies on the grid's lattice; the one place for it
    // that puts every wall on the document's black lines is where it is.
    const BlackSegments black(run.map);
    const auto inMap = [&](double corner, double cells) {
        return Round(corner + cells * geometry.CellSize);
    };
    std::vector<std::pair<double, double>> corners;
    for (int column = -2; column <= geometry.GridSize + 2; ++column) {
        for (int row = -2; row <= geometry.GridSize + 2; ++row) {
            const double left = geometry.MapOffset + column * geometry.CellSize;
            const double top = geometry.MapOffset + row * geometry.CellSize;
            const bool onBlack = std::all_of(walls.begin(), walls.end(), [&](const Segment& wall) {
                return black.Covers(Normal(inMap(left, wall.x1), inMap(top, wall.y1),
                                           inMap(left, wall.x2), inMap(top, wall.y2)));
            });
            if (onBlack) corners.emplace_back(left, top);
        }
    }
    ASSERT_EQ(corners.size(), 1u)
        << "every wall lies on the document's black segments at one place";
    const auto [left, top] = corners.front();

    // A door's square straddles its segment: the portal's middle lies in it.
    for (const Segment& door : doors) {
        const auto within = std::count_if(portals.begin(), portals.end(), [&](const auto& portal) {
            const double x = inMap(left, portal.first), y = inMap(top, portal.second);
            return door.x1 <= x && x <= door.x2 && door.y1 <= y && y <= door.y2;
        });
        EXPECT_EQ(within, 1) << "the door square at " << door.x1 << ", " << door.y1;
    }
    for (const Segment& cells : walls) {
        const Segment wall = Normal(inMap(left, cells.x1), inMap(top, cells.y1),
                                    inMap(left, cells.x2), inMap(top, cells.y2));
        for (const MapItem& room : rooms) {
            // A wall crosses a room's floor where it runs strictly inside the box.
            const double roomLeft = room.b, roomTop = room.a, roomRight = room.d,
                         roomBottom = room.c;
            const bool acrossInside = wall.y1 == wall.y2 && wall.y1 > roomTop &&
                                      wall.y1 < roomBottom &&
                                      std::max(wall.x1, roomLeft) < std::min(wall.x2, roomRight);
            const bool downInside = wall.x1 == wall.x2 && wall.x1 > roomLeft &&
                                    wall.x1 < roomRight &&
                                    std::max(wall.y1, roomTop) < std::min(wall.y2, roomBottom);
            EXPECT_FALSE(acrossInside || downInside)
                << "the wall " << wall.x1 << "," << wall.y1 << " to " << wall.x2 << "," << wall.y2
                << " crosses the floor of room" << room.text;
        }
        EXPECT_GE(cells.x1, 0);
        EXPECT_GE(cells.y1, 0);
        EXPECT_LE(cells.x2, cellsAcross);
        EXPECT_LE(cells.y2, cellsDown);
    }
}

INSTANTIATE_TEST_SUITE_P(BothGeometries, MapFiles, testing::Values(Case{30, 5}, Case{60, 8}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return "rooms" + std::to_string(info.param.maxRooms);
                         });

// What a tabletop's importer needs of a dungeon's scenes, over a matrix of
// room counts: every level a square of the whole grid, the same on every
// level; walls as polylines with no zero-length piece and no two lines that
// could be one; and the stairs walled where they leave their room (read from
// the level model in the JSON written beside them).
TEST(Scenes, EveryLevelASquareOfOneSizeWithJoinedWallsAndClosedStairs) {
    for (const int maxRooms : {6, 30, 60, 250}) {
        SCOPED_TRACE("max rooms " + std::to_string(maxRooms));
        test::TempDir dir;
        const auto result = RunCommand(
            Cli("--maps " + Quote(dir.File("maps")) + " --json " + Quote(dir.File("d.json")) +
                " --map-formats vtt --pixels-per-grid 20 --levels 3 --seed " +
                std::to_string(maxRooms) + " --max-rooms " + std::to_string(maxRooms)));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        rapidjson::Document model;
        model.Parse(test::ReadFile(dir.File("d.json")).c_str());
        ASSERT_FALSE(model.HasParseError());
        const int gridSize = MapGeometry::ForMaxRooms(maxRooms).GridSize;
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            rapidjson::Document scene;
            const std::string name = "maps/dungeon-" + std::to_string(maxRooms) + "-level-0" +
                                     std::to_string(level) + ".dd2vtt";
            scene.Parse(test::ReadFile(dir.File(name)).c_str());
            ASSERT_FALSE(scene.HasParseError()) << name;
            EXPECT_EQ(scene["resolution"]["map_size"]["x"].GetInt(), gridSize);
            EXPECT_EQ(scene["resolution"]["map_size"]["y"].GetInt(), gridSize);

            std::vector<Segment> walls;
            std::map<std::pair<double, double>, int> lineEnds;
            for (const auto& line : scene["line_of_sight"].GetArray()) {
                ASSERT_GE(line.Size(), 2u);
                const auto at = [&](rapidjson::SizeType i) {
                    return std::make_pair(line[i]["x"].GetDouble(), line[i]["y"].GetDouble());
                };
                for (rapidjson::SizeType i = 1; i < line.Size(); ++i) {
                    const auto [x1, y1] = at(i - 1);
                    const auto [x2, y2] = at(i);
                    EXPECT_TRUE((x1 == x2) != (y1 == y2))
                        << "a piece of a wall runs along a grid line and has a length";
                    walls.push_back(Normal(x1, y1, x2, y2));
                }
                if (at(0) != at(line.Size() - 1)) {
                    ++lineEnds[at(0)];
                    ++lineEnds[at(line.Size() - 1)];
                }
            }
            for (const auto& [end, lines] : lineEnds) {
                EXPECT_EQ(lines, 1) << "two lines end at " << end.first << ", " << end.second;
            }

            // The stairs' walls outside their room: the far end, and both sides
            // of each stairs cell that no room's floor holds.
            const auto& levelModel = model["levels"][level - 1];
            const auto& stairs = levelModel["stairs"];
            const auto& room = levelModel["rooms"][0];
            const double row = stairs["row"].GetInt() - 1;  // the scene counts from 0
            const double column = stairs["column"].GetInt() - 1;
            const double roomRight = room["column"].GetInt() - 1 + room["width"].GetInt();
            const auto walled = [&](const Segment& piece) {
                return std::any_of(walls.begin(), walls.end(), [&](const Segment& wall) {
                    return wall.x1 <= piece.x1 && piece.x2 <= wall.x2 && wall.y1 <= piece.y1 &&
                           piece.y2 <= wall.y2 && (wall.x1 == wall.x2) == (piece.x1 == piece.x2);
                });
            };
            for (double x = column; x < column + 3; ++x) {
                if (x < roomRight) continue;
                EXPECT_TRUE(walled({x, row, x + 1, row})) << "above the stairs at " << x;
                EXPECT_TRUE(walled({x, row + 1, x + 1, row + 1})) << "below the stairs at " << x;
            }
            if (column + 3 > roomRight) {
                EXPECT_TRUE(walled({column + 3, row, column + 3, row + 1})) << "the stairs' end";
            }
        }
    }
}

// A scene's picture stays within what a tabletop loads: the scene's own
// resolution is lowered to fit, and the run says so once; the PNG keeps the
// resolution asked for.
TEST(Scenes, AScenesPictureIsAtMost16384PixelsASide) {
    test::TempDir dir;
    const auto result =
        RunCommand(Cli("--maps " + Quote(dir.File("maps")) +
                       " --map-formats vtt --pixels-per-grid 400 --levels 2 --max-rooms 40 "
                       "--seed 9 --dungeon Deep"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(test::CountOccurrences(result.output, "182 pixels a square"), 1u) << result.output;
    const auto checked = RunCommand(
        "python3 " + Script("check_vtt.py") + " " + Quote(dir.File("maps/deep-level-02.dd2vtt")) +
        " " + Script("data/universal-vtt-0.3.schema.json") + " " + Quote(dir.File("scene.png")));
    ASSERT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_EQ(checked.output, "map_size 90 90\npixels_per_grid 182\npicture 16380 16380\n");
}

// A walker's flood over one level: the occupied cells of the level model (the
// JSON), from room 1's, across every cell edge that no wall of the scene
// closes. Returns the rooms reached.
std::set<int> FloodFromTheStairsRoom(const rapidjson::Value& level, const rapidjson::Value& scene) {
    const int size = level["map"]["grid_size"].GetInt();
    const auto index = [&](int row, int column) { return (row - 1) * size + column - 1; };
    std::vector<int> room(static_cast<std::size_t>(size * size), -1);  // -1: rock
    for (const auto& run : level["cells"].GetArray()) {
        for (int column = run["from_column"].GetInt(); column <= run["to_column"].GetInt();
             ++column)
            room[index(run["row"].GetInt(), column)] = run["room"].GetInt();
    }
    // Closed edges: "w" r c is the west edge of cell (r, c), "n" its north edge.
    std::set<std::tuple<char, int, int>> closed;
    for (const auto& line : scene["line_of_sight"].GetArray()) {
        for (rapidjson::SizeType i = 1; i < line.Size(); ++i) {
            const auto at = [&](rapidjson::SizeType point, const char* axis) {
                return static_cast<int>(std::lround(line[point][axis].GetDouble()));
            };
            const int x1 = at(i - 1, "x"), y1 = at(i - 1, "y"), x2 = at(i, "x"), y2 = at(i, "y");
            if (y1 == y2) {
                for (int x = std::min(x1, x2); x < std::max(x1, x2); ++x)
                    closed.insert({'n', y1 + 1, x + 1});
            } else {
                for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y)
                    closed.insert({'w', y + 1, x1 + 1});
            }
        }
    }
    const auto& first = level["rooms"][0];
    std::vector<std::pair<int, int>> open;
    std::vector<bool> seen(room.size(), false);
    for (int row = first["row"].GetInt(); row < first["row"].GetInt() + first["height"].GetInt();
         ++row) {
        for (int column = first["column"].GetInt();
             column < first["column"].GetInt() + first["width"].GetInt(); ++column) {
            open.emplace_back(row, column);
            seen[index(row, column)] = true;
        }
    }
    std::set<int> reached;
    while (!open.empty()) {
        const auto [row, column] = open.back();
        open.pop_back();
        reached.insert(room[index(row, column)]);
        const std::tuple<int, int, char, int, int> steps[] = {
            {row, column - 1, 'w', row, column},
            {row, column + 1, 'w', row, column + 1},
            {row - 1, column, 'n', row, column},
            {row + 1, column, 'n', row + 1, column}};
        for (const auto& [nextRow, nextColumn, side, edgeRow, edgeColumn] : steps) {
            if (nextRow < 1 || nextRow > size || nextColumn < 1 || nextColumn > size) continue;
            const int next = index(nextRow, nextColumn);
            if (room[next] < 0 || seen[next] || closed.count({side, edgeRow, edgeColumn})) continue;
            seen[next] = true;
            open.emplace_back(nextRow, nextColumn);
        }
    }
    reached.erase(0);
    return reached;
}

// With --join-every-room a walker gets from the stairs' room to every room of
// every level, through the walls and doors a tabletop gets; without it some
// rooms are out of reach. Either way the model's "reachable" says which.
TEST(JoinEveryRoom, EveryRoomOfEveryLevelIsReachableWithTheOption) {
    int apart = 0;
    for (const bool join : {false, true}) {
        for (const int maxRooms : {6, 30, 60, 120, 250}) {
            SCOPED_TRACE("max rooms " + std::to_string(maxRooms) + (join ? ", joined" : ""));
            test::TempDir dir;
            const auto result = RunCommand(
                Cli("--maps " + Quote(dir.File("maps")) + " --json " + Quote(dir.File("d.json")) +
                    " --map-formats vtt --pixels-per-grid 20 --levels 6 --dungeon Deep --seed " +
                    std::to_string(maxRooms) + " --max-rooms " + std::to_string(maxRooms) +
                    (join ? " --join-every-room" : "")));
            ASSERT_EQ(result.exitCode, 0) << result.output;
            rapidjson::Document model;
            model.Parse(test::ReadFile(dir.File("d.json")).c_str());
            ASSERT_FALSE(model.HasParseError());
            EXPECT_EQ(model["answers"]["join_every_room"].GetBool(), join);
            for (const auto& level : model["levels"].GetArray()) {
                const int number = level["number"].GetInt();
                rapidjson::Document scene;
                scene.Parse(test::ReadFile(
                                dir.File("maps/deep-level-0" + std::to_string(number) + ".dd2vtt"))
                                .c_str());
                ASSERT_FALSE(scene.HasParseError());
                const std::set<int> reached = FloodFromTheStairsRoom(level, scene);
                for (const auto& room : level["rooms"].GetArray()) {
                    const int roomNumber = room["number"].GetInt();
                    const bool walked = reached.count(roomNumber) != 0;
                    EXPECT_EQ(room["reachable"].GetBool(), walked)
                        << "level " << number << ", room " << roomNumber;
                    if (join) {
                        EXPECT_TRUE(walked) << "level " << number << ", room " << roomNumber;
                    } else {
                        apart += walked ? 0 : 1;
                    }
                }
            }
        }
    }
    EXPECT_GT(apart, 0) << "without the option, some rooms are out of reach";
}

TEST(MapFolder, MapsAloneOrChosenFormatsAndTheNameWithoutADungeon) {
    test::TempDir dir;
    const std::string maps = dir.File("made/for/maps");
    const auto result =
        RunCommand(Cli("--maps " + Quote(maps) +
                       " --map-formats PNG,vtt --map-variants players --levels 2 --seed 3"));
    // Without a name, the seed tells two dungeons' files apart.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(maps), std::string::npos) << result.output;
    EXPECT_EQ(FilesIn(maps), (std::vector<std::string>{
                                 "dungeon-3-level-01-players.png", "dungeon-3-level-01.dd2vtt",
                                 "dungeon-3-level-02-players.png", "dungeon-3-level-02.dd2vtt"}));
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"made"}) << "no document without -o";
}

TEST(MapFolder, BadMapFlagsAreUsageErrors) {
    test::TempDir dir;
    const std::string maps = Quote(dir.File("maps"));
    const std::string out = Quote(dir.File("d.rtf"));
    const std::pair<std::string, std::string> cases[] = {
        {"--maps " + maps + " --pixels-per-grid 19", "--pixels-per-grid"},
        {"--maps " + maps + " --pixels-per-grid 401", "--pixels-per-grid"},
        {"--maps " + maps + " --map-formats png,gif", "\"gif\""},
        {"--maps " + maps + " --map-formats ''", "--map-formats"},
        {"--maps " + maps + " --map-variants gm,dm", "\"dm\""},
        {"--maps " + maps + " --map-variants ''", "--map-variants"},
        {"-o " + out + " --map-variants gm", "--map-variants"},
        {"-o " + out + " --map-formats png", "--map-formats"},
        {"-o " + out + " --pixels-per-grid 50", "--pixels-per-grid"},
        {"--maps " + maps + " --map-style picture", "--map-style"},
        {"-o " + out + " --map-style pictures", "--map-style"},
    };
    for (const auto& [arguments, named] : cases) {
        const auto result = RunCommand(Cli(arguments));
        EXPECT_EQ(result.exitCode, 2) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(named), std::string::npos) << arguments << "\n"
                                                                << result.output;
    }
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{});
}

// A folder that cannot take the maps is refused, naming it, before anything is
// made: the document is not written either.
TEST(MapFolder, AnUnwritableFolderIsRefusedBeforeTheRun) {
    test::TempDir dir;
    test::WriteFile(dir.File("blocker"), "a file where a folder should be");
    const std::string out = dir.File("d.rtf");
    for (const std::string& folder : {dir.File("blocker"), dir.File("blocker/maps")}) {
        const auto result =
            RunCommand(Cli("-o " + Quote(out) + " --maps " + Quote(folder) + " --seed 1"));
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("\"" + folder + "\""), std::string::npos) << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << "one line";
    }
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"blocker"});
}

// A run that fails on its third file leaves no map and no document, and the
// maps of an earlier run as they were.
TEST(MapFolder, ARunThatFailsLeavesNoFileBehind) {
    test::TempDir dir;
    const std::string maps = dir.File("maps");
    std::filesystem::create_directories(maps + "/dungeon-1-level-02.svg");
    test::WriteFile(maps + "/dungeon-1-level-01.png", "an earlier map");
    const std::string out = dir.File("d.rtf");
    const auto result =
        RunCommand(Cli("-o " + Quote(out) + " --maps " + Quote(maps) + " --levels 3 --seed 1"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("dungeon-1-level-02.svg"), std::string::npos) << result.output;
    EXPECT_EQ(FilesIn(maps),
              (std::vector<std::string>{"dungeon-1-level-01.png", "dungeon-1-level-02.svg"}));
    EXPECT_EQ(test::ReadFile(maps + "/dungeon-1-level-01.png"), "an earlier map");
    EXPECT_FALSE(std::filesystem::exists(out));

    // A folder the failed run made for its maps goes too.
    const std::string fresh = dir.File("fresh/maps");
    const auto failed = RunCommand(
        Cli("-o " + Quote(dir.File("missing/d.rtf")) + " --maps " + Quote(fresh) + " --seed 1"));
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    EXPECT_FALSE(std::filesystem::exists(dir.File("fresh")));
}

}  // namespace
}  // namespace mirvex
