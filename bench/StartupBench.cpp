// The start-up read on the shipped reference database: opening the file and
// filling every cache, as the wizard does behind its splash window; and the
// monster selection the third page runs each time it is entered.
#include <benchmark/benchmark.h>

#include "refdata/Database.h"
#include "refdata/MonsterSelection.h"
#include "refdata/ReferenceData.h"

namespace {

void BM_StartupRead(benchmark::State& state) {
    for (auto _ : state) {
        const mirvex::Database database(MIRVEX_DATABASE_PATH);
        const auto data = mirvex::ReferenceData::Load(database);
        benchmark::DoNotOptimize(data.TrapDefs.size());
    }
}
BENCHMARK(BM_StartupRead)->Unit(benchmark::kMillisecond);

void BM_MonsterSelection(benchmark::State& state) {
    const mirvex::Database database(MIRVEX_DATABASE_PATH);
    const mirvex::MonsterFilter filter{"Any", "Any", true, "-3", "20"};
    for (auto _ : state) {
        auto names = mirvex::SelectMonsterCandidates(database, filter);
        mirvex::SortPickList(names);
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(BM_MonsterSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
