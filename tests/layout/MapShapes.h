// Reading a document's map back: the shapes it draws, in document order, with
// the offers a recording trap placement made between them, so tests can state a
// whole drawing sequence (walls, rungs, boxes, trap offers) as one list.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "appendices/TrapPlacement.h"
#include "base/RandomSource.h"
#include "layout/LevelState.h"
#include "model/MapDrawing.h"
#include "rtf/cRTFFile.h"
#include "rtf/cTextAttributes.h"
#include "support/TestFiles.h"

namespace mirvex::test {

// One item of a map in document order. Positions are in map units (the
// document's twips divided by its draw scale).
struct MapItem {
    enum class Type { Line, Rectangle, TrapOffer };
    Type type = Type::Line;
    // Line: fromX, fromY, toX, toY as DrawLine was called (X vertical).
    // Rectangle: top, left, bottom, right. Trap offer: row, column, height, width.
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    std::int32_t color = 0;  // lines only
    std::string text;        // rectangle text, or the offer's place ("Room", "Hall", "Door")
    std::int32_t fontSize = 0;
    bool blank = false;  // rectangle without outline

    bool operator==(const MapItem&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MapItem& item);

MapItem Line(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
             std::int32_t color = cRTFFile::kBlack);
MapItem Rect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
             std::string text = "", std::int32_t fontSize = 0, bool blank = false);
MapItem Offer(std::int32_t row, std::int32_t column, std::int32_t height, std::int32_t width,
              std::string where);

// The shapes of a document (and the offers a RecordingTraps wrote into it), in
// the map's own units: `drop` is how much lower the document draws the map
// (DocumentMapDrop).
std::vector<MapItem> ReadMap(const std::string& rtf, std::int32_t drawScale, std::int32_t drop = 0);

// Trap placement that places nothing but notes every offer, with the number of
// shapes drawn before it when it watches a drawing.
class RecordingTraps : public TrapPlacement {
  public:
    explicit RecordingTraps(const MapDrawing* drawing = nullptr) : mDrawing(drawing) {}
    void PlaceTrap(std::int32_t row, std::int32_t column, std::int32_t height, std::int32_t width,
                   std::string_view where) override;
    std::vector<MapItem> offers;
    std::vector<std::size_t> shapesBefore;  // per offer

  private:
    const MapDrawing* mDrawing;
};

// A draw r that gives Int(r * factor + addend) == whole in single precision.
float DrawFor(std::int32_t whole, std::int32_t factor, std::int32_t addend = 0);

// One level's layout state with scripted draws and recorded trap offers. Its
// drawing is written into a real document at scale 1 (each offer as a marker
// paragraph between the shapes) and read back.
class LayoutHarness {
  public:
    LayoutHarness(const MapGeometry& geometry, std::vector<float> draws);
    LevelState& State() { return *mState; }
    ScriptedRandomSource& Random() { return mRandom; }
    // Closes the document and returns everything drawn and offered since it was opened.
    std::vector<MapItem> Finish();

    // Marks a room's cells as room placement would, without drawing it, and
    // makes it room `number` of the level.
    void AddRoom(std::int16_t number, std::int16_t row, std::int16_t column, std::int16_t height,
                 std::int16_t width);
    // Marks one cell as a hall cell outside every room.
    void AddHallCell(std::int32_t row, std::int32_t column);

  private:
    TempDir mDir;
    ScriptedRandomSource mRandom;
    MapDrawing mDrawing;
    RecordingTraps mTraps;
    std::unique_ptr<LevelState> mState;
};

// The small (60 cells of 6 units) and large (90 cells of 4 units, offset -8) maps.
inline const MapGeometry kSmall = MapGeometry::ForMaxRooms(30);
inline const MapGeometry kLarge = MapGeometry::ForMaxRooms(31);

}  // namespace mirvex::test
