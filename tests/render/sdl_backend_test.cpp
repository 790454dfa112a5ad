// The desktop backend under SDL's dummy video driver: SDL's events become the engine's input and
// lifecycle.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/locale_names.h"
#include "platform/panel.h"
#include "platform/widgets.h"
#include "test_temp.h"

using namespace eng;

namespace {

// Steps a small scene through the backend and checks what reaches it. The fixture's start callback
// builds a button, a text field and a Watcher; tests pass SDL events to ProcessEvent, run
// NewFrame, and then read the Watcher's counters or the engine's own state. Button clicks reach
// the same Watcher through the button's listener. The language-code test needs no backend, and the
// last test compares the window's pixels with those of the offscreen renderer.
struct Watcher : ComponentOf<Watcher> {
    int clicks = 0;
    int touchesBegun = 0;
    int lefts = 0;
    std::vector<bool> pauses;
    void OnFrame() override {
        // The count is tested first because GetTouch(0) needs a touch to exist. Only the Began
        // phase counts, so a finger held down over several frames is still one touch.
        if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
            ++touchesBegun;
        if (Input::GetKeyDown(Key::Left)) ++lefts;
    }
    // Keeps the whole sequence rather than the last state, so a repeated pause would show up as an
    // extra entry.
    void OnPause(bool p) override { pauses.push_back(p); }
};

class SdlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both drivers must be set before the backend is built, since SDL reads them from the
        // environment when it initialises.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir = TestTempDir("gatolar_sdl_backend_test").string();
        SdlGameOptions o;
        o.dataDir = dataDir;
        o.language = "Portuguese";
        o.start = [this] {
            Object* root = Object::Create("Root");
            root->layout.Stretch();
            watcher = root->AddComponent<Watcher>();
            // A button over the top half of the canvas.
            Object* b = Object::Create("Button", root);
            // With zero size the button fills its anchors exactly: y from 0.5 to 1, measured
            // upwards, which is 640 to 1280 on a canvas 1280 high.
            b->layout.anchorMin = {0, 0.5f};
            b->layout.anchorMax = {1, 1};
            b->layout.size = {0, 0};
            b->AddComponent<Panel>();
            b->AddComponent<Button>()->onClick.AddListener("Count", [this] { ++watcher->clicks; });
            Object* f = Object::Create("Field", root);
            f->layout.Anchor({0.5f, 0.25f});
            f->layout.size = {400, 100};
            f->AddComponent<Panel>();
            field = f->AddComponent<EditableText>();
        };
        backend = std::make_unique<SdlBackend>(o);
        ASSERT_TRUE(backend->ok());
    }
    void TearDown() override {
        // Destroyed by hand, so that SDL shuts down before the driver settings are removed.
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    // Runs one frame per event, so a press and its release land in different frames. It fails if
    // the engine has ended, so a quit event cannot go through here.
    void Send(SDL_Event e) {
        backend->ProcessEvent(e);
        ASSERT_TRUE(backend->NewFrame());
    }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Takes fractions of the window from 0 to 1, measured from the top left, where Mouse takes
    // window pixels.
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 777;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    std::string dataDir;
    std::unique_ptr<SdlBackend> backend;
    Watcher* watcher = nullptr;
    EditableText* field = nullptr;
};

}  // namespace

TEST_F(SdlBackendTest, SetsTheDeviceFactsItWasGiven) {
    EXPECT_EQ(Device::DataFolder(), dataDir);
    EXPECT_EQ(Device::SystemLanguage(), "Portuguese");
}

