// Writing and reading a full save: 8 cats, 169 cards, 25 clothes, 4 quests (the state of
// tests/fixtures/save/full.json). bench/save_vs_dotnet.sh runs these beside the .NET runtime's
// binary formatter on the same state and prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save_codec.h"
#include "core/save_json.h"
#include "platform/files.h"

namespace {

const PlayerSaveData& FullSave() {
    static const PlayerSaveData save = [] {
        // The fixture beside this file's folder, wherever the source tree is.
        std::string path = (std::filesystem::path(__FILE__).parent_path().parent_path() /
                            "tests/fixtures/save/full.json")
                               .string();
        auto json = eng::Json::Parse(eng::Files::Read(path).value_or(""));
        std::string error;
        auto data = json ? SaveFromJson(*json, &error) : std::nullopt;
        if (!data) {
            std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), error.c_str());
            std::abort();
        }
        return std::move(*data);
    }();
    return save;
}

void BM_SaveWrite(benchmark::State& state) {
    const PlayerSaveData& save = FullSave();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string file = EncodeSave(save);
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kNanosecond)->Repetitions(10)->ReportAggregatesOnly();

void BM_SaveRead(benchmark::State& state) {
    const std::string file = EncodeSave(FullSave());
    for (auto _ : state) {
        auto decoded = DecodeSave(file);
        if (!decoded.ok() || !decoded.value().data) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kNanosecond)->Repetitions(10)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
