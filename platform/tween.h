#pragma once
// Tweens: move or scale an object to a target over a time. The game has one easing, ease-out
// quadratic (fast start, gentle stop), unless a tween asks for linear. A tween takes its start
// value when it is made and first moves in the next frame's tween step, so a tween of t seconds
// ends exactly t seconds of frames later; it then sets the target value and calls its completion.
// A tween whose object is destroyed ends silently, without its completion.
#include <cstdint>
#include <functional>

#include "platform/geometry.h"

namespace eng {

class Object;

enum class Ease { OutQuad, Linear };

float Evaluate(Ease ease, float t);

class Tween {
  public:
    Tween() = default;
    // Called once when the tween reaches its target. Runs on the main thread in the tween step.
    Tween& OnComplete(std::function<void()> fn);
    Tween& SetEase(Ease ease);
    // Ends the tween where it is, without its completion.
    void Kill();
    bool IsActive() const;

    // World (screen) position of the object's pivot, one axis or both.
    static Tween MoveX(Object& object, float worldX, float seconds);
    static Tween MoveY(Object& object, float worldY, float seconds);
    static Tween Move(Object& object, Vec2 world, float seconds);
    static Tween MoveAnchored(Object& object, Vec2 anchored, float seconds);
    static Tween MoveAnchoredX(Object& object, float x, float seconds);
    static Tween MoveAnchoredY(Object& object, float y, float seconds);
    static Tween Scale(Object& object, Vec2 scale, float seconds);
    // Ends every tween of the object, without completions.
    static void KillAll(Object& object);
    static int ActiveCount();

  private:
    friend struct TweenFactory;
    explicit Tween(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

}  // namespace eng
