#pragma once
// What a device's backend does alike with its events, whatever the device: fingers by the
// device's own identifiers become small finger ids (the lowest free one for a new finger), the
// mouse's press, move and release go to the engine's input, pausing stands the engine still and
// forgets the fingers (those lifted while away never report their end), and the on-screen keyboard
// is wanted while an editable text is focused.
#include <cstdint>
#include <map>

#include "platform/geometry.h"

namespace eng {

class Engine;

class DeviceEvents {
  public:
    enum class Phase { Begin, Move, End };
    // A finger by the device's identifier, at a point of the reference canvas. Moves and ends
    // of a finger never seen to begin are dropped.
    void Touch(Phase phase, int64_t deviceFinger, Vec2 at);
    // The primary mouse button (Begin, End) and the mouse's moves.
    void Mouse(Phase phase, Vec2 at);
    // False when it was so already.
    bool SetPaused(Engine& engine, bool paused);
    bool paused() const { return paused_; }
    // Whether the keyboard is wanted now, when that differs from the last call's answer (at
    // first: not wanted).
    bool KeyboardChanged(bool& wanted);

  private:
    int FingerIndex(int64_t deviceFinger, bool assign);

    std::map<int64_t, int> fingers_;
    bool paused_ = false;
    bool keyboard_ = false;
};

}  // namespace eng
