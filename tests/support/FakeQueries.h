// Statement results held in memory, for tests that pin exact draws of the
// generation steps. The loaders and statements themselves are tested against
// real SQLite files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "refdata/GenerationQueries.h"

namespace mirvex::test {

class FakeQueries : public GenerationQueries {
public:
    std::map<std::string, std::vector<EncounterMonster>> Encounter;
    std::vector<AppendixMonster> Appendix;
    std::map<std::pair<std::int32_t, bool>, std::vector<TreasureRow>> Treasure;
    std::vector<HoardEntry> Hoard;
    std::vector<std::string> Containers;
    std::vector<std::vector<std::string>> AppendixRequests;

    std::optional<EncounterMonster> EncounterMonsterRow(const std::string& creature) override {
        const auto found = Encounter.find(creature);
        if (found == Encounter.end() || found->second.empty()) return std::nullopt;
        return found->second.front();
    }
    std::vector<AppendixMonster> AppendixMonsterRows(const std::vector<std::string>& creatures) override {
        AppendixRequests.push_back(creatures);
        return Appendix;
    }
    std::vector<TreasureRow> TreasureRows(std::int32_t monsterId, bool inLair) override {
        const auto found = Treasure.find({monsterId, inLair});
        return found == Treasure.end() ? std::vector<TreasureRow>{} : found->second;
    }
    std::vector<HoardEntry> HoardRows() override { return Hoard; }
    std::vector<std::string> ContainerRows() override { return Containers; }
};

}  // namespace mirvex::test
