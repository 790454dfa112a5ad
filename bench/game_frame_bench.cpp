// One frame of the main scene as a player has it well into the game: eight cats, four of them
// at home in the bedroom (two dressed) and four away on running quests, the quest panel open.
// Logic only (the frame loop), and the frame drawn by the offscreen renderer after it; and a new
// game's first screen, the tutorial sheet over its dimmer. Drawn frames count the process's
// allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "app/menu_button_control.h"
#include "core/player_save_data.h"
#include "core/save_data.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/game.h"
#include "scenes/registry.h"
#include "support/alloc_counter.h"

namespace {

const eng::DateTime kStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);

PlayerSaveData EightCatsFourAway() {
    PlayerSaveData save;
    save.pCatGoldTime = kStart;  // no golden cat: it would only sit there
    save.pTotalQuests = 60;
    save.pPlayerScenes = {0};
    for (int id = 0; id < 8; ++id) {
        auto cat = std::make_shared<PlayerCat>(id, 0, id, "Cat", false, id == 1, id == 1, id == 2,
                                               id == 2, 7, 1, 3, 4);
        save.pPlayerAllCats.push_back(cat);
        if (id < 4) {
            save.pPlayerActiveCats.Add(id, cat);
        } else {
            save.pPlayerBusyCats.push_back(id);
            // Long quests, so that every timer counts all through the run.
            save.pPlayerQuests.Add(id, BuscasVar(100000, 20, 1, 0, kStart));
        }
    }
    return save;
}

// The scene started from that save and run until it has settled: the cats drawn, the quest
// rows built and the panel open.
struct Game {
    eng::HeadlessBackend backend;
    // A new game has no save file: it opens with the tutorial.
    explicit Game(bool newGame = false) : backend(Options()) {
        RegisterScenes();
        if (!eng::Scenes::IsRegistered(kGameScene)) RegisterGameScene();
        if (newGame) {
            eng::Scenes::Load(kGameScene);
            for (int i = 0; i < 65; ++i) backend.NewFrame();
            return;
        }
        SaveData::SavePData(EightCatsFourAway());
        eng::Scenes::Load(kGameScene);
        for (int i = 0; i < 5; ++i) backend.NewFrame();
        if (MenuButtonControl::Instance) MenuButtonControl::Instance->QuestMenu();
        for (int i = 0; i < 60; ++i) backend.NewFrame();
    }
    static eng::HeadlessOptions Options() {
        eng::HeadlessOptions o;
        o.clockStart = kStart;
        return o;
    }
};

// One logic frame, kept out of line so that an instruction count can name it (see MeasuredFrame).
[[gnu::noinline]] void MeasuredFrameLogic(Game& game) {
    game.backend.NewFrame();
}

void FramesOfLogic(benchmark::State& state, Game& game) {
    int64_t before = bench::Allocations();
    for (auto _ : state) MeasuredFrameLogic(game);
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - before) / double(std::max<int64_t>(state.iterations(), 1));
}

void BM_GameFrameLogic(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game;
    FramesOfLogic(state, game);
}
BENCHMARK(BM_GameFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_TutorialFrameLogic(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game(true);
    FramesOfLogic(state, game);
}
BENCHMARK(BM_TutorialFrameLogic)->Unit(benchmark::kMicrosecond);

// One measured frame, kept out of line so that an instruction count can name it:
// valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' (bench/frame_instructions.sh).
[[gnu::noinline]] void MeasuredFrame(Game& game, eng::Renderer& renderer) {
    game.backend.NewFrame();
    renderer.DrawEngine(game.backend.engine());
}

// 600 frames: ten seconds of game time, so each quest timer changes its text ten times.
constexpr int kDrawnFrames = 600;

void FramesWithDrawing(benchmark::State& state, Game& game) {
    auto renderer = eng::MakeOffscreenRenderer(720, 1280);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Pictures and texts loaded up front, as the screen's first frames do; and past the time a
    // text not drawn is kept (300 frames), so that the text cache drops old timer values as fast
    // as it makes new ones, where a player is after the screen's first seconds.
    for (int i = 0; i < 420; ++i) {
        game.backend.NewFrame();
        renderer->DrawEngine(game.backend.engine());
    }
    int64_t total = 0, worst = 0;
    for (auto _ : state) {
        int64_t before = bench::Allocations();
        MeasuredFrame(game, *renderer);
        int64_t made = bench::Allocations() - before;
        total += made;
        worst = std::max(worst, made);
    }
    state.counters["allocs_per_frame"] =
        double(total) / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocs_worst_frame"] = double(worst);
}

void BM_GameFrameWithDrawing(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game;
    FramesWithDrawing(state, game);
}
BENCHMARK(BM_GameFrameWithDrawing)->Iterations(kDrawnFrames)->Unit(benchmark::kMicrosecond);

void BM_TutorialFrameWithDrawing(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game(true);
    FramesWithDrawing(state, game);
}
BENCHMARK(BM_TutorialFrameWithDrawing)->Iterations(kDrawnFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
