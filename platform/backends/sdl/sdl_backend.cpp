/*
 * Hosts the engine in an SDL window. The constructor brings up video, services, window, renderer,
 * music and engine in that order; a failure on the way leaves window_ null, which ok() reports,
 * and the reason in error_. Each NewFrame drains SDL's queue through ProcessEvent, which feeds
 * input and pause state, and then steps the engine by the measured time. Drawing is done by the
 * screen hook that the constructor gives the engine.
 */
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/audio.h"
#include "platform/backends/sdl/sdl_music.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/locale_names.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/services.h"

namespace eng {
namespace {

std::string PrefFolder() {
    char* path = SDL_GetPrefPath("Gatolar", "Gatolar");
    if (!path) {
        Log::Error(std::string("No data folder from the system; nothing will be saved: ") +
                   SDL_GetError());
        return "";
    }
    // The string is copied before SDL's buffer is freed.
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "English";
    // SDL ends the list with an entry whose language is null, so this test also covers an empty
    // list.
    if (locales && locales[0].language) name = LanguageNameForCode(locales[0].language);
    SDL_free(locales);
    return name;
}

// Writes `key` only when it returns true; ProcessEvent passes an uninitialised one and must not
// read it after false.
bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlBackend::SdlBackend(SdlGameOptions options) : options_(std::move(options)) {
    // SDL reads this hint as each texture is created, so it is set before there is a renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without this Android handles the back button itself, and SDLK_AC_BACK would not reach KeyOf.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    // Probing for a display that is not there makes the system libraries print lines of their
    // own; the one line of RunSdlGame says it better.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        error_ = "DISPLAY is not set";
        return;
    }
#endif
    // Video that was already running belongs to someone else: startedVideo_ stays false and the
    // destructor leaves it up.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = SDL_GetError();
            return;
        }
        startedVideo_ = true;
    }
    // SDL falls back on drivers that draw nowhere; unless asked for by name (the tests do),
    // that is no window a player could see.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error_ = "only the " + driver + " video driver is there";
        return;
    }

    auto services = std::make_shared<Services>();
    services->storage =
        std::make_shared<Storage>(options_.dataDir.empty() ? PrefFolder() : options_.dataDir);
    if (!services->storage->folder().empty()) Files::MakeDirs(services->storage->folder());
    services->systemLanguage = options_.language.empty() ? PreferredLanguage() : options_.language;
    // The XOR binds tighter than the conditional, so a given seed is used as it is and only 0
    // mixes the counter with the clock.
    services->random.Seed(
        options_.seed ? options_.seed : SDL_GetPerformanceCounter() ^ uint64_t(std::time(nullptr)));

    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.windowWidth, options_.windowHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    SDL_Renderer* r =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error_ = SDL_GetError();
        // ok() looks at window_ alone, so a window without a renderer has to go for the failure to
        // show.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(r, true);

    music_ = std::make_shared<SdlMusicPlayer>();
    services->music = music_;
    engine_ = std::make_unique<Engine>(std::move(services));
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // The hook holds `this` and uses renderer_ and window_, so both must outlive the engine.
    engine_->SetScreenHook([this](Engine& e) {
        // SDL's software renderer draws into the window's surface, which a resized window
        // replaces: ours draws into the same one, frame by frame.
        if (software_) renderer_->DrawPicturesInto(SDL_GetWindowSurface(window_));
        renderer_->DrawEngine(e);
        renderer_->Present();
    });
    // SDL starts with text input on; the keyboard shows only while a field is focused.
    SDL_StopTextInput();
    if (options_.start) options_.start();
    // Taken after start(), so the time spent loading the first scene is not counted in the first
    // frame.
    lastCounter_ = SDL_GetPerformanceCounter();
}

