#include "platform/device_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;
using Phase = DeviceEvents::Phase;

std::vector<int> FingerIds() {
    std::vector<int> ids;
    for (int i = 0; i < Input::TouchCount(); ++i) ids.push_back(Input::GetTouch(i).fingerId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(DeviceEvents, FingersGetTheLowestFreeIdAndUnknownOnesAreDropped) {
    Engine engine;
    DeviceEvents events;
    // The device's identifiers are large and arbitrary; the game sees 0, 1, ...
    events.Touch(Phase::Begin, 9000, {10, 10});
    events.Touch(Phase::Begin, -7, {20, 20});
    engine.Frame(kDt);
    EXPECT_EQ(FingerIds(), (std::vector<int>{0, 1}));
    events.Touch(Phase::End, 9000, {10, 10});
    // A finger that never began moves and lifts for nothing.
    events.Touch(Phase::Move, 55, {30, 30});
    events.Touch(Phase::End, 55, {30, 30});
    engine.Frame(kDt);
    engine.Frame(kDt);
    EXPECT_EQ(FingerIds(), (std::vector<int>{1}));
    // The freed id goes to the next new finger.
    events.Touch(Phase::Begin, 123, {40, 40});
    engine.Frame(kDt);
    EXPECT_EQ(FingerIds(), (std::vector<int>{0, 1}));
    Input::Reset();
}

TEST(DeviceEvents, PausingStandsTheEngineStillAndForgetsTheFingers) {
    Engine engine;
    DeviceEvents events;
    events.Touch(Phase::Begin, 5, {10, 10});
    engine.Frame(kDt);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(events.SetPaused(engine, true));
    EXPECT_FALSE(events.SetPaused(engine, true));
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_TRUE(events.paused());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(events.SetPaused(engine, false));
    EXPECT_FALSE(engine.IsPaused());
    // The finger held before the pause is gone: its end is not an end of finger 0.
    events.Touch(Phase::End, 5, {10, 10});
    events.Touch(Phase::Begin, 6, {10, 10});
    engine.Frame(kDt);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::Reset();
}

}  // namespace
