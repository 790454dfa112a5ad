#pragma once
// The desktop and mobile backend: an SDL2 window, its events as the engine's input and
// lifecycle, the renderer, the music player, the data folder and the system language.
//
// The four verbs: Init (the constructor), Shutdown (the destructor), NewFrame, ProcessEvent. A
// frame is one call that never blocks for long, so a browser-style host can call it from its
// frame callback; RunSdlGame is the plain loop around it.
//
// Events: the left mouse button is the engine's mouse; fingers are touches (small finger ids, the
// lowest free one for a new finger) and SDL's mouse events made up from touches are dropped; the
// arrow keys, Enter, Backspace and Escape (and the phone's back button) are keys; typed text goes
// to the focused editable text, with the on-screen keyboard shown while one is focused. The
// application's background and foreground events (mobile) and minimise and restore (desktop)
// pause and resume the engine and the music; closing the window quits.
//
// What it lacks: nothing a phone needs of drawing, input or sound; no gamepad, no mouse wheel.
// This header names SDL's types without including SDL.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device_events.h"
#include "platform/engine.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class SdlRenderer;
class SdlMusicPlayer;

struct SdlGameOptions {
    std::string title = "Gatolar";
    // The window's size in screen points; portrait, as on a phone.
    int windowWidth = 450;
    int windowHeight = 800;
    // The data folder; empty: SDL's preference folder for the game.
    std::string dataDir;
    // The system language as an English name; empty: the device's preferred language.
    std::string language;
    // The random seed; 0: a fresh one each run.
    uint64_t seed = 0;
    // Called once the engine exists: registers the scenes and loads the first one.
    std::function<void()> start;
    // Stops after this many frames (smoke runs); 0: until the player quits.
    int64_t maxFrames = 0;
};

class SdlBackend {
  public:
    explicit SdlBackend(SdlGameOptions options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The window and the renderer are up; if not, why.
    bool ok() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }
    // One frame: pending events, the game's frame (unless paused), drawing. False once the game
    // has ended (quit, or maxFrames).
    bool NewFrame();
    void ProcessEvent(const SDL_Event& event);

    Engine& engine() { return *engine_; }
    bool paused() const { return events_.paused(); }
    SDL_Window* window() const { return window_; }
    // Whether frames are drawn by software into the window's surface (no accelerated renderer).
    bool software() const { return software_; }

  private:
    Vec2 ToReference(float windowX, float windowY) const;
    Vec2 FingerToReference(float x, float y) const;
    void SetPaused(bool paused);
    void SyncTextInput();

    SdlGameOptions options_;
    std::string error_;
    bool startedVideo_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::shared_ptr<SdlMusicPlayer> music_;
    std::unique_ptr<Engine> engine_;
    DeviceEvents events_;
    uint64_t lastCounter_ = 0;
    int64_t frames_ = 0;
    bool quitting_ = false;
    bool software_ = false;
};

// Opens the window and plays until the player quits. Returns the process's exit code: 0, or 2
// with one line on standard error when there is no display to open a window on.
int RunSdlGame(const SdlGameOptions& options);

}  // namespace eng
