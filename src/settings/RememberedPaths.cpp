/*
 * Opens the program's settings store with its base key set, then reads or records the last profile
 * and output paths as the values of fixed keys.
 */
#include "settings/RememberedPaths.h"

namespace mirvex {

namespace {

RegIni Initialized(RegIni settings) {
    // Setting the base key here gives both OpenSettings overloads the same setup.
    settings.Init_Class(std::string(kSettingsBaseKey));
    return settings;
}

}  // namespace

RegIni OpenSettings() {
    return Initialized(RegIni());
}

RegIni OpenSettings(const std::filesystem::path& registryFolder) {
    return Initialized(RegIni(registryFolder));
}

std::string LastProfilePath(RegIni& settings) {
    return settings.Value(kLastProfileKey);
}

std::string LastOutputPath(RegIni& settings) {
    return settings.Value(kLastOutputKey);
}

void RememberProfilePath(RegIni& settings, const std::string& path) {
    settings.SetValue(kLastProfileKey, path);
}

void RememberOutputPath(RegIni& settings, const std::string& path) {
    settings.SetValue(kLastOutputKey, path);
}

}  // namespace mirvex
