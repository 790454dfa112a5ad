// From launch to the first frame with the room drawn: the game program started the way the
// headless driver starts it (a fresh data folder, so a new game with its tutorial), timed from
// the fork until it has drawn its first frame; and the same start inside this process, without
// the program's own start (loading, linking) and without the frame's pixels leaving the process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/assets.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/game.h"
#include "scenes/registry.h"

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

// One run of the program; the milliseconds until its first frame was drawn, or < 0.
//
// The screenshot goes into a folder that cannot exist: the frame is drawn as for any screenshot,
// the file cannot be written, and the error line the driver prints at once is the sign that the
// frame is there. So no PNG encoding is timed, and any build of the program can be timed alike.
double LaunchOnce(const std::string& program, const std::string& dataDir,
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
    const char script[] = "frames 1\nscreenshot /nonexistent-gatolar-folder/first.png\nquit\n";
    bool sent = write(toChild[1], script, sizeof script - 1) == ssize_t(sizeof script - 1);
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

void BM_LaunchToFirstFrame(benchmark::State& state) {
    std::string program = GameProgram();
    if (program.empty() || !std::filesystem::exists(program)) {
        state.SkipWithError("no game program (set GATOLAR_BENCH_GAME)");
        return;
    }
    auto dir =
        std::filesystem::temp_directory_path() / ("gatolar_launch_" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        double ms = LaunchOnce(program, dir.string());
        if (ms < 0) {
            state.SkipWithError("the program drew no frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same inside this process: the scene loaded from nothing, its first frame, and that frame
// drawn by a new renderer with empty caches.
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

// Launch to the first frame of the main scene itself (--scene Game: the room, the top bar and the
// tutorial over them), the frame whose pictures cost most to load.
void BM_LaunchToRoom(benchmark::State& state) {
    std::string program = GameProgram();
    if (program.empty() || !std::filesystem::exists(program)) {
        state.SkipWithError("no game program (set GATOLAR_BENCH_GAME)");
        return;
    }
    auto dir = std::filesystem::temp_directory_path() /
               ("gatolar_launch_room_" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        double ms = LaunchOnce(program, dir.string(), "Game");
        if (ms < 0) {
            state.SkipWithError("the program drew no frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToRoom)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The first frame of the main scene in this process, its pictures decoded in the frame's thread
// alone (0) or on the decode workers beside it (1): the scene built, one frame run, drawn by a
// new renderer with empty caches.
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
