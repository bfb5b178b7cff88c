#include "app/gui/CoreWizard.h"

#include "base/Error.h"

namespace mirvex {

CoreWizard::CoreWizard(std::string databasePath) : mDatabasePath(std::move(databasePath)) {}

WizardLists CoreWizard::LoadReferenceData(RandomSource& random,
                                          const std::function<void()>& betweenReads) {
    betweenReads();
    mGenerator = std::make_unique<Generator>(random);
    return WizardLists{{"Any"}, {"Any"}};
}

void CoreWizard::OpenSettings() {}

std::string CoreWizard::RememberedPath(const std::string& key) {
    const auto found = mRememberedPaths.find(key);
    return found == mRememberedPaths.end() ? std::string() : found->second;
}

void CoreWizard::RememberPath(const std::string& key, const std::string& path) {
    mRememberedPaths[key] = path;
}

std::vector<std::string> CoreWizard::SelectMonsters(const MonsterQuery&) {
    return {};
}

void CoreWizard::Generate(const GenerationOptions& options, const std::string& outputPath,
                          const std::function<void()>& levelsWritten) {
    if (!mGenerator) throw MirvexError("The generator is not ready: start-up has not run.");
    mGenerator->Generate(options, outputPath);
    levelsWritten();
}

WizardProfile CoreWizard::LoadProfile(const std::string& path) {
    throw MirvexError("Profiles cannot be opened in this build: " + path);
}

void CoreWizard::SaveProfile(const std::string& path, const WizardProfile&) {
    throw MirvexError("Profiles cannot be saved in this build: " + path);
}

}  // namespace mirvex
