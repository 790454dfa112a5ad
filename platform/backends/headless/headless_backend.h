#pragma once
// The headless backend: the engine with no window, a virtual device clock and a fixed frame time,
// for tests, the automation driver, benchmarks and soak runs.
//
// Time. Every frame is 1/60 s of game time, and the device clock moves on by the same amount
// after each frame, so 60 frames make one second of both; the clock jumps only when told to
// (SetClock, AdvanceClock). The first frame after a jump reads exactly the time it was set to.
//
// The four verbs: Init (the constructor), Shutdown (the destructor), NewFrame, ProcessEvent.
// Input goes through the engine's real input queue and hit-testing.
//
// What it lacks, against a device: drawing (only through a registered screenshot handler), sound
// (the silent music player), a real advertising network (the scripted SDK), a window and its
// resizes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/ads_sdk.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/services.h"

namespace eng {

struct HeadlessOptions {
    // The data folder (save file, preferences). Empty: a fresh temporary folder, removed again
    // at shutdown (if none can be made, the game runs with no data folder and saves nothing).
    std::string dataDir;
    // The device clock's start; nothing: the system clock's now.
    std::optional<DateTime> clockStart;
    uint64_t seed = 1;
    // The system language as an English name.
    std::string language = "English";
};

// One input event as a device reports it.
struct HeadlessEvent {
    enum class Kind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        Text
    };
    Kind kind = Kind::TouchBegin;
    int fingerId = 0;
    Vec2 position;
    Key key = Key::Left;
    std::string text;

    static HeadlessEvent Touch(Kind kind, int fingerId, Vec2 position) {
        HeadlessEvent e;
        e.kind = kind;
        e.fingerId = fingerId;
        e.position = position;
        return e;
    }
    static HeadlessEvent Mouse(Kind kind, Vec2 position) { return Touch(kind, 0, position); }
    static HeadlessEvent KeyEvent(Kind kind, Key key) {
        HeadlessEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static HeadlessEvent Typed(std::string text) {
        HeadlessEvent e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
};

class HeadlessBackend {
  public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.0f / kFramesPerSecond;

    explicit HeadlessBackend(HeadlessOptions options = {});
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // One frame of the game, then the device clock moves on by one frame.
    void NewFrame();
    // Queues the event for the next frame, as a device's event pump would.
    void ProcessEvent(const HeadlessEvent& event);

    Engine& engine() { return *engine_; }
    // What the engine runs on: a test may swap a service (the remote configuration) before the
    // scene that reads it loads.
    Services& services() { return *services_; }
    ScriptedAdsSdk& ads() { return *ads_; }
    const std::string& dataDir() const { return dataDir_; }

    DateTime Now() const { return clock_->Now(); }
    void SetClock(DateTime localTime);
    void AdvanceClock(TimeSpan by);
    // Frames run since this backend started.
    int64_t framesRun() const { return framesRun_; }

  private:
    void UpdateClock();

    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<ScriptedAdsSdk> ads_;
    std::shared_ptr<Services> services_;
    std::unique_ptr<Engine> engine_;
    // The clock reads clockBase_ plus the frames run since it was last set, counted in whole
    // frames so that 60 of them make exactly one second, with no drift from adding 1/60 s.
    DateTime clockBase_;
    int64_t framesSinceClockSet_ = 0;
    int64_t framesRun_ = 0;
};

}  // namespace eng