// Also runs after a constructor that stopped halfway, hence the null checks. The engine goes first
// because its hook draws with the renderer, and the renderer goes before the window it draws on.
SdlBackend::~SdlBackend() {
    if (engine_ && !engine_->IsQuitting()) engine_->Quit();
    engine_.reset();
    music_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::NewFrame() {
    if (!ok()) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) ProcessEvent(e);
    // The game can end itself through the engine as well as by a window event, so both flags are
    // checked before another frame runs.
    if (quitting_ || engine_->IsQuitting()) return false;

    uint64_t now = SDL_GetPerformanceCounter();
    double dt = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // lastCounter_ has already moved on, so paused time does not pile up. With a null event the
    // wait leaves what arrives in the queue for the next call's poll, and true keeps the caller's
    // loop going.
    if (events_.paused()) {
        // In the background the game stands still; wait for the event that brings it back.
        SDL_WaitEventTimeout(nullptr, 100);
        return true;
    }
    SyncTextInput();
    // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
    engine_->Frame(static_cast<float>(dt > 0.1 ? 0.1 : dt));
    ++frames_;
    // Paused calls return earlier and are not counted. With maxFrames 3, the third frame still
    // runs and then the call returns false.
    if (options_.maxFrames > 0 && frames_ >= options_.maxFrames) {
        engine_->Quit();
        quitting_ = true;
        return false;
    }
    // Without vsync, keep to about 60 frames a second.
    double spent =
        double(SDL_GetPerformanceCounter() - now) / double(SDL_GetPerformanceFrequency());
    SDL_RendererInfo info{};
    // A frame that took 5 ms leaves 11.67 of its 16.67 ms, and the cast cuts that to a delay of
    // 11.
    if (SDL_GetRendererInfo(renderer_->sdl(), &info) == 0 &&
        !(info.flags & SDL_RENDERER_PRESENTVSYNC) && spent < 1.0 / 60)
        SDL_Delay(static_cast<uint32_t>((1.0 / 60 - spent) * 1000));
    return true;
}

// Mouse positions come in window points, while Fit() works in the renderer's pixels, which are
// more on a high-density display. With a window 450 wide and a renderer 900 wide, x = 100 becomes
// 200 before the fit is undone. The fallback to 1 avoids dividing by zero.
Vec2 SdlBackend::ToReference(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float kx = float(renderer_->Width()) / float(ww > 0 ? ww : 1);
    float ky = float(renderer_->Height()) / float(wh > 0 ? wh : 1);
    return renderer_->Fit().ToReference(Vec2{windowX * kx, windowY * ky});
}

// SDL gives finger positions as fractions of the window, so 0.5 across a 900-pixel renderer is
// 450; no window size is needed.
Vec2 SdlBackend::FingerToReference(float x, float y) const {
    return renderer_->Fit().ToReference(Vec2{x * renderer_->Width(), y * renderer_->Height()});
}

void SdlBackend::SetPaused(bool paused) {
    // When this returns false, the music and the clock are left as they are.
    if (!events_.SetPaused(*engine_, paused)) return;
    music_->SetPaused(paused);
    // Restarting the clock keeps the time spent away out of the next frame's step.
    lastCounter_ = SDL_GetPerformanceCounter();
}

void SdlBackend::SyncTextInput() {
    bool want = false;
    // SDL is called only when a change is reported, not in every frame.
    if (!events_.KeyboardChanged(want)) return;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Public, so a host can pass events in itself; without a window there may be no engine, hence the
// check.
void SdlBackend::ProcessEvent(const SDL_Event& e) {
    if (!ok()) return;
    using Phase = DeviceEvents::Phase;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Several quit events can arrive in a row; the engine is told once.
            if (!quitting_) engine_->Quit();
            quitting_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
            // A resize needs nothing here: every frame fits the canvas to the window anew.
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                events_.Mouse(Phase::Move, ToReference(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are skipped, since the finger cases
            // below already report them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            events_.Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Begin : Phase::End,
                          ToReference(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            events_.Touch(e.type == SDL_FINGERDOWN     ? Phase::Begin
                          : e.type == SDL_FINGERMOTION ? Phase::Move
                                                       : Phase::End,
                          e.tfinger.fingerId, FingerToReference(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            // Auto-repeat is dropped, so a held key gives one key down until its key up.
            if (e.key.repeat || !KeyOf(e.key.keysym.sym, key)) break;
            if (e.type == SDL_KEYDOWN)
                Input::InjectKeyDown(key);
            else
                Input::InjectKeyUp(key);
            break;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

int RunSdlGame(const SdlGameOptions& options) {
    SdlBackend backend(options);
    if (!backend.ok()) {
        std::fprintf(stderr,
                     "gatolar: no display to open the game window on (%s); run it under a "
                     "virtual display (xvfb-run scripts/play) or play headless: gatolar "
                     "--headless --script FILE\n",
                     backend.error().c_str());
        return 2;
    }
    // The body is empty because NewFrame polls, steps and waits by itself.
    while (backend.NewFrame()) {
    }
    return 0;
}

}  // namespace eng
