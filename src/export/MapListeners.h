// The map files of a run, one listener per format: each level's file is drawn
// and written beside its target as soon as the level arrives, and all of them
// are moved into place at Commit, so a run that fails leaves no map behind and
// the maps of an earlier run as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "export/PngMap.h"
#include "model/DungeonListener.h"

namespace mirvex {

class MapFileListener : public DungeonListener {
  public:
    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void Commit() override;

  protected:
    MapFileListener(std::filesystem::path folder, std::string extension);
    // Writes the level's file to the sink.
    virtual void Write(const Level& level, const ByteSink& sink) const = 0;

  private:
    std::filesystem::path mFolder;
    std::string mExtension;
    std::string mSlug;
    std::vector<std::unique_ptr<AtomicFile>> mFiles;
};

// The game master's map as a grey PNG, pixelsPerGrid pixels a cell.
class PngMapListener : public MapFileListener {
  public:
    PngMapListener(std::filesystem::path folder, std::int32_t pixelsPerGrid);

  private:
    void Write(const Level& level, const ByteSink& sink) const override;
    std::int32_t mPixelsPerGrid;
};

// The game master's map as SVG, in the same pixels as the PNG.
class SvgMapListener : public MapFileListener {
  public:
    SvgMapListener(std::filesystem::path folder, std::int32_t pixelsPerGrid);

  private:
    void Write(const Level& level, const ByteSink& sink) const override;
    std::int32_t mPixelsPerGrid;
};

// The players' map as a Universal VTT scene (.dd2vtt).
class VttSceneListener : public MapFileListener {
  public:
    VttSceneListener(std::filesystem::path folder, std::int32_t pixelsPerGrid);

  private:
    void Write(const Level& level, const ByteSink& sink) const override;
    std::int32_t mPixelsPerGrid;
};

}  // namespace mirvex
