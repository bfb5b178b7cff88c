#include "FakeWizardCore.h"

#include <QApplication>

#include "generator/Generator.h"
#include "support/BuiltDatabases.h"

namespace mirvex::test {

namespace {

std::optional<Qt::CursorShape> PointerShape() {
    if (const QCursor* cursor = QApplication::overrideCursor()) return cursor->shape();
    return std::nullopt;
}

}  // namespace

WizardLists FakeWizardCore::LoadReferenceData(RandomSource& random,
                                              const std::function<void()>& betweenReads) {
    Calls.push_back("reads");
    ReceivedRandom = &random;
    // Before the first read and before each of the six cache reads.
    for (int read = 0; read < 7; ++read) {
        betweenReads();
        ++BetweenReadsCalls;
        if (DuringReads) DuringReads();
    }
    if (StartupFailure) throw *StartupFailure;
    return Lists;
}

std::string FakeWizardCore::RememberedPath(const std::string& key) {
    const auto found = Paths.find(key);
    return found == Paths.end() ? std::string() : found->second;
}

void FakeWizardCore::RememberPath(const std::string& key, const std::string& path) {
    Paths[key] = path;
}

std::vector<std::string> FakeWizardCore::SelectMonsters(const MonsterQuery& query) {
    Calls.push_back("select");
    Queries.push_back(query);
    if (SelectionFailure) throw *SelectionFailure;
    std::vector<std::string> names;
    for (const FakeMonster& monster : MonsterTable) {
        const bool terrainFits = query.Terrain == "Any" || monster.Terrain == query.Terrain ||
                                 (query.Subterranean && monster.Terrain == "Subterranean");
        if (terrainFits) names.push_back(monster.Creature);
    }
    return names;
}

void FakeWizardCore::Generate(const GenerationOptions& options, const std::string& outputPath,
                              const std::function<void()>& levelsWritten) {
    Calls.push_back("generate");
    Generated.push_back(options);
    Generator generator(*ReceivedRandom, Starter().Data, Starter().Queries);
    generator.Generate(options, outputPath);
    PointerDuringLevels = PointerShape();
    levelsWritten();
    PointerAfterLevels = PointerShape();
}

WizardProfile FakeWizardCore::LoadProfile(const std::string& path) {
    Calls.push_back("load profile");
    const auto found = Profiles.find(path);
    if (found == Profiles.end())
        throw MirvexError("No profile at " + path, ErrorNumber::FileNotFound);
    return found->second;
}

void FakeWizardCore::SaveProfile(const std::string& path, const WizardProfile& profile) {
    Calls.push_back("save profile");
    Profiles[path] = profile;
}

}  // namespace mirvex::test
