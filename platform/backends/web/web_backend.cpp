/*
 * Browser events and frames reach the engine here. Free functions registered with Emscripten
 * translate each event and hand it to the one WebBackend behind g_backend, which drops pointer and
 * key input while paused and otherwise feeds it on, with pointer places turned into reference
 * points. The constructor sets up the page and the services, then the renderer, the music and the
 * engine, and lastly the callbacks and the start hook. RunWebGame must set g_backend before the
 * main loop starts, because Frame and the handlers use it unchecked.
 */
#include "platform/backends/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/backends/web/web_glue.h"
#include "platform/backends/web/web_music.h"
#include "platform/backends/web/web_renderer.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/locale_names.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/services.h"

namespace eng {
namespace {

// Stays null until the WebBackend constructor has returned, so Current() still gives nullptr while
// options_.start runs.
WebBackend* g_backend = nullptr;

// Names match exactly and by case; an unlisted one returns false and leaves key as it was.
// "GoBack" and "Escape" give the same key.
bool KeyOf(const std::string& name, Key& key) {
    static const std::pair<const char*, Key> kKeys[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down}, {"Enter", Key::Enter},      {"Backspace", Key::Backspace},
        {"Escape", Key::Escape},  {"GoBack", Key::Escape}};
    for (const auto& [n, k] : kKeys) {
        if (name == n) {
            key = k;
            return true;
        }
    }
    return false;
}

std::string BrowserLanguage() {
    char code[64] = {};
    gatolar_web_language(code, sizeof code);
    return LanguageNameForCode(code);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    // A cancelled touch falls through to End as well, so a finger the browser takes away does not
    // stay pressed.
    WebBackend::Pointer phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? WebBackend::Pointer::Begin
                                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebBackend::Pointer::Move
                                                                     : WebBackend::Pointer::End;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not change: with two down and one moving, only the
        // moving one is passed on.
        if (t.isChanged) g_backend->ProcessTouch(phase, t.identifier, t.clientX, t.clientY);
    }
    // Refused, so the browser neither scrolls nor zooms the page nor makes mouse events up.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    // The button says nothing about a move, so only presses and releases are limited to button 0,
    // the left one.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    WebBackend::Pointer phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebBackend::Pointer::Begin
                                : type == EMSCRIPTEN_EVENT_MOUSEUP ? WebBackend::Pointer::End
                                                                   : WebBackend::Pointer::Move;
    g_backend->ProcessMouse(phase, e->clientX, e->clientY);
    return EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    // A held key therefore gives the engine one key down, not a stream of them.
    if (e->repeat) return EM_FALSE;
    Key key;
    if (!KeyOf(e->key, key)) return EM_FALSE;
    // While the hidden field has the keyboard, it deletes for itself and reports the change.
    if (key == Key::Backspace && gatolar_web_text_input_active()) return EM_FALSE;
    g_backend->ProcessKey(type == EMSCRIPTEN_EVENT_KEYDOWN, e->key);
    // EM_TRUE stops the browser's own action, such as scrolling on an arrow key; Backspace and
    // Enter keep theirs.
    return key != Key::Backspace && key != Key::Enter ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    g_backend->ProcessVisibility(e->hidden);
    return EM_FALSE;
}

// The browser's database keeps the data folder only once it is told to, after each change.
class BrowserStorage : public Storage {
  public:
    using Storage::Storage;
    void Commit() override { gatolar_web_commit(); }
};

void Frame(void*) {
    g_backend->NewFrame();
}

}  // namespace

WebBackend::WebBackend(WebGameOptions options) : options_(std::move(options)) {
    gatolar_web_init();
    auto services = std::make_shared<Services>();
    services->storage = std::make_shared<BrowserStorage>(options_.dataDir);
    if (!services->storage->folder().empty()) Files::MakeDirs(services->storage->folder());
    services->systemLanguage = BrowserLanguage();
    // A seed other than 0 is used as it is. Otherwise milliseconds become microseconds (1234.5
    // gives 1234500) and are mixed with the wall clock's seconds.
    services->random.Seed(options_.seed ? options_.seed
                                        : uint64_t(emscripten_get_now() * 1000) ^
                                              uint64_t(std::time(nullptr)));

    renderer_ = std::make_unique<WebRenderer>();
    music_ = std::make_shared<WebMusicPlayer>();
    // The engine and music_ share one player, so ProcessVisibility can pause what the engine
    // plays.
    services->music = music_;
    // The move leaves services empty, so its fields have to be filled in before this line.
    engine_ = std::make_unique<Engine>(std::move(services));
    engine_->SetScreenHook([this](Engine& e) { renderer_->DrawEngine(e); });

    const char* canvas = "#canvas";
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still belong to a press that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);

    if (options_.start) options_.start();
    // Taken after start, so the time spent loading the first scene is not counted in the first
    // frame.
    lastMs_ = emscripten_get_now();
}

