// The dungeon as JSON, for scripts and other programs: the answers it was made
// from, every level (map geometry, rooms, cells, stairs, doors, traps, the
// drawing, the room key and the contributed descriptions) and the appendices.
// docs/dungeon.schema.json describes every field. The file is written as the
// levels come, through RapidJSON's streaming writer, so no whole dungeon is
// ever held; keys come in a fixed order, so the same seed and answers give the
// same bytes. Like the document, the file appears at its path only at Commit.
#pragma once

#include <memory>
#include <string>

#include "model/DungeonListener.h"
#include "model/MapDrawing.h"

namespace mirvex {

class JsonExport : public DungeonListener {
  public:
    explicit JsonExport(std::string outputPath);
    ~JsonExport() override;
    JsonExport(const JsonExport&) = delete;
    JsonExport& operator=(const JsonExport&) = delete;

    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void EndLevels() override;
    void EndDungeon(const Appendices& appendices) override;
    void Commit() override;

  private:
    class Output;
    std::string mOutputPath;
    std::unique_ptr<Output> mOutput;
};

// One level as the file holds it in "levels", and a drawing as a level's
// "drawing": the same bytes, for a front end that shows a single level.
std::string LevelJson(const Level& level);
std::string DrawingJson(const MapDrawing& drawing);

}  // namespace mirvex
