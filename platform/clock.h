#pragma once
// Time. Two clocks: the frame clock (Time: the frame's deltaTime and the game time the frame loop
// adds up, which timed sequences wait on), and the device clock (Clock: the local date and time of
// the device, which the game reads for quest timers and the golden cat). Tests and the headless
// driver give their services a VirtualClock, which they advance with the frames and can jump.
#include <cstdint>
#include <memory>

#include "platform/datetime.h"

namespace eng {

class Time {
  public:
    // Seconds of the current frame (the dt given to Engine::Frame).
    static float deltaTime();
    // Game time in seconds at the start of the current frame: the sum of every frame's dt.
    static double time();
    static int64_t frameCount();
};

class Clock {
  public:
    virtual ~Clock() = default;
    // The device's local date and time, kind Local.
    virtual DateTime Now() const = 0;

    // The device clock of the running engine's services (services.h).
    static Clock& Device();
};

class SystemClock : public Clock {
  public:
    DateTime Now() const override;
};

class VirtualClock : public Clock {
  public:
    explicit VirtualClock(DateTime start) : now_{start.ticks, DateTimeKind::Local} {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = {t.ticks, DateTimeKind::Local}; }
    void Advance(TimeSpan by) { now_.ticks += by.ticks; }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

  private:
    DateTime now_;
};

}  // namespace eng