WebBackend::~WebBackend() {
    // The engine's screen hook draws through renderer_, so the engine goes while the renderer
    // still exists.
    engine_.reset();
}

void WebBackend::NewFrame() {
    double now = emscripten_get_now();
    double dt = (now - lastMs_) / 1000.0;
    // Updated before the pause check, so frames skipped while paused do not add up into one long
    // step later.
    lastMs_ = now;
    if (events_.paused()) return;
    // Done before the engine's frame, so that drawing and pointer conversion follow a canvas that
    // has just changed size.
    renderer_->FitCanvas();
    SyncTextInput();
    // A long stall (a tab in the background that still ran a frame) counts as one slow frame.
    engine_->Frame(static_cast<float>(std::clamp(dt, 0.0, 0.1)));
    // Reports the time this call took, not the gap between frames.
    gatolar_web_frame_time(emscripten_get_now() - now);
}

WebBackend* WebBackend::Current() {
    return g_backend;
}

// The fit works in canvas pixels and the page in CSS pixels, so the result is divided by the pixel
// ratio: at ratio 2, canvas pixel 300 is CSS 150.
Vec2 WebBackend::ToPage(Vec2 reference) const {
    double k = gatolar_web_pixel_ratio();
    Vec2 px = renderer_->Fit().ToPixels(reference);
    return {static_cast<float>(px.x / k), static_cast<float>(px.y / k)};
}

// The inverse of ToPage: the ratio has to be applied first, because the fit expects canvas pixels
// (CSS 150 at ratio 2 goes in as 300).
Vec2 WebBackend::ToReference(double cssX, double cssY) const {
    double k = gatolar_web_pixel_ratio();
    return renderer_->Fit().ToReference(
        Vec2{static_cast<float>(cssX * k), static_cast<float>(cssY * k)});
}

void WebBackend::ProcessTouch(Pointer phase, long identifier, double x, double y) {
    if (!events_.paused()) events_.Touch(phase, identifier, ToReference(x, y));
}

void WebBackend::ProcessMouse(Pointer phase, double x, double y) {
    if (!events_.paused()) events_.Mouse(phase, ToReference(x, y));
}

void WebBackend::ProcessKey(bool down, const std::string& name) {
    Key key;
    if (events_.paused() || !KeyOf(name, key)) return;
    if (down)
        Input::InjectKeyDown(key);
    else
        Input::InjectKeyUp(key);
}

void WebBackend::ProcessVisibility(bool hidden) {
    // When SetPaused returns false, the music and the frame time are left alone.
    if (!events_.SetPaused(*engine_, hidden)) return;
    music_->SetPaused(hidden);
    // Browsers hold back frames of a hidden page, so without this the first frame after it returns
    // would count the time away.
    lastMs_ = emscripten_get_now();
}

void WebBackend::SyncTextInput() {
    bool want = false;
    // The page is told only when KeyboardChanged reports a change, not on each frame.
    if (events_.KeyboardChanged(want)) gatolar_web_text_input(want);
}

void RunWebGame(WebGameOptions options) {
    // It lives as long as the page: main() returns before the first frame.
    g_backend = new WebBackend(std::move(options));
    // A rate of 0 leaves the timing to the browser, and false makes the call return instead of
    // simulating an endless loop.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}

}  // namespace eng

// What the page's hidden text field reports.
extern "C" {
EMSCRIPTEN_KEEPALIVE void gatolar_web_text(const char* utf8) {
    eng::Input::InjectText(utf8);
}
EMSCRIPTEN_KEEPALIVE void gatolar_web_backspace() {
    // OnKey ignores Backspace while the field is active, so the deletion arrives here, as a full
    // press that leaves no key held.
    eng::Input::InjectKeyDown(eng::Key::Backspace);
    eng::Input::InjectKeyUp(eng::Key::Backspace);
}
}
