/*
 * Carries out script actions and queries against the headless backend. Input actions first resolve
 * a path or point to a place on the canvas, then send events and run frames so the engine can
 * react before the next command. A failure leaves its reason in error_, which RunLine prints, and
 * comes back as false or an empty optional. The finger held by Press is shared state: it lasts
 * until Release and decides which finger Tap and Drag use.
 */
#include "platform/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/path.h"
#include "platform/driver/tree.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace eng {

using K = HeadlessEvent::Kind;

Driver::Driver(HeadlessBackend& backend) : backend_(backend) {}
Driver::~Driver() = default;

// Returns false so that a bool method can record the reason and leave in one statement; methods
// returning an optional call it and then return nullopt.
bool Driver::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// --- time ----------------------------------------------------------------------------------------

bool Driver::Frames(int64_t n) {
    // Checked before the loop, so a refused count runs no frame at all. Zero is accepted and does
    // nothing.
    if (n < 0 || n > kMaxScriptFrames)
        return Fail("expected from 0 to " + std::to_string(kMaxScriptFrames) +
                    " frames (a year of game time), got " + std::to_string(n));
    for (int64_t i = 0; i < n; ++i) backend_.NewFrame();
    return true;
}

bool Driver::Seconds(double seconds) {
    auto frames = FramesForSeconds(seconds);
    if (!frames)
        return Fail("expected from 0 seconds to a year of game time, got " + FormatNumber(seconds));
    return Frames(*frames);
}

bool Driver::AdvanceClock(double seconds) {
    // In seconds first: the ticks of a far jump do not fit 64 bits, and the sum must not wrap.
    const double now = static_cast<double>(backend_.Now().ticks) / TimeSpan::kTicksPerSecond;
    const double last = static_cast<double>(DateTime::kMaxTicks) / TimeSpan::kTicksPerSecond;
    // NaN needs the isfinite test, since both comparisons would be false for it.
    if (!std::isfinite(seconds) || now + seconds < 0 || now + seconds > last)
        return Fail("the clock would leave the calendar");
    TimeSpan by = TimeSpan::FromSeconds(seconds);
    int64_t to = backend_.Now().ticks + by.ticks;
    // Repeated in whole ticks because doubles are too coarse at the end of the calendar: kMaxTicks
    // rounds up, making last 315537897600 seconds, one tick too far. From 9999-12-31 23:59:59,
    // adding 1 second passes the test above and is refused here.
    if (to < 0 || to > DateTime::kMaxTicks) return Fail("the clock would leave the calendar");
    backend_.AdvanceClock(by);
    return true;
}

bool Driver::SetClock(std::string_view isoLocalTime) {
    auto t = DateTime::ParseIso(isoLocalTime);
    if (!t) return Fail("expected +SECONDS or a local time YYYY-MM-DDTHH:MM[:SS]");
    SetClock(*t);
    return true;
}

void Driver::SetClock(DateTime localTime) {
    backend_.SetClock(localTime);
}

// --- input ---------------------------------------------------------------------------------------

std::optional<Vec2> Driver::TouchPoint(std::string_view path) {
    Object* o = Find(path);
    if (!o) return std::nullopt;
    Vec2 c = o->ScreenRect().Center();
    // The centre decides: an object partly on the canvas is still refused when its centre lies
    // outside.
    if (!Rect{{0, 0}, {kCanvasWidth, kCanvasHeight}}.Contains(c)) {
        Fail(o->Path() + " is off the screen at " + FormatNumber(c.x) + " " + FormatNumber(c.y));
        return std::nullopt;
    }
    return c;
}

std::optional<Vec2> Driver::TouchPoint(const TouchTarget& target) {
    // A non-empty path wins; the point counts only when the path is empty, which is how DragAt
    // passes its coordinates.
    if (!target.path.empty()) return TouchPoint(target.path);
    if (!Rect{{0, 0}, {kCanvasWidth, kCanvasHeight}}.Contains(target.point)) {
        Fail(FormatNumber(target.point.x) + " " + FormatNumber(target.point.y) +
             " is off the screen");
        return std::nullopt;
    }
    return target.point;
}

