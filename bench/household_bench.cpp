// One frame of the main scene with a full household: eight cats owned, four at home in the
// bedroom and four away on quests, the quest panel open with their four rows counting down.
// Logic alone, and logic with the offscreen drawing of the frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/player_save_data.h"
#include "core/save_data.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/driver/driver.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/game.h"

namespace {

struct Household {
    std::string dir;
    std::unique_ptr<eng::HeadlessBackend> backend;
    std::unique_ptr<eng::Driver> driver;

    Household() {
        eng::Log::SetEcho(false);
        dir = (std::filesystem::temp_directory_path() / "gatolar_bench_household").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::HeadlessOptions o;
        o.dataDir = dir;
        o.clockStart = eng::DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
        backend = std::make_unique<eng::HeadlessBackend>(o);
        driver = std::make_unique<eng::Driver>(*backend);

        PlayerSaveData d;
        d.pCatGoldTime = backend->Now();
        for (int id = 0; id < 8; ++id) {
            auto cat = std::make_shared<PlayerCat>(id, 0, id, "Mina", false, true, true, id % 2,
                                                   id % 3 == 0, id, id % 2, id, id % 5);
            d.pPlayerAllCats.push_back(cat);
            if (id < 4) {
                d.pPlayerActiveCats.Add(id, cat);
            } else {
                d.pPlayerBusyCats.push_back(id);
                // Long quests, so that none ends while the benchmark runs.
                d.pPlayerQuests.Add(id, BuscasVar(1'000'000, 20, 1, 0, backend->Now()));
            }
        }
        d.pTotalQuests = 60;  // enough for eight cats, so no new one joins
        SaveData::SavePData(d);

        RegisterGameScene();
        eng::Scenes::Load(kGameScene);
        driver->Frames(2);
        driver->Tap("QuestButton");
        driver->Seconds(1);
    }
    ~Household() {
        driver.reset();
        backend.reset();
        std::filesystem::remove_all(dir);
    }
};

void HouseholdFrameLogic(benchmark::State& state) {
    Household h;
    for (auto _ : state) h.backend->NewFrame();
    state.counters["rows"] = static_cast<double>(h.driver->Count("#BuscaPrefab").value_or(0));
    state.counters["cats"] = static_cast<double>(h.driver->Count("@CatVar").value_or(0));
}
BENCHMARK(HouseholdFrameLogic)->Unit(benchmark::kMicrosecond);

void HouseholdFrameWithDrawing(benchmark::State& state) {
    Household h;
    auto renderer = eng::MakeOffscreenRenderer(720, 1280);
    renderer->DrawEngine(h.backend->engine());  // the pictures are decoded once, on a first frame
    for (auto _ : state) {
        h.backend->NewFrame();
        renderer->DrawEngine(h.backend->engine());
    }
}
BENCHMARK(HouseholdFrameWithDrawing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
