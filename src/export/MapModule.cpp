/*
 * Finds and loads the map module as a shared library, takes the writers from its entry function,
 * and keeps the module loaded while those writers live; the writers are released before the handle
 * is closed.
 */
#include "export/MapModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "base/Error.h"
#include "refdata/DatabaseLocation.h"

namespace mirvex {

namespace {

std::vector<std::filesystem::path> ModuleCandidates(const std::filesystem::path& programFolder) {
    // Beside the program first, then the installed module folder one level up; the first that
    // exists is the one loaded.
    return {programFolder / kMapModuleFile, programFolder / ".." / MIRVEX_MODULE_DIR / kMapModuleFile};
}

std::string DynamicLinkerError() {
    const char* error = dlerror();
    // dlerror gives null when nothing has failed since its last call.
    return error != nullptr ? error : "unknown reason";
}

}  // namespace

MapModule::MapModule() {
    const std::vector<std::filesystem::path> candidates = ModuleCandidates(ExecutableFolder());
    std::string looked;
    for (const std::filesystem::path& candidate : candidates) {
        // Only existence is checked: a candidate that exists but will not load throws from Load
        // instead of trying the next.
        if (std::filesystem::exists(candidate)) {
            Load(candidate.lexically_normal().string());
            return;
        }
        looked += (looked.empty() ? "" : ", ") + ("\"" + candidate.lexically_normal().string() + "\"");
    }
    throw MirvexError("The map module " + std::string(kMapModuleFile) +
                          ", which draws map files and map pictures, is missing: looked in " + looked +
                          ". Reinstall Mirvex, or build it whole.",
                      ErrorNumber::FileNotFound, "MapModule");
}

MapModule::MapModule(const std::string& path) { Load(path); }

void MapModule::Load(const std::string& path) {
    // The module stays loaded to the end of the process: the libraries it
    // brings keep state of their own that must not be unloaded under them.
    mHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (mHandle == nullptr) {
        throw MirvexError("Cannot load the map module \"" + path + "\": " + DynamicLinkerError() + ".",
                          ErrorNumber::FileNotFound, "MapModule");
    }
    using Entry = MapWriters* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(mHandle, kMapModuleEntry));
    if (entry == nullptr) {
        const std::string reason = DynamicLinkerError();
        dlclose(mHandle);
        throw MirvexError("\"" + path + "\" is not Mirvex's map module: " + reason + ".",
                          ErrorNumber::FileNotFound, "MapModule");
    }
    // The writers the entry returns are owned by mWriters from here.
    mWriters.reset(entry());
}

MapModule::~MapModule() {
    // The writers go first, because their code lives in the module.
    mWriters.reset();
    if (mHandle != nullptr) dlclose(mHandle);
}

}  // namespace mirvex