bool Driver::Tap(std::string_view path) {
    auto at = TouchPoint(path);
    return at && TapAt(*at);
}

bool Driver::TapAt(Vec2 p) {
    if (!Rect{{0, 0}, {kCanvasWidth, kCanvasHeight}}.Contains(p))
        return Fail(FormatNumber(p.x) + " " + FormatNumber(p.y) + " is off the screen");
    // A second finger while one is held, so the held touch stays as it is.
    int finger = heldFinger_ == 0 ? 1 : 0;
    // Begin and end get a frame each, so one frame runs with the finger down and another after it
    // lifts. A tap therefore advances the game by two frames.
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchBegin, finger, p));
    backend_.NewFrame();
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchEnd, finger, p));
    backend_.NewFrame();
    return true;
}

bool Driver::Drag(std::string_view fromPath, std::string_view toPath, double seconds) {
    auto frames = FramesForSeconds(seconds);
    if (!frames) return Fail("expected from 0 seconds to a year of game time");
    // At least one move frame, so a drag of 0 seconds still reaches its target instead of failing
    // the range check in the shared overload.
    return Drag(TouchTarget{std::string(fromPath), {}}, TouchTarget{std::string(toPath), {}},
                std::max<int64_t>(*frames, 1));
}

bool Driver::DragAt(Vec2 from, Vec2 to, double seconds) {
    auto frames = FramesForSeconds(seconds);
    if (!frames) return Fail("expected from 0 seconds to a year of game time");
    return Drag(TouchTarget{"", from}, TouchTarget{"", to}, std::max<int64_t>(*frames, 1));
}

bool Driver::Drag(const TouchTarget& fromTarget, const TouchTarget& toTarget, int64_t moveFrames) {
    // Both ends are found before the finger goes down, so a wrong one moves nothing.
    auto from = TouchPoint(fromTarget);
    if (!from) return false;
    // The end point is fixed here: if the target object moves during the drag, the finger still
    // goes to where it was at the start.
    auto to = TouchPoint(toTarget);
    if (!to) return false;
    if (moveFrames < 1 || moveFrames > kMaxScriptFrames)
        return Fail("expected from 1 to " + std::to_string(kMaxScriptFrames) + " frames");
    // A second finger while one is held, so the held touch stays as it is.
    const int finger = heldFinger_ == 0 ? 1 : 0;
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchBegin, finger, *from));
    backend_.NewFrame();
    for (int64_t i = 1; i <= moveFrames; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / moveFrames);
        // With 4 move frames from x 100 to x 200 the finger visits 125, 150, 175 and 200. The last
        // step uses the target itself, so rounding cannot leave it beside the point.
        const Vec2 at = i == moveFrames ? *to : *from + (*to - *from) * t;
        backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchMove, finger, at));
        backend_.NewFrame();
    }
    // At rest before lifting, as a finger that puts something in place: no glide after.
    for (int i = 0; i < HeadlessBackend::kFramesPerSecond / 10; ++i) backend_.NewFrame();
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchEnd, finger, *to));
    backend_.NewFrame();
    return true;
}

bool Driver::Press(std::string_view path) {
    if (heldFinger_ >= 0) return Fail("a touch is already held; release it first");
    auto at = TouchPoint(path);
    if (!at) return false;
    // Set only once the path has given a point, so a failed press leaves nothing held.
    heldFinger_ = 0;
    heldAt_ = *at;
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchBegin, heldFinger_, *at));
    backend_.NewFrame();
    return true;
}

bool Driver::Release() {
    if (heldFinger_ < 0) return Fail("no touch is held");
    // Lifts where the press went down, even if the object has since moved or gone, so no path has
    // to be found again.
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchEnd, heldFinger_, heldAt_));
    heldFinger_ = -1;
    backend_.NewFrame();
    return true;
}

