// The map module's one entry: the writers of map files and map pictures, made
// for the program that loaded the module.
#include "export/MapExport.h"
#include "export/MapFileNames.h"
#include "export/MapModule.h"
#include "export/MarkdownExport.h"
#include "export/PrintedMapPictures.h"

namespace mirvex {
namespace {

// The notes and the game master's SVG maps they show, in one folder.
class MarkdownFiles : public MapFiles {
  public:
    explicit MarkdownFiles(const std::string& folder)
        : mMaps({folder, {MapFormat::Svg}, {MapFileVariant::GameMaster}, kPixelsPerGridDefault}),
          mNotes(folder, &DungeonFilesSlug) {}
    void AddTo(DungeonListeners& listeners) override {
        mMaps.AddTo(listeners);
        listeners.Add(mNotes);
    }

  private:
    // Declared first: it makes the folder, and removes it again after a run
    // that failed, once the notes are gone.
    MapExport mMaps;
    MarkdownExport mNotes;
};

class ModuleWriters : public MapWriters {
  public:
    std::unique_ptr<MapFiles> Files(const MapExportOptions& options) const override {
        return std::make_unique<MapExport>(options);
    }
    std::unique_ptr<MapPictureMaker> PrintedPictures() const override {
        return std::make_unique<PrintedMapPictures>();
    }
    std::unique_ptr<MapFiles> Markdown(const std::string& folder) const override {
        return std::make_unique<MarkdownFiles>(folder);
    }
};

}  // namespace
}  // namespace mirvex

extern "C" __attribute__((visibility("default"))) mirvex::MapWriters* mirvex_map_writers() {
    return new mirvex::ModuleWriters();
}
