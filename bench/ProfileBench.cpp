// Saving and opening a dungeon profile with a long monster list: a save is one
// replacement of the file however many monsters it holds, and an open reads the
// file once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "settings/DungeonProfile.h"

namespace {

mirvex::ProfileAnswers ManyMonsters(std::int64_t count) {
    mirvex::ProfileAnswers answers;
    answers.DMName = "Bench";
    for (std::int64_t i = 0; i < count; ++i)
        answers.Monsters.push_back("Monster number " + std::to_string(i));
    return answers;
}

std::string BenchPath() {
    return (std::filesystem::temp_directory_path() / "mirvex-bench.mvx").string();
}

void BM_SaveProfile(benchmark::State& state) {
    const mirvex::ProfileAnswers answers = ManyMonsters(state.range(0));
    const std::string path = BenchPath();
    for (auto _ : state) mirvex::SaveProfile(path, answers);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveProfile)->Arg(10)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LoadProfile(benchmark::State& state) {
    const std::string path = BenchPath();
    mirvex::SaveProfile(path, ManyMonsters(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(mirvex::ReadProfileEntries(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadProfile)->Arg(10)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
