// One frame of game logic (no drawing) in a scene the size of the main one: 2,000 screen objects,
// 200 of them with a component that does a little work every frame, the rest plain pictures and
// texts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets.h"

// Counts heap allocations, so the report shows that a steady frame allocates nothing. The
// replacement pairs malloc with free on purpose; the compiler cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Polls a request flag and keeps a counter text up to date, as the screens do.
class Poller : public eng::ComponentOf<Poller> {
  public:
    static inline bool request = false;
    eng::Ref<eng::Text> label;
    int shown = -1;
    int ticks = 0;
    void OnFrame() override {
        ++ticks;
        if (request) shown = -1;
        int value = ticks / 60;
        if (value != shown) {
            shown = value;
            if (eng::Text* t = label.Get()) t->text = std::to_string(value);
        }
    }
    void VisitRefs(eng::RefVisitor& v) override { v(label); }
};

void BuildScene() {
    int made = 0, pollers = 0;
    eng::Object* canvas = eng::Object::Create("Canvas");
    canvas->layout.Stretch();
    ++made;
    for (int p = 0; made < 2000; ++p) {
        eng::Object* panel = eng::Object::Create("Panel" + std::to_string(p), canvas);
        panel->AddComponent<eng::Image>();
        ++made;
        for (int r = 0; r < 9 && made < 2000; ++r) {
            eng::Object* row = eng::Object::Create("Row" + std::to_string(r), panel);
            row->AddComponent<eng::Image>();
            ++made;
            for (int i = 0; i < 10 && made < 2000; ++i) {
                eng::Object* item = eng::Object::Create("Item" + std::to_string(i), row);
                auto* text = item->AddComponent<eng::Text>();
                ++made;
                if (pollers < 200 && i < 2) {
                    item->AddComponent<Poller>()->label = text;
                    ++pollers;
                }
            }
        }
    }
    if (pollers != 200 || made != 2000) std::abort();
}

// Kept out of line so that an instruction count can name it (bench/frame_instructions.sh).
[[gnu::noinline]] void MeasuredFrame(eng::Engine& engine) {
    engine.Frame(1.0f / 60);
}

void BM_FrameLogic(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::Engine engine;
    BuildScene();
    engine.Frame(1.0f / 60);  // starts
    long before = g_allocations.load();
    for (auto _ : state) MeasuredFrame(engine);
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["objects"] = 2000;
    state.counters["frame_components"] = 200;
}
BENCHMARK(BM_FrameLogic)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
