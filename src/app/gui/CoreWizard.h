// The wizard's door to the core in the program: generation through the
// Generator of the run. The reference database and the settings store are not
// wired in yet, so the terrain and climate lists offer "Any" only, page 3 finds
// no candidates, remembered paths last for the run, and profiles cannot be
// opened or saved (the profile commands end silently, as they do on any failure).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "generator/Generator.h"
#include "ui/WizardCore.h"

namespace mirvex {

class CoreWizard : public WizardCore {
  public:
    explicit CoreWizard(std::string databasePath);

    WizardLists LoadReferenceData(RandomSource& random,
                                  const std::function<void()>& betweenReads) override;
    std::string DatabasePath() const override { return mDatabasePath; }

    void OpenSettings() override;
    std::string RememberedPath(const std::string& key) override;
    void RememberPath(const std::string& key, const std::string& path) override;

    std::vector<std::string> SelectMonsters(const MonsterQuery& query) override;

    void Generate(const GenerationOptions& options, const std::string& outputPath,
                  const std::function<void()>& levelsWritten) override;

    WizardProfile LoadProfile(const std::string& path) override;
    void SaveProfile(const std::string& path, const WizardProfile& profile) override;

  private:
    std::string mDatabasePath;
    std::unique_ptr<Generator> mGenerator;
    std::map<std::string, std::string> mRememberedPaths;
};

}  // namespace mirvex
