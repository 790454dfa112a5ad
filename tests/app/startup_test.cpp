// From launch to the main scene: the splash, the loading screen's first-run language, and the
// hold on "Game" until the bar's animation has run LoadGame() and one more second has passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/login_control.h"
#include "app/login_loading_obj.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "scenes/game_fixture.h"
#include "scenes/registry.h"
#include "test_temp.h"

namespace {

class Startup : public ::testing::Test {
  protected:
    void Launch(const std::string& deviceLanguage) {
        driver.reset();
        backend.reset();
        // A second launch in this process starts as a new process would.
        gametest::ResetRequests();
        LoginControl::startLoad = false;
        eng::HeadlessOptions o;
        o.dataDir = folder.string();
        o.language = deviceLanguage;
        backend = std::make_unique<eng::HeadlessBackend>(o);
        driver = std::make_unique<eng::Driver>(*backend);
        RegisterScenes();
        eng::Scenes::Load(StartScene());
    }
    std::string Scene() { return eng::Scenes::ActiveName(); }

    ~Startup() override {
        driver.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder = TestTempDir("gatolar-startup");
    std::unique_ptr<eng::HeadlessBackend> backend;
    std::unique_ptr<eng::Driver> driver;
};

TEST_F(Startup, TheGameStartsAtTheSplashAndNeverReachesGameBeforeLoadGamePlusASecond) {
    Launch("English");
    EXPECT_EQ(Scene(), "SplashScreen");
    driver->Seconds(2.9);
    EXPECT_EQ(Scene(), "SplashScreen");
    driver->Seconds(0.2);
    ASSERT_EQ(Scene(), "Intro");

    // Frame by frame: from the moment LoadGame() runs, "Game" waits a second at least.
    auto* loading = eng::Object::FindComponent<LoginLoadingObj>();
    ASSERT_NE(loading, nullptr);
    std::optional<int64_t> loadGameAt;
    // The text is written before the frame's animation moves the bar, so it shows the value the
    // bar had when the frame began.
    std::optional<float> before;
    for (int frame = 0; frame < 600 && Scene() == "Intro"; ++frame) {
        if (!loadGameAt && loading->IsSequenceRunning("LoadGame"))
            loadGameAt = backend->framesRun();
        eng::Object* bar = eng::Object::Find("LoadingBar");
        ASSERT_NE(bar, nullptr);
        if (before) {
            EXPECT_EQ(driver->Text("LoadPercent"), std::to_string(static_cast<int>(*before)) + "%");
        }
        before = bar->GetComponent<eng::Slider>()->value();
        driver->Frames(1);
    }
    ASSERT_TRUE(loadGameAt.has_value());
    EXPECT_EQ(Scene(), "Game");
    EXPECT_GE(backend->framesRun() - *loadGameAt, 60);
}

TEST_F(Startup, TheFirstRunTakesTheDevicesLanguageAndLaterRunsKeepIt) {
    struct Case {
        const char* device;
        const char* stored;
    } cases[] = {{"Portuguese", "pt"}, {"English", "en"}, {"German", "en"}};
    for (const Case& c : cases) {
        driver.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Launch(c.device);
        driver->Seconds(3.2);
        ASSERT_EQ(Scene(), "Intro");
        EXPECT_EQ(eng::Preferences::GetString("Language"), c.stored) << c.device;
        driver->Seconds(4);
        ASSERT_EQ(Scene(), "Game");
    }
    // The last run stored "en"; a device now set to Portuguese keeps it.
    Launch("Portuguese");
    driver->Seconds(3.2);
    EXPECT_EQ(eng::Preferences::GetString("Language"), "en");
}

// What the options screen stores is what the next start reads: the language chosen there
// replaces the device's, from the loading screen on.
TEST_F(Startup, TheLanguageChosenInTheOptionsIsTheNextStartsLanguage) {
    Launch("Portuguese");
    driver->Seconds(3.2);
    EXPECT_EQ(driver->Text("LoadingText"), "Carregando…");
    driver->Seconds(4);
    ASSERT_EQ(Scene(), "Game");
    ASSERT_TRUE(driver->Tap("TutorialMenu/TutorialSheet/CloseButton")) << driver->lastError();
    driver->Seconds(0.5);
    ASSERT_TRUE(driver->TapAt({360, 200}));  // the first cat's message closes on a touch
    driver->Seconds(0.5);
    for (const char* path :
         {"TopBar/MenuButton", "MainMenu/Sheet/Body/Options",
          "OptionsMenu/Sheet/Body/LanguageRow/IdiomaButton", "IdiomaMenu/Card/English"}) {
        ASSERT_TRUE(driver->Tap(path)) << driver->lastError();
        driver->Seconds(0.5);
    }
    ASSERT_EQ(driver->Text("OptionsMenu/Sheet/Title"), "Options");
    driver->Quit();

    Launch("Portuguese");
    driver->Seconds(3.2);
    ASSERT_EQ(Scene(), "Intro");
    EXPECT_EQ(driver->Text("LoadingText"), "Loading…");
    driver->Seconds(4);
    ASSERT_EQ(Scene(), "Game");
    EXPECT_EQ(driver->Text("QuestButton"), "Quests");
}

TEST_F(Startup, EitherButtonOfTheSignInErrorPanelGoesOn) {
    Launch("English");
    driver->Seconds(3.1);
    ASSERT_EQ(Scene(), "Intro");
    eng::Object* panel = eng::Object::Find("Canvas")->FindChild("GPlayError");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());  // nothing opens it
    panel->SetActive(true);
    ASSERT_TRUE(driver->Tap("GPlayError/Card/GPlayErrorNo")) << driver->lastError();
    EXPECT_FALSE(panel->activeSelf());
    driver->Seconds(3);
    EXPECT_EQ(Scene(), "Game");
}

}  // namespace
