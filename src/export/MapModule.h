// The map code as a module the programs load when a run asks for maps. Drawing
// needs Cairo, libpng and GLib, and merely linking them costs every process
// about 3 MB of memory at start-up; a document or a JSON export needs none of
// them, so mirvex-cli and the wizard load the module (mirvex-maps.so) only for
// map files or the picture map style. The module gives these two objects; the
// objects it makes must be destroyed before the module is.
#pragma once

#include <memory>
#include <string>

#include "export/MapOptions.h"
#include "generator/MapPictures.h"
#include "model/DungeonListener.h"

namespace mirvex {

// A run's map files: one listener per format, living as long as this object.
class MapFiles {
  public:
    virtual ~MapFiles() = default;
    virtual void AddTo(DungeonListeners& listeners) = 0;
};

class MapWriters {
  public:
    virtual ~MapWriters() = default;
    // Checks the options and makes the folder ready; raises a MirvexError
    // naming what is wrong (pixels per square out of range, no format, a
    // folder that cannot be made or written) before any map is drawn.
    virtual std::unique_ptr<MapFiles> Files(const MapExportOptions& options) const = 0;
    // The document's maps drawn as pictures at print resolution.
    virtual std::unique_ptr<MapPictureMaker> PrintedPictures() const = 0;
    // The dungeon as Markdown notes in the folder, each level's beside its
    // map's SVG file (MarkdownExport); the folder is made ready as Files
    // makes it.
    virtual std::unique_ptr<MapFiles> Markdown(const std::string& folder) const = 0;
};

// The name of the function the module exports: it returns a new MapWriters
// the caller owns.
inline constexpr const char* kMapModuleEntry = "mirvex_map_writers";
inline constexpr const char* kMapModuleFile = "mirvex-maps.so";

class MapModule {
  public:
    // Loads the module from the program's folder (a build tree) or from
    // ../lib/<triplet>/mirvex beside it (an installed program); raises a MirvexError
    // naming the places looked in and why loading failed.
    MapModule();
    // Loads the module at that path.
    explicit MapModule(const std::string& path);
    ~MapModule();
    MapModule(const MapModule&) = delete;
    MapModule& operator=(const MapModule&) = delete;

    const MapWriters& Writers() const { return *mWriters; }

  private:
    void Load(const std::string& path);

    void* mHandle = nullptr;
    std::unique_ptr<MapWriters> mWriters;
};

}  // namespace mirvex
