// Whole documents measured against the floor. A document is ten levels on the
// small map (MaxRooms 30) or the large one (MaxRooms 60), every room with an
// encounter, every monster of hit dice 1 to 10 chosen. The floor is the least
// any program can spend on the same output: writing the same bytes, in the
// document's own lines, to a file with plain buffered output (std::ofstream).
//
// BM_Document reports documents/s, bytes/s and floor_ratio: the time of one
// document divided by the time of its floor, both measured in the same run.
// BM_Floor reports the floor on its own. Arguments: max_rooms, and disk = 1 to
// write to the temporary folder instead of RAM (see BenchSupport.h).
//
// BM_DocumentWithJson makes the same documents alone and together with their
// JSON export, alternately in one run, and reports json_ratio: the time of
// document and JSON divided by the time of the document alone.
//
// BM_HtmlAgainstDocument makes the same dungeon as the RTF document alone and
// as the HTML page alone (mirvex-cli --html), alternately in one run, and
// reports html_ratio: the time of the page divided by the time of the document.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "base/RandomSource.h"
#include "export/HtmlExport.h"
#include "export/JsonExport.h"
#include "generator/DocumentWriter.h"
#include "generator/Generator.h"

namespace mirvex::bench {
namespace {

using Clock = std::chrono::steady_clock;

Storage StorageOf(const benchmark::State& state) {
    return state.range(1) == 0 ? Storage::Memory : Storage::Disk;
}

// The document's lines, each with its CR LF.
std::vector<std::string> LinesOf(const std::string& path) {
    const std::string text = ReadText(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size() - 2) + 2;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

void WriteFloor(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line;
}

// The floor's best time over enough repetitions to be steady.
double FloorSeconds(const std::string& path, const std::vector<std::string>& lines) {
    double best = 1e9;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(300);
    for (int repetition = 0; repetition < 5 || (Clock::now() < until && repetition < 200);
         ++repetition) {
        const Clock::time_point start = Clock::now();
        WriteFloor(path, lines);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

void BM_Document(benchmark::State& state) {
    ShippedData& shipped = Shipped();
    const GenerationOptions options =
        WholeDocument(10, static_cast<int>(state.range(0)), shipped.Monsters);
    SeededRandomSource random(1);
    Generator generator(random, shipped.Data, shipped.Queries);
    const std::string path = BenchPath(StorageOf(state), "document.rtf");
    std::uint64_t bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        generator.Generate(options, path);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        bytes += generator.LastDocumentBytes();
    }
    // The floor of the last document, outside the timed loop.
    const std::vector<std::string> lines = LinesOf(path);
    const double floor = FloorSeconds(BenchPath(StorageOf(state), "floor.rtf"), lines);
    const double perDocument = seconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["documents/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/document"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["floor_ratio"] = perDocument / floor;
    std::filesystem::remove(path);
    std::filesystem::remove(BenchPath(StorageOf(state), "floor.rtf"));
}
BENCHMARK(BM_Document)
    ->ArgNames({"max_rooms", "disk"})
    ->Args({30, 0})
    ->Args({60, 0})
    ->Args({30, 1})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond);

void BM_DocumentWithJson(benchmark::State& state) {
    ShippedData& shipped = Shipped();
    const GenerationOptions options =
        WholeDocument(10, static_cast<int>(state.range(0)), shipped.Monsters);
    SeededRandomSource random(1);
    Generator generator(random, shipped.Data, shipped.Queries);
    const std::string path = BenchPath(Storage::Memory, "document.rtf");
    const std::string jsonPath = BenchPath(Storage::Memory, "document.json");
    double alone = 0;
    double both = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        generator.Generate(options, path);
        const Clock::time_point middle = Clock::now();
        DocumentWriter document(path);
        JsonExport json(jsonPath);
        DungeonListeners listeners;
        listeners.Add(document);
        listeners.Add(json);
        generator.Generate(options, listeners);
        const Clock::time_point end = Clock::now();
        alone += std::chrono::duration<double>(middle - start).count();
        both += std::chrono::duration<double>(end - middle).count();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["document_ms"] = alone / iterations * 1e3;
    state.counters["with_json_ms"] = both / iterations * 1e3;
    state.counters["json_ratio"] = both / alone;
    state.counters["json_bytes"] = static_cast<double>(std::filesystem::file_size(jsonPath));
    std::filesystem::remove(path);
    std::filesystem::remove(jsonPath);
}
BENCHMARK(BM_DocumentWithJson)
    ->ArgNames({"max_rooms"})
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond);

void BM_HtmlAgainstDocument(benchmark::State& state) {
    ShippedData& shipped = Shipped();
    const GenerationOptions options =
        WholeDocument(10, static_cast<int>(state.range(0)), shipped.Monsters);
    SeededRandomSource random(1);
    Generator generator(random, shipped.Data, shipped.Queries);
    const std::string path = BenchPath(Storage::Memory, "document.rtf");
    const std::string htmlPath = BenchPath(Storage::Memory, "document.html");
    double document = 0;
    double page = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        generator.Generate(options, path);
        const Clock::time_point middle = Clock::now();
        HtmlExport html(htmlPath);
        generator.Generate(options, html);
        const Clock::time_point end = Clock::now();
        document += std::chrono::duration<double>(middle - start).count();
        page += std::chrono::duration<double>(end - middle).count();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["document_ms"] = document / iterations * 1e3;
    state.counters["html_ms"] = page / iterations * 1e3;
    state.counters["html_ratio"] = page / document;
    state.counters["html_bytes"] = static_cast<double>(std::filesystem::file_size(htmlPath));
    std::filesystem::remove(path);
    std::filesystem::remove(htmlPath);
}
BENCHMARK(BM_HtmlAgainstDocument)
    ->ArgNames({"max_rooms"})
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond);

void BM_Floor(benchmark::State& state) {
    ShippedData& shipped = Shipped();
    SeededRandomSource random(1);
    Generator generator(random, shipped.Data, shipped.Queries);
    const std::string path = BenchPath(StorageOf(state), "floor.rtf");
    generator.Generate(WholeDocument(10, static_cast<int>(state.range(0)), shipped.Monsters), path);
    const std::vector<std::string> lines = LinesOf(path);
    for (auto _ : state) WriteFloor(path, lines);
    state.SetBytesProcessed(
        static_cast<std::int64_t>(generator.LastDocumentBytes() * state.iterations()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_Floor)
    ->ArgNames({"max_rooms", "disk"})
    ->Args({30, 0})
    ->Args({60, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirvex::bench
