/*
 * Turns device events into calls on the engine's input, keeping just enough state to give fingers
 * stable ids and to report pause and keyboard changes once. A finger holds its id in fingers_ from
 * Begin until End or a pause.
 */
#include "platform/device_events.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"

namespace eng {

int DeviceEvents::FingerIndex(int64_t deviceFinger, bool assign) {
    auto it = fingers_.find(deviceFinger);
    if (it != fingers_.end()) return it->second;
    if (!assign) return -1;
    // With ids 0 and 1 in use, lifting finger 0 frees 0 for the next finger, while the other keeps
    // 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[deviceFinger] = id;
    return id;
}

void DeviceEvents::Touch(Phase phase, int64_t deviceFinger, Vec2 at) {
    switch (phase) {
        case Phase::Begin:
            Input::InjectTouchBegin(FingerIndex(deviceFinger, true), at);
            break;
        case Phase::Move:
            if (int id = FingerIndex(deviceFinger, false); id >= 0) Input::InjectTouchMove(id, at);
            break;
        case Phase::End:
            if (int id = FingerIndex(deviceFinger, false); id >= 0) {
                Input::InjectTouchEnd(id, at);
                fingers_.erase(deviceFinger);
            }
            break;
    }
}

void DeviceEvents::Mouse(Phase phase, Vec2 at) {
    switch (phase) {
        case Phase::Begin:
            Input::InjectMouseDown(at);
            break;
        case Phase::Move:
            Input::InjectMouseMove(at);
            break;
        case Phase::End:
            Input::InjectMouseUp(at);
            break;
    }
}

bool DeviceEvents::SetPaused(Engine& engine, bool paused) {
    if (paused == paused_) return false;
    paused_ = paused;
    engine.Pause(paused);
    if (paused) {
        Input::Reset();
        // An End that arrives after this finds no id and is dropped by Touch.
        fingers_.clear();
    }
    return true;
}

bool DeviceEvents::KeyboardChanged(bool& wanted) {
    bool want = Input::FocusedField() != nullptr;
    // Without a change, wanted is left untouched, so callers must look at the result first.
    if (want == keyboard_) return false;
    keyboard_ = want;
    wanted = want;
    return true;
}

}  // namespace eng
