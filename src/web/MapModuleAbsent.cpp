// The map module for Node's mirvex-cli: WebAssembly loads no native module, and
// Cairo is not built for it, so a run that asks for map files or map pictures
// is refused before anything is written. (The web page draws those pictures
// itself, in the browser.)
#include "base/Error.h"
#include "export/MapModule.h"

namespace mirvex {

MapModule::MapModule() {
    throw MirvexError(
        "This build of mirvex-cli draws no map files or map pictures: leave out --maps, "
        "--markdown and --map-style picture, or use the native mirvex-cli.",
        ErrorNumber::BadInput, "MapModule");
}

MapModule::MapModule(const std::string& /*path*/) : MapModule() {}

MapModule::~MapModule() = default;

}  // namespace mirvex
