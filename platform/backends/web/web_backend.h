#pragma once
// The browser backend: the page's canvas, its touch, mouse and key events as the engine's input,
// its hidden and visible events as pause and resume, the music, and the data folder on the
// browser's persisted file system.
//
// The four verbs: Init (the constructor), Shutdown (the destructor), NewFrame (handed to the
// browser's frame callback, emscripten_set_main_loop with the browser's own timing; it never
// blocks), ProcessEvent (the page's event callbacks, each feeding the engine's input queue).
//
// Events: fingers are touches (small finger ids, the lowest free one for a new finger) and the
// mouse events a browser makes up from them are refused; the left mouse button is the engine's
// mouse; the arrow keys, Enter, Backspace and Escape are keys. While an editable text is focused
// a hidden text field of the page is too, which brings up a phone's keyboard; what is typed into
// it is the engine's typed text.
//
// The data folder is /data, read back from the browser's database before main() runs (the page's
// pre-run step); every file written there is committed to the database again.
//
// What it lacks: quitting (a page is closed, not quit; the save is written as it goes hidden),
// the mouse wheel, gamepads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device_events.h"
#include "platform/engine.h"

namespace eng {

class WebRenderer;
class WebMusicPlayer;

struct WebGameOptions {
    std::string dataDir = "/data";
    // The random seed; 0: a fresh one each run.
    uint64_t seed = 0;
    // Called once the engine exists: registers the scenes and loads the first one.
    std::function<void()> start;
};

class WebBackend {
  public:
    explicit WebBackend(WebGameOptions options);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // One frame: the game's frame (unless paused) and its drawing.
    void NewFrame();

    using Pointer = DeviceEvents::Phase;
    // A finger by the browser's identifier; x and y in the page's CSS pixels.
    void ProcessTouch(Pointer phase, long identifier, double x, double y);
    void ProcessMouse(Pointer phase, double x, double y);
    void ProcessKey(bool down, const std::string& key);
    void ProcessVisibility(bool hidden);

    Engine& engine() { return *engine_; }
    // The page's backend, once RunWebGame has made it.
    static WebBackend* Current();
    // A reference point to the page's CSS pixels, and back.
    Vec2 ToPage(Vec2 reference) const;
    Vec2 ToReference(double cssX, double cssY) const;

  private:
    void SyncTextInput();

    WebGameOptions options_;
    std::unique_ptr<WebRenderer> renderer_;
    std::shared_ptr<WebMusicPlayer> music_;
    std::unique_ptr<Engine> engine_;
    DeviceEvents events_;
    double lastMs_ = 0;
};

// Starts the game in the page and hands its frames to the browser; returns at once (the page
// keeps running the frames).
void RunWebGame(WebGameOptions options);

}  // namespace eng
