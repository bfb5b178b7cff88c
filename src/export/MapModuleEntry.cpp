// The map module's one entry: the writers of map files and map pictures, made
// for the program that loaded the module.
#include "export/MapExport.h"
#include "export/MapModule.h"
#include "export/PrintedMapPictures.h"

namespace mirvex {
namespace {

class ModuleWriters : public MapWriters {
  public:
    std::unique_ptr<MapFiles> Files(const MapExportOptions& options) const override {
        return std::make_unique<MapExport>(options);
    }
    std::unique_ptr<MapPictureMaker> PrintedPictures() const override {
        return std::make_unique<PrintedMapPictures>();
    }
};

}  // namespace
}  // namespace mirvex

extern "C" __attribute__((visibility("default"))) mirvex::MapWriters* mirvex_map_writers() {
    return new mirvex::ModuleWriters();
}