TEST_F(SdlBackendTest, MouseAndFingersReachWidgetsThroughTheLetterboxedCanvas) {
    // The 450 x 800 window shows the canvas at 0.625; window y 100 is high on the canvas.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 225, 100));
    // The click needs the release as well. Window y 100 is (800 - 100) / 0.625 = 1120 on the
    // canvas, above the button's lower edge at 640.
    Send(Mouse(SDL_MOUSEBUTTONUP, 225, 100));
    EXPECT_EQ(watcher->clicks, 1);
    // The bottom half has no button.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 225, 700));
    Send(Mouse(SDL_MOUSEBUTTONUP, 225, 700));
    EXPECT_EQ(watcher->clicks, 1);

    Send(Finger(SDL_FINGERDOWN, 0.5f, 0.1f));
    EXPECT_EQ(watcher->touchesBegun, 1);
    // SDL's finger id 777 is not passed on: the engine sees this touch as number 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The y axis is turned over: 0.1 from the top becomes 0.9 from the bottom, 1152 of 1280.
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1280 * 0.9f, 1.0f);
    Send(Finger(SDL_FINGERUP, 0.5f, 0.1f));
    EXPECT_EQ(watcher->clicks, 2);
    // The mouse clicks SDL makes up from a finger are not second presses.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event synthetic = Mouse(type, 225, 80);
        // This id marks mouse events that SDL derives from touches. The point lies over the
        // button, so the press would count if it were let through.
        synthetic.button.which = SDL_TOUCH_MOUSEID;
        Send(synthetic);
    }
    EXPECT_EQ(watcher->clicks, 2);
}

TEST_F(SdlBackendTest, KeysTextAndTheKeyboardForAFocusedField) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    Send(key);
    key.type = SDL_KEYUP;
    Send(key);
    EXPECT_EQ(watcher->lefts, 1);

    EXPECT_FALSE(SDL_IsTextInputActive());
    field->Focus();
    // Text input is read only after a frame has run, which gives the backend the chance to follow
    // the focus.
    ASSERT_TRUE(backend->NewFrame());
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Mia", sizeof(text.text.text));
    Send(text);
    EXPECT_EQ(field->text(), "Mia");
}

TEST_F(SdlBackendTest, MinimiseAndBackgroundPauseRestoreResumesQuitEnds) {
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(backend->paused());
    // A second minimise while already paused must not report another pause.
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(backend->paused());
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Send(bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Send(bg);
    // Five events give four entries, because the repeated minimise adds none.
    EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false, true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Bypasses Send, which asserts that NewFrame returns true; after a quit it returns false.
    backend->ProcessEvent(quit);
    EXPECT_TRUE(backend->engine().IsQuitting());
    EXPECT_FALSE(backend->NewFrame());
}

TEST(LanguageNames, FromTheDevicesCodes) {
    struct Case {
        const char* code;
        const char* name;
    } cases[] = {{"pt", "Portuguese"}, {"pt_BR", "Portuguese"}, {"en-GB", "English"},
                 {"ES", "Spanish"},    {"nb", "Norwegian"},     {"xx", "Unknown"},
                 {"", "Unknown"}};
    // Case and the region after "_" or "-" make no difference, and a code that is not known gives
    // "Unknown" rather than a guess.
    for (const Case& c : cases) EXPECT_EQ(LanguageNameForCode(c.code), c.name) << c.code;
}

TEST_F(SdlBackendTest, TheSoftwareFallbackDrawsTheWindowAsTheOffscreenRendererDraws) {
    // The dummy driver has no accelerated renderer: the window is drawn by software.
    ASSERT_TRUE(backend->software());
    Object* label = Object::Create("Label");
    label->layout.Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = "Olá, gatos!";
    // The alpha below 1 makes the comparison cover blending as well as solid pixels.
    text->color = Color{0.24f, 0.17f, 0.16f, 0.8f};
    ASSERT_TRUE(backend->NewFrame());

    SDL_Surface* window = SDL_GetWindowSurface(backend->window());
    ASSERT_NE(window, nullptr);
    // Same size as the window, so pixels can be compared one to one.
    auto offscreen = MakeOffscreenRenderer(window->w, window->h);
    ASSERT_TRUE(offscreen);
    offscreen->DrawEngine(backend->engine());
    int differing = 0;
    for (int y = 0; y < window->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them. Reading uint32_t
        // relies on four bytes a pixel.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(window->pixels) + y * window->pitch);
        for (int x = 0; x < window->w; ++x) {
            Rgba want = offscreen->PixelAt(x, y);
            uint8_t r, g, b;
            // Goes through the surface's format, as its channel order need not match Rgba.
            SDL_GetRGB(row[x], window->format, &r, &g, &b);
            if (r != want.r || g != want.g || b != want.b) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}
