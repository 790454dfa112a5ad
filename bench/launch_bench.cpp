// From launch to the first frames a player sees: the game program started the way the headless
// driver starts it (a fresh data folder, so a new game with its tutorial), timed from the fork
// until it has drawn its first frame (the splash) and until it has drawn the first frame of
// "Game"; and the start-up inside this process, without the program's own start (loading,
// linking) and without the frames' pixels leaving the process.
//
// The waits a player sits through (the splash's three seconds, the loading bar's animation,
// LoadGame() and its second) are game time: the headless clock runs them as fast as the frames
// go, so BM_LaunchToGame reports them as the counter wait_s (frames / 60) beside the time the
// frames and the drawing cost. BM_StartupScenes splits our own code's share among the three
// scenes: each one's build, its first activation and first frame, and its first drawing (which
// decodes its pictures); the frames in between, which only wait, are idle_ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/game.h"
#include "scenes/registry.h"
#include "scenes/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string GameProgram() {
    const char* env = std::getenv("GATOLAR_BENCH_GAME");
    if (env && *env) return env;
#ifdef GATOLAR_GAME_PROGRAM
    return GATOLAR_GAME_PROGRAM;
#else
    return "";
#endif
}

// One run of the program (starting `scene` when given, as --scene does); the milliseconds until
// it had run `frames` frames and drawn the last, or < 0.
//
// The screenshot goes into a folder that cannot exist: the frame is drawn as for any screenshot,
// the file cannot be written, and the error line the driver prints at once is the sign that the
// frame is there. So no PNG encoding is timed, and any build of the program can be timed alike.
double LaunchOnce(const std::string& program, const std::string& dataDir, int64_t frames,
                  const char* scene = nullptr) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return -1;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return -1;
    }
    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, 2);
        close(toChild[1]);
        close(fromChild[0]);
        const char* args[] = {program.c_str(),
                              "--headless",
                              "--seed",
                              "1",
                              "--clock",
                              "2026-05-01T09:30",
                              "--data-dir",
                              dataDir.c_str(),
                              scene ? "--scene" : nullptr,
                              scene,
                              nullptr};
        execv(program.c_str(), const_cast<char* const*>(args));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    const std::string script = "frames " + std::to_string(frames) +
                               "\nscreenshot /nonexistent-gatolar-folder/first.png\nquit\n";
    bool sent = write(toChild[1], script.data(), script.size()) == ssize_t(script.size());
    close(toChild[1]);
    double ms = -1;
    char c;
    while (sent && read(fromChild[0], &c, 1) == 1) {
        if (c == '\n') {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    close(fromChild[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return pid > 0 ? ms : -1;
}

// The program launched again and again on a fresh data folder, timed until `frames` had run.
void TimeLaunches(benchmark::State& state, int64_t frames, const char* scene = nullptr) {
    std::string program = GameProgram();
    if (program.empty() || !std::filesystem::exists(program)) {
        state.SkipWithError("no game program (set GATOLAR_BENCH_GAME)");
        return;
    }
    auto dir =
        std::filesystem::temp_directory_path() / ("gatolar_launch_" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        double ms = LaunchOnce(program, dir.string(), frames, scene);
        if (ms < 0) {
            state.SkipWithError("the program drew no frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    std::filesystem::remove_all(dir);
}

// --- the start-up in this process, frame by frame ---------------------------------------------

enum Phase { kSplash, kIntro, kGame, kIdle, kPhases };

struct Startup {
    double ms[kPhases] = {};
    double gameBuildMs = 0;  // of ms[kGame]: its builder alone
    int64_t frames = 0;      // until the first frame of "Game" had run
};

double Since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

Phase PhaseOf(const std::string& scene) {
    if (scene == kSplashScene) return kSplash;
    if (scene == kIntroScene) return kIntro;
    return kGame;
}

// The build of "Game" happens at the end of the loading screen's first frame, held in the
// background; this wrapper of its builder tells it apart from the rest of that frame.
double buildingGameMs = 0;

void RegisterTimedScenes() {
    RegisterScenes();
    eng::Scenes::Register(kGameScene, [](eng::Scene& scene) {
        Clock::time_point t = Clock::now();
        BuildGameScene(scene);
        buildingGameMs += Since(t);
    });
}

// The game started as the program starts it, up to and including the first frame of "Game":
// every frame timed and put down to the scene whose build, activation or first frame it holds,
// and the first frame of each scene drawn by one renderer, so that each picture is decoded once,
// by the scene that shows it first.
std::optional<Startup> RunStartup() {
    eng::Assets::ClearCache();
    eng::HeadlessOptions o;
    o.clockStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);
    o.seed = 1;
    eng::HeadlessBackend backend(o);
    auto renderer = eng::MakeOffscreenRenderer(720, 1280);
    if (!renderer) return std::nullopt;
    Startup run;
    Clock::time_point t = Clock::now();
    eng::Scenes::Load(StartScene());
    run.ms[kSplash] += Since(t);
    std::string shown;  // the scene whose first frame has run
    for (int64_t frame = 0; frame < 60 * 60; ++frame) {
        const std::string before = eng::Scenes::ActiveName();
        buildingGameMs = 0;
        t = Clock::now();
        backend.NewFrame();
        const double ms = Since(t) - buildingGameMs;
        run.ms[kGame] += buildingGameMs;
        run.gameBuildMs += buildingGameMs;
        const std::string after = eng::Scenes::ActiveName();
        ++run.frames;
        if (before != shown) {
            run.ms[PhaseOf(before)] += ms;
            t = Clock::now();
            renderer->DrawEngine(backend.engine());
            benchmark::DoNotOptimize(renderer->PixelAt(360, 640));
            run.ms[PhaseOf(before)] += Since(t);
            shown = before;
            if (before == kGameScene) return run;
        } else if (after != before) {
            run.ms[PhaseOf(after)] += ms;
        } else {
            run.ms[kIdle] += ms;
        }
    }
    return std::nullopt;
}

// How many frames the program runs before the first frame of "Game", found once.
int64_t FramesToGame() {
    static const int64_t frames = [] {
        eng::Log::SetEcho(false);
        RegisterTimedScenes();
        std::optional<Startup> run = RunStartup();
        return run ? run->frames : int64_t{-1};
    }();
    return frames;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    TimeLaunches(state, 1);
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Up to the first frame of "Game" drawn: the program's start, every frame of the splash and the
// loading screen (not drawn: the headless driver draws only what a screenshot asks for) and the
// main scene's first frame drawn.
void BM_LaunchToGame(benchmark::State& state) {
    const int64_t frames = FramesToGame();
    if (frames < 0) {
        state.SkipWithError("the start-up never reached Game");
        return;
    }
    TimeLaunches(state, frames);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["wait_s"] = static_cast<double>(frames) / eng::HeadlessBackend::kFramesPerSecond;
}
BENCHMARK(BM_LaunchToGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Our own code's share of the start-up (the time reported), by scene; see RunStartup.
void BM_StartupScenes(benchmark::State& state) {
    eng::Log::SetEcho(false);
    RegisterTimedScenes();
    double sum[kPhases] = {};
    double gameBuild = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        std::optional<Startup> run = RunStartup();
        if (!run) {
            state.SkipWithError("the start-up never reached Game (or no offscreen renderer)");
            return;
        }
        for (int p = 0; p < kPhases; ++p) sum[p] += run->ms[p];
        gameBuild += run->gameBuildMs;
        frames = run->frames;
        state.SetIterationTime((run->ms[kSplash] + run->ms[kIntro] + run->ms[kGame]) / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["splash_ms"] = sum[kSplash] / n;
    state.counters["intro_ms"] = sum[kIntro] / n;
    state.counters["game_ms"] = sum[kGame] / n;
    state.counters["game_build_ms"] = gameBuild / n;
    state.counters["idle_ms"] = sum[kIdle] / n;
    state.counters["wait_s"] = static_cast<double>(frames) / eng::HeadlessBackend::kFramesPerSecond;
}
BENCHMARK(BM_StartupScenes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The main scene alone (as `--scene Game` starts it) inside this process: loaded from nothing,
// its first frame, and that frame drawn by a new renderer with empty caches.
void BM_StartupInProcess(benchmark::State& state) {
    eng::Log::SetEcho(false);
    RegisterScenes();
    for (auto _ : state) {
        eng::Assets::ClearCache();
        eng::HeadlessOptions o;
        o.clockStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);
        eng::HeadlessBackend backend(o);
        eng::Scenes::Load(kGameScene);
        backend.NewFrame();
        auto renderer = eng::MakeOffscreenRenderer(720, 1280);
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
            break;
        }
        renderer->DrawEngine(backend.engine());
        benchmark::DoNotOptimize(renderer->PixelAt(360, 640));
    }
}
BENCHMARK(BM_StartupInProcess)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// --- the main scene's first frame and its pictures --------------------------------------------

// Launch to the first frame of the main scene started directly (--scene Game: the room, the top
// bar and the tutorial over them), the frame whose pictures cost most to load.
void BM_LaunchToRoom(benchmark::State& state) {
    TimeLaunches(state, 1, kGameScene);
}
BENCHMARK(BM_LaunchToRoom)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// BM_StartupInProcess with the pictures decoded in the frame's thread alone (0) or on the
// decode workers beside it (1).
void BM_RoomFrameDecoding(benchmark::State& state) {
    eng::Log::SetEcho(false);
    RegisterScenes();
    eng::SdlRendererOptions options;
    options.decodeOnWorkers = state.range(0) == 1;
    for (auto _ : state) {
        eng::Assets::ClearCache();
        eng::HeadlessOptions o;
        o.clockStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);
        eng::HeadlessBackend backend(o);
        eng::Scenes::Load(kGameScene);
        backend.NewFrame();
        auto renderer = eng::MakeOffscreenRenderer(720, 1280, options);
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
            break;
        }
        renderer->DrawEngine(backend.engine());
        benchmark::DoNotOptimize(renderer->PixelAt(360, 640));
    }
}
BENCHMARK(BM_RoomFrameDecoding)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