bool Driver::Click(std::string_view path) {
    auto at = TouchPoint(path);
    if (!at) return false;
    // The move comes first so that the pointer is already at the point when the button goes down;
    // both belong to the same frame.
    backend_.ProcessEvent(HeadlessEvent::Mouse(K::MouseMove, *at));
    backend_.ProcessEvent(HeadlessEvent::Mouse(K::MouseDown, *at));
    backend_.NewFrame();
    backend_.ProcessEvent(HeadlessEvent::Mouse(K::MouseUp, *at));
    backend_.NewFrame();
    return true;
}

bool Driver::PressKey(Key key) {
    // Down and up are in separate frames, so the key is held for one frame.
    backend_.ProcessEvent(HeadlessEvent::KeyEvent(K::KeyDown, key));
    backend_.NewFrame();
    backend_.ProcessEvent(HeadlessEvent::KeyEvent(K::KeyUp, key));
    backend_.NewFrame();
    return true;
}

bool Driver::Type(std::string_view text) {
    if (!Input::FocusedField()) return Fail("no editable text has the focus");
    backend_.ProcessEvent(HeadlessEvent::Typed(std::string(text)));
    backend_.NewFrame();
    return true;
}

// --- lifecycle -----------------------------------------------------------------------------------

void Driver::Pause() {
    // Goes straight to the engine and runs no frame, unlike the input commands.
    backend_.engine().Pause(true);
}
void Driver::Resume() {
    backend_.engine().Pause(false);
}
void Driver::Quit() {
    backend_.engine().Quit();
    // RunScript tests this before reading each line, so the rest of the script is not run.
    quit_ = true;
}

// --- reading -------------------------------------------------------------------------------------

Object* Driver::Find(std::string_view text) {
    // The parser and the resolver write their reason into error_ themselves, so callers just pass
    // the null on without calling Fail.
    auto path = ParseObjectPath(text, error_);
    if (!path) return nullptr;
    return ResolvePath(*path, false, error_);
}

std::optional<std::vector<Object*>> Driver::FindAll(std::string_view text) {
    auto path = ParseObjectPath(text, error_);
    if (!path) return std::nullopt;
    // Only an unreadable path is an error here. ResolveAll gets no error slot, and Count reports
    // the size of what it returns.
    return ResolveAll(*path, false);
}

std::optional<std::string> Driver::Text(std::string_view path) {
    Object* o = Find(path);
    if (!o) return std::nullopt;
    // The object's own text comes first, then that of a Text component found through its children.
    // The type is written eng::Text because plain Text names this method here.
    if (const std::string* own = TextOf(*o)) return *own;
    if (auto* text = o->GetComponentInChildren<eng::Text>()) return text->text;
    Fail(o->Path() + " shows no text");
    return std::nullopt;
}

std::optional<int> Driver::Count(std::string_view path) {
    auto all = FindAll(path);
    if (!all) return std::nullopt;
    return static_cast<int>(all->size());
}

std::optional<bool> Driver::Active(std::string_view text) {
    auto path = ParseObjectPath(text, error_);
    if (!path) return std::nullopt;
    // The answer false is a successful result; only an empty optional makes the command fail.
    if (ResolvePath(*path, false, error_)) return true;
    // Not among the active ones: an inactive object by that path reads false; when there is
    // none at all, the message says so without the word "active", which would mislead.
    if (Object* o = ResolvePath(*path, true, error_)) return o->ActiveInHierarchy();
    return std::nullopt;
}

std::optional<std::vector<std::string>> Driver::Tree(std::string_view path) {
    std::vector<std::string> lines;
    if (path.empty()) {
        std::vector<Object*> roots;
        // With no path, each root the engine reports starts its own tree at depth 0, in the order
        // given.
        backend_.engine().Roots(roots);
        for (Object* root : roots) AppendTree(*root, 0, lines);
        return lines;
    }
    Object* o = Find(path);
    if (!o) return std::nullopt;
    AppendTree(*o, 0, lines);
    return lines;
}

std::string Driver::SceneName() const {
    return Scenes::ActiveName();
}

std::vector<LogLine> Driver::TakeLog() {
    return log_.TakeNew();
}

}  // namespace eng
