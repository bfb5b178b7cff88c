#include "export/VttSceneJson.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "layout/MapWalls.h"

namespace mirvex {

namespace {

// RapidJSON's output stream over a sink, handing on pieces of about 64 KB.
class SinkStream {
  public:
    using Ch = char;
    explicit SinkStream(const ByteSink& sink) : mSink(sink) {}

    void Put(char c) {
        mBuffer.push_back(c);
        if (mBuffer.size() >= kPiece) Flush();
    }
    void Write(std::string_view text) {
        mBuffer.append(text);
        if (mBuffer.size() >= kPiece) Flush();
    }
    void Flush() {
        if (mBuffer.empty()) return;
        mSink(mBuffer);
        mBuffer.clear();
    }

  private:
    static constexpr std::size_t kPiece = 1 << 16;
    const ByteSink& mSink;
    std::string mBuffer;
};

using JsonWriter = rapidjson::Writer<SinkStream>;

class SceneWriter {
  public:
    SceneWriter(JsonWriter& json, const MapFrame& frame, double cellSize)
        : mJson(json), mFrame(frame), mCellSize(cellSize) {}

    // A map position as grid cells from the picture's corner.
    void Point(double x, double y) {
        mJson.StartObject();
        mJson.Key("x");
        mJson.Double((x - mFrame.Area.Left) / mCellSize);
        mJson.Key("y");
        mJson.Double((y - mFrame.Area.Top) / mCellSize);
        mJson.EndObject();
    }
    void Point(MapPoint point) { Point(point.X, point.Y); }

    void Line(const MapPolyline& line) {
        mJson.StartArray();
        for (const MapPoint& point : line) Point(point);
        mJson.EndArray();
    }

    void Portal(const MapSegment& door) {
        mJson.StartObject();
        mJson.Key("position");
        Point((door.From.X + door.To.X) / 2.0, (door.From.Y + door.To.Y) / 2.0);
        mJson.Key("bounds");
        Line({door.From, door.To});
        mJson.Key("rotation");
        mJson.Double(std::atan2(door.To.Y - door.From.Y, door.To.X - door.From.X));
        mJson.Key("closed");
        mJson.Bool(true);
        mJson.Key("freestanding");
        mJson.Bool(false);
        mJson.EndObject();
    }

  private:
    JsonWriter& mJson;
    const MapFrame& mFrame;
    double mCellSize;
};

}  // namespace

std::int32_t VttPixelsPerGrid(const MapGeometry& geometry, std::int32_t asked) {
    return std::min(asked, kVttLargestPicture / geometry.GridSize);
}

VttSceneFrame VttFrame(const MapGeometry& geometry, std::int32_t askedPixelsPerGrid) {
    const std::int32_t pixelsPerGrid = VttPixelsPerGrid(geometry, askedPixelsPerGrid);
    return {FrameAtPixelsPerGrid(GridBox(geometry), geometry, pixelsPerGrid), geometry.GridSize,
            pixelsPerGrid};
}

void WriteVttSceneJson(const Level& level, std::int32_t askedPixelsPerGrid, const ByteSink& sink,
                       const VttPicture& picture) {
    const VttSceneFrame scene = VttFrame(level.Geometry, askedPixelsPerGrid);
    const MapWalls walls = FindWalls(level.Drawing);

    SinkStream stream(sink);
    JsonWriter json(stream);
    SceneWriter writer(json, scene.Frame, level.Geometry.CellSize);
    json.StartObject();
    json.Key("format");
    json.Double(0.3);
    json.Key("resolution");
    json.StartObject();
    json.Key("map_origin");
    json.StartObject();
    json.Key("x");
    json.Int(0);
    json.Key("y");
    json.Int(0);
    json.EndObject();
    json.Key("map_size");
    json.StartObject();
    json.Key("x");
    json.Int(scene.Cells);
    json.Key("y");
    json.Int(scene.Cells);
    json.EndObject();
    json.Key("pixels_per_grid");
    json.Int(scene.PixelsPerGrid);
    json.EndObject();

    json.Key("line_of_sight");
    json.StartArray();
    for (const MapPolyline& line : JoinWalls(walls.Walls)) writer.Line(line);
    json.EndArray();
    json.Key("objects_line_of_sight");
    json.StartArray();
    json.EndArray();
    json.Key("portals");
    json.StartArray();
    for (const MapSegment& door : walls.Doors) writer.Portal(door);
    json.EndArray();
    // No lights: the game master turns on the scene's global light or gives
    // the tokens vision.
    json.Key("environment");
    json.StartObject();
    json.Key("baked_lighting");
    json.Bool(false);
    json.Key("ambient_light");
    json.String("ffffffff");
    json.EndObject();
    json.Key("lights");
    json.StartArray();
    json.EndArray();

    // The picture goes into the file as it is drawn rather than held whole:
    // the writer is handed the opening quote as the start of a raw value, the
    // base64 text (which needs no escaping) follows straight into the stream,
    // and then the closing quote.
    json.Key("image");
    json.RawValue("\"", 1, rapidjson::kStringType);
    picture(scene.Frame, [&](std::string_view text) { stream.Write(text); });
    stream.Put('"');
    json.EndObject();
    stream.Flush();
}

}  // namespace mirvex
