// Input state: the queue fed by backends and the driver, and what the game reads in a frame.
#include "platform/input.h"

#include "platform/engine_state.h"

namespace eng {
namespace {

InputState& In() {
    return detail::S().input;
}

int KeyIndex(Key k) {
    return static_cast<int>(k);
}

// Fields a kind does not use keep their defaults, and BeginFrame reads only those that belong to
// the kind.
void Queue(InputState::Kind kind, int id = 0, Vec2 pos = {}, Key key = Key::Left,
           std::string text = {}) {
    InputState::Queued q;
    q.kind = kind;
    q.id = id;
    q.pos = pos;
    q.key = key;
    q.text = std::move(text);
    In().queue.push_back(std::move(q));
}

}  // namespace

// Works in three steps: clear what lasted one frame, apply queued events up to the first that must
// wait, then work out each touch's movement. A begin and an end queued together show as Began in
// this frame and Ended in the next, and the touch is gone in the one after.
void InputState::BeginFrame() {
    // An ended touch stays readable for one whole frame. It has to go before the queue is applied,
    // so that a new touch with the same finger id is not taken for the old one.
    std::erase_if(touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.previous = t.touch.position;
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        t.beganThisFrame = false;
    }
    mouseDown = mouseUp = false;
    mousePrev = mousePos;
    // Only the down and up marks are cleared; keyHeld lasts until a KeyUp is applied.
    for (int k = 0; k < kKeys; ++k) keyDown[k] = keyUp[k] = false;
    typed.clear();
    edits.clear();

    auto find = [&](int id) -> TouchState* {
        for (auto& t : touches)
            if (t.touch.fingerId == id) return &t;
        return nullptr;
    };
    // Counts the events applied. A waiting event leaves the loop before the count goes up, so it
    // stays first in the queue with everything behind it, other fingers and keys included, and the
    // order is kept.
    size_t used = 0;
    for (; used < queue.size(); ++used) {
        const Queued& q = queue[used];
        bool wait = false;
        switch (q.kind) {
            case Kind::TouchBegin:
                if (TouchState* old = find(q.id)) {
                    // The same finger again after it ended in this frame: next frame.
                    if (old->touch.phase == TouchPhase::Ended) wait = true;
                } else {
                    TouchState t;
                    t.touch.fingerId = q.id;
                    t.touch.position = t.previous = q.pos;
                    t.touch.phase = TouchPhase::Began;
                    t.beganThisFrame = true;
                    touches.push_back(t);
                }
                break;
            case Kind::TouchMove:
                // A move for a finger that is not down is used up without effect.
                if (TouchState* t = find(q.id)) t->touch.position = q.pos;
                break;
            case Kind::TouchEnd:
                if (TouchState* t = find(q.id)) {
                    if (t->beganThisFrame) {
                        wait = true;
                    } else {
                        t->touch.position = q.pos;
                        t->touch.phase = TouchPhase::Ended;
                    }
                }
                break;
            case Kind::MouseMove:
                mousePos = q.pos;
                break;
            case Kind::MouseDown:
                // Down, up, down, up queued at once take four frames, one change in each. A second
                // down while the button is held is used up and does nothing.
                if (mouseUp) {
                    wait = true;
                } else if (!mouseHeld) {
                    mouseHeld = mouseDown = true;
                    mousePos = q.pos;
                }
                break;
            case Kind::MouseUp:
                if (mouseDown) {
                    wait = true;
                } else if (mouseHeld) {
                    mouseHeld = false;
                    mouseUp = true;
                    mousePos = q.pos;
                }
                break;
            case Kind::KeyDown:
                if (keyUp[KeyIndex(q.key)]) {
                    wait = true;
                } else if (!keyHeld[KeyIndex(q.key)]) {
                    keyHeld[KeyIndex(q.key)] = keyDown[KeyIndex(q.key)] = true;
                    // Keeps these two keys in order among the typed text, which the typed string
                    // alone cannot show: "ab", Backspace, "c" leaves "abc" in typed but three
                    // entries in edits. Repeated downs of a held key add no entry.
                    if (q.key == Key::Backspace || q.key == Key::Enter) edits.push_back(q);
                }
                break;
            case Kind::KeyUp:
                if (keyDown[KeyIndex(q.key)]) {
                    wait = true;
                } else if (keyHeld[KeyIndex(q.key)]) {
                    keyHeld[KeyIndex(q.key)] = false;
                    keyUp[KeyIndex(q.key)] = true;
                }
                break;
            case Kind::Text:
                typed += q.text;
                edits.push_back(q);
                break;
        }
        if (wait) break;
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
    for (auto& t : touches) {
        // Covers all the moves of the frame: from x 0 to 10 and then 25 gives a delta of 25. Only
        // Stationary turns into Moved, so a touch that began or ended in this frame keeps that
        // phase even if it moved.
        t.touch.deltaPosition = t.touch.position - t.previous;
        if (t.touch.phase == TouchPhase::Stationary && !(t.touch.position == t.previous))
            t.touch.phase = TouchPhase::Moved;
    }
}

int Input::TouchCount() {
    return static_cast<int>(In().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = In().touches;
    // The default Touch returned here has the phase Began, so a caller must check TouchCount
    // before trusting the phase, as PressBegan does.
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return {};
    return t[static_cast<size_t>(index)].touch;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && In().mouseDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && In().mouseHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && In().mouseUp;
}
Vec2 Input::MousePosition() {
    return In().mousePos;
}
bool Input::PressBegan() {
    return (TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began) || GetMouseButtonDown(0);
}
bool Input::GetKeyDown(Key key) {
    return In().keyDown[KeyIndex(key)];
}
bool Input::GetKey(Key key) {
    return In().keyHeld[KeyIndex(key)];
}
bool Input::GetKeyUp(Key key) {
    return In().keyUp[KeyIndex(key)];
}
const std::string& Input::TypedText() {
    // Refers to the live buffer, which the next BeginFrame clears; copy the text to keep it
    // longer.
    return In().typed;
}

void Input::InjectTouchBegin(int id, Vec2 p) {
    Queue(InputState::Kind::TouchBegin, id, p);
}
void Input::InjectTouchMove(int id, Vec2 p) {
    Queue(InputState::Kind::TouchMove, id, p);
}
void Input::InjectTouchEnd(int id, Vec2 p) {
    Queue(InputState::Kind::TouchEnd, id, p);
}
void Input::InjectMouseMove(Vec2 p) {
    Queue(InputState::Kind::MouseMove, 0, p);
}
void Input::InjectMouseDown(Vec2 p) {
    Queue(InputState::Kind::MouseDown, 0, p);
}
void Input::InjectMouseUp(Vec2 p) {
    Queue(InputState::Kind::MouseUp, 0, p);
}
void Input::InjectKeyDown(Key key) {
    Queue(InputState::Kind::KeyDown, 0, {}, key);
}
void Input::InjectKeyUp(Key key) {
    Queue(InputState::Kind::KeyUp, 0, {}, key);
}
void Input::InjectText(std::string_view utf8) {
    // Key::Left only fills the parameter; the key of a Text event is not read when it is applied.
    Queue(InputState::Kind::Text, 0, {}, Key::Left, std::string(utf8));
}

void Input::Reset() {
    auto& s = detail::S();
    s.input = InputState{};
    // The pointers are kept beside the InputState, not in it, so the assignment above does not
    // clear them.
    s.pointers.clear();
}

}  // namespace eng
