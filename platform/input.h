#pragma once
// Input as the game reads it, one frame at a time, and the way backends and the driver feed it.
//
// Feeding: the Inject* calls queue events; Engine::Frame applies the queue at its start, in order.
// An event that would end something begun in the same frame (a touch that ends, a mouse button or
// key that is released) waits for the next frame, so every press is seen as begun in one frame and
// ended in a later one, as a finger's would be. Positions are in reference pixels, origin at the
// bottom-left (geometry.h).
//
// Reading (during a frame): touches with their phase, the primary mouse button, keys, typed text.
//
// Pointer events: each touch and the mouse are pointers. A press goes to the topmost object under
// the pointer that takes input (a raycast target: an enabled Graphic with raycastTarget set, on
// an active object, inside every clipping RectMask above it), in drawing order, so a panel drawn
// over a button takes the press. From that object up, the nearest component that handles a kind
// of event gets it (Component::PointerEvents). A click is a press and release over the same
// handler without a drag in between; moving more than kDragThreshold starts a drag, which goes to
// the nearest drag handler and cancels the click unless the two are the same.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace eng {

class Object;
class Component;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Left, Right, Up, Down, Enter, Backspace, Escape };

struct PointerEvent {
    int pointerId = 0;  // a touch's fingerId, or kMousePointer
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                // movement since the last event of this pointer
    Object* target = nullptr;  // the raycast target under the press
};

inline constexpr int kMousePointer = -1;
inline constexpr float kDragThreshold = 10.0f;

class Input {
  public:
    // --- reading ------------------------------------------------------------------------------
    static int TouchCount();
    static Touch GetTouch(int index);
    // The primary mouse button went down / is down / went up in this frame.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 MousePosition();
    // The first touch began or the primary mouse button went down in this frame: what closes a
    // message pop-up. A touch held from before does not count.
    static bool PressBegan();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // Text typed in this frame (UTF-8).
    static const std::string& TypedText();

    // --- feeding ------------------------------------------------------------------------------
    static void InjectTouchBegin(int fingerId, Vec2 position);
    static void InjectTouchMove(int fingerId, Vec2 position);
    static void InjectTouchEnd(int fingerId, Vec2 position);
    static void InjectMouseMove(Vec2 position);
    static void InjectMouseDown(Vec2 position);
    static void InjectMouseUp(Vec2 position);
    static void InjectKeyDown(Key key);
    static void InjectKeyUp(Key key);
    static void InjectText(std::string_view utf8);
    // Drops queued events and held state (touches, buttons, keys): a fresh device.
    static void Reset();

    // --- hit-testing --------------------------------------------------------------------------
    // The topmost raycast target under the point, or nullptr.
    static Object* RaycastTarget(Vec2 position);
    // Every raycast target under the point, topmost first.
    static std::vector<Object*> RaycastAll(Vec2 position);
    // The editable text that receives typed text, if any.
    static Component* FocusedField();
};

}  // namespace eng
