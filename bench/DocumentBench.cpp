// Whole documents, measured against the floor: writing the same number of bytes
// to a file with plain buffered output.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/RandomSource.h"
#include "generator/Generator.h"
#include "refdata/Database.h"
#include "refdata/GenerationQueries.h"
#include "refdata/ReferenceData.h"

namespace {

struct Shipped {
    mirvex::Database Connection{MIRVEX_DATABASE_PATH};
    mirvex::ReferenceData Data = mirvex::ReferenceData::Load(Connection);
    mirvex::DatabaseQueries Queries{Connection};
};

Shipped& Reference() {
    static Shipped shipped;
    return shipped;
}

std::string BenchPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_Document(benchmark::State& state) {
    mirvex::GenerationOptions options;
    options.Levels = "10";
    options.MaxRooms = state.range(0) == 0 ? "30" : "60";
    mirvex::SeededRandomSource random(1);
    mirvex::Generator generator(random, Reference().Data, Reference().Queries);
    const std::string path = BenchPath("mirvex-bench.rtf");
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        generator.Generate(options, path);
        bytes += generator.LastDocumentBytes();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["documents/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/document"] = static_cast<double>(generator.LastDocumentBytes());
    std::filesystem::remove(path);
}
BENCHMARK(BM_Document)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the same number of bytes written in lines with buffered output.
void BM_Floor(benchmark::State& state) {
    mirvex::GenerationOptions options;
    options.Levels = "10";
    options.MaxRooms = state.range(0) == 0 ? "30" : "60";
    mirvex::SeededRandomSource random(1);
    mirvex::Generator generator(random, Reference().Data, Reference().Queries);
    const std::string path = BenchPath("mirvex-floor.rtf");
    generator.Generate(options, path);
    const std::uint64_t target = generator.LastDocumentBytes();
    const std::string line(62, 'x');
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary);
        for (std::uint64_t written = 0; written < target; written += line.size() + 2) out << line << "\r\n";
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(target * state.iterations()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
