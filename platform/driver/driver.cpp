#include "platform/driver/driver.h"

#include <cmath>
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

bool Driver::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// --- time ----------------------------------------------------------------------------------------

void Driver::Frames(int64_t n) {
    for (int64_t i = 0; i < n; ++i) backend_.NewFrame();
}

void Driver::Seconds(double seconds) {
    Frames(std::llround(seconds * HeadlessBackend::kFramesPerSecond));
}

bool Driver::AdvanceClock(double seconds) {
    TimeSpan by = TimeSpan::FromSeconds(seconds);
    int64_t to = backend_.Now().ticks + by.ticks;
    if (!std::isfinite(seconds) || to < 0 || to > DateTime::kMaxTicks)
        return Fail("the clock would leave the calendar");
    backend_.AdvanceClock(by);
    return true;
}

bool Driver::SetClock(std::string_view isoLocalTime) {
    auto t = DateTime::ParseIso(isoLocalTime);
    if (!t) return Fail("expected +SECONDS or a local time YYYY-MM-DDTHH:MM[:SS]");
    backend_.SetClock(*t);
    return true;
}

// --- input ---------------------------------------------------------------------------------------

std::optional<Vec2> Driver::TouchPoint(std::string_view path) {
    Object* o = Find(path);
    if (!o) return std::nullopt;
    Vec2 c = o->ScreenRect().Center();
    if (!Rect{{0, 0}, {kCanvasWidth, kCanvasHeight}}.Contains(c)) {
        Fail(o->Path() + " is off the screen at " + FormatNumber(c.x) + " " + FormatNumber(c.y));
        return std::nullopt;
    }
    return c;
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
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchBegin, finger, p));
    backend_.NewFrame();
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchEnd, finger, p));
    backend_.NewFrame();
    return true;
}

bool Driver::Press(std::string_view path) {
    if (heldFinger_ >= 0) return Fail("a touch is already held; release it first");
    auto at = TouchPoint(path);
    if (!at) return false;
    heldFinger_ = 0;
    heldAt_ = *at;
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchBegin, heldFinger_, *at));
    backend_.NewFrame();
    return true;
}

bool Driver::Release() {
    if (heldFinger_ < 0) return Fail("no touch is held");
    backend_.ProcessEvent(HeadlessEvent::Touch(K::TouchEnd, heldFinger_, heldAt_));
    heldFinger_ = -1;
    backend_.NewFrame();
    return true;
}

bool Driver::Click(std::string_view path) {
    auto at = TouchPoint(path);
    if (!at) return false;
    backend_.ProcessEvent(HeadlessEvent::Mouse(K::MouseMove, *at));
    backend_.ProcessEvent(HeadlessEvent::Mouse(K::MouseDown, *at));
    backend_.NewFrame();
    backend_.ProcessEvent(HeadlessEvent::Mouse(K::MouseUp, *at));
    backend_.NewFrame();
    return true;
}

bool Driver::PressKey(Key key) {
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
    backend_.engine().Pause(true);
}
void Driver::Resume() {
    backend_.engine().Pause(false);
}
void Driver::Quit() {
    backend_.engine().Quit();
    quit_ = true;
}

// --- reading -------------------------------------------------------------------------------------

Object* Driver::Find(std::string_view text) {
    auto path = ParseObjectPath(text, error_);
    if (!path) return nullptr;
    return ResolvePath(*path, false, error_);
}

std::optional<std::vector<Object*>> Driver::FindAll(std::string_view text) {
    auto path = ParseObjectPath(text, error_);
    if (!path) return std::nullopt;
    return ResolveAll(*path, false);
}

std::optional<std::string> Driver::Text(std::string_view path) {
    Object* o = Find(path);
    if (!o) return std::nullopt;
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
