// The options screen, opened from the main menu: its switches and language follow the stored
// preferences, every change is stored at once, and the code panel holds the screen open.
#include "app/menu_button_control.h"
#include "game_fixture.h"
#include "options/options_menu.h"
#include "platform/audio.h"
#include "platform/preferences.h"

using namespace gametest;

namespace {

// Drives the options screen by taps and checks that the switches and texts on it, the stored
// preferences and the music volume agree. Start writes a save, loads the game and walks through
// the main menu to the screen, so preferences a test wants shown at the first opening are set
// before it. The helpers read the state back from the running scene; options() dereferences the
// screen's instance, which therefore has to exist by then. A second StartBackend within a test
// stands for the next launch, and stored preferences outlive it.
class Options : public GameTest {
  protected:
    void Start() {
        Save([](PlayerSaveData& d) { CatsAtHome(d, 1); });
        LoadGame();
        Press("TopBar/MenuButton");
        Press("MainMenu/Sheet/Body/Options");
    }
    // A failed tap is reported here but ends only this helper: the test that called it goes on.
    // The 0.4 s let the game react before the next step looks at it.
    void Press(const std::string& path) {
        ASSERT_TRUE(driver().Tap(path)) << driver().lastError();
        driver().Seconds(0.4);
    }
    OptionsMenu& options() { return *OptionsMenu::Instance; }
    // The row is the object's name under the sheet's body: "MusicRow" reads
    // OptionsMenu/Sheet/Body/MusicRow/Switch. The found object is used unchecked, so the screen
    // must be built.
    bool On(const char* row) {
        return driver()
            .Find(std::string("OptionsMenu/Sheet/Body/") + row + "/Switch")
            ->GetComponent<eng::Toggle>()
            ->isOn();
    }
    float Volume() { return eng::MusicPlayer::Current().GetVolume(); }
};

TEST_F(Options, StoredChoicesSetTheSwitchesWhenTheScreenFirstOpens) {
    // Only 1 means on. The 2 shows that the stored value is not taken as "anything but zero".
    struct Case {
        int music;
        bool musicOn;
        float volume;
    } cases[] = {{1, true, 1.0f}, {0, false, 0.0f}, {2, false, 0.0f}};
    for (const Case& c : cases) {
        StartBackend(kStart);
        ResetRequests();
        eng::Preferences::SetInt("MusicVolume", c.music);
        eng::Preferences::SetInt("Notifications", 0);
        Start();
        EXPECT_EQ(On("MusicRow"), c.musicOn) << c.music;
        EXPECT_FLOAT_EQ(Volume(), c.volume) << c.music;
        EXPECT_FALSE(On("NotificationsRow"));
    }
}

TEST_F(Options, EachSwitchIsStoredAtOnceAndKeptForTheNextStart) {
    Start();
    ASSERT_TRUE(On("MusicRow"));  // no stored value: the switch as built
    Press("OptionsMenu/Sheet/Body/MusicRow/Switch");
    Press("OptionsMenu/Sheet/Body/NotificationsRow/Switch");
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(eng::Preferences::GetInt("MusicVolume", -1), 0);
    EXPECT_EQ(eng::Preferences::GetInt("Notifications", -1), 0);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);

    // Nothing is set by hand for this second run, so switches that are off can only come from what
    // the first run stored.
    StartBackend(kStart);
    ResetRequests();
    Start();
    EXPECT_FALSE(On("MusicRow"));
    EXPECT_FALSE(On("NotificationsRow"));
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(Options, TheLanguageChooserSwitchesTheGameAndStoresItsChoice) {
    Start();
    Press("OptionsMenu/Sheet/Body/LanguageRow/IdiomaButton");
    ASSERT_EQ(driver().Active("IdiomaMenu"), true);
    Press("IdiomaMenu/Card/English");
    EXPECT_EQ(driver().Active("IdiomaMenu"), false);
    EXPECT_EQ(eng::Preferences::GetString("Language"), "en");
    EXPECT_EQ(driver().Text("OptionsMenu/Sheet/Title"), "Options");
    EXPECT_EQ(options().idiomaFlag->sprite.path(), "Sprites/Flag/US");

    // A code the store does not hold leaves English on: the flag and preference follow it.
    options().CloseIdiomaMenu("xx");
    EXPECT_EQ(eng::Preferences::GetString("Language"), "en");
    Press("OptionsMenu/Sheet/Body/LanguageRow/IdiomaButton");
    Press("IdiomaMenu/Card/Portugues");
    EXPECT_EQ(eng::Preferences::GetString("Language"), "pt");
    EXPECT_EQ(driver().Text("OptionsMenu/Sheet/Title"), "Opções");
    EXPECT_EQ(options().idiomaFlag->sprite.path(), "Sprites/Flag/Brazil");
}

TEST_F(Options, TheCodePanelKeepsTheScreenOpenUntilItCloses) {
    Start();
    Press("OptionsMenu/Sheet/Body/CodeButton");
    EXPECT_TRUE(options().passwordMenuActive);
    // Called directly, since the point is the refusal: while passwordMenuActive is set the screen
    // stays up and the menu index does not move.
    MenuButtonControl::Instance->CloseOptionsMenu();
    driver().Seconds(0.4);
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::OPTIONSMENUINDEX);
    EXPECT_EQ(driver().Active("OptionsMenu"), true);

    eng::LogCapture log;
    Press("PasswordMenu/Card/ConfirmButton");  // no code server: only the log line
    EXPECT_TRUE(log.Contains("Clicou"));
    Press("PasswordMenu/Card/CancelButton");
    EXPECT_FALSE(options().passwordMenuActive);
    Press("OptionsMenu/Sheet/CloseButton");
    EXPECT_EQ(driver().Active("OptionsMenu"), false);
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::ALLMENUINDEX);
}

TEST_F(Options, TheCoinMessageClosesOnATouchThatBeginsAfterItOpened) {
    Start();
    ASSERT_TRUE(driver().Press("OptionsMenu/Sheet/Body/CodeButton"));  // a finger already down
    // The first argument picks the picture, the second is the amount: 2 and 50 give the ruby icon
    // and "50".
    options().OpenCoinMessage(2, 50);
    driver().Frames(2);
    EXPECT_TRUE(options().coinsMessage);
    EXPECT_EQ(driver().Text("MessageMenu/CoinsMessage/CMCoinValue"), "50");
    EXPECT_EQ(
        driver().Find("MessageMenu/CoinsMessage/CMCoin")->GetComponent<eng::Image>()->sprite.path(),
        "Sprites/UI/rubyIcon");
    EXPECT_EQ(driver().Find("MessageMenu")->GetComponent<eng::Graphic>()->color,
              eng::Color::FromBytes(172, 253, 164));
    EXPECT_EQ(driver().Active("MessageMenuShade"), true);  // the options screen dimmed beneath
    // Lifting the finger that was down before the message opened does not count as a new touch.
    ASSERT_TRUE(driver().Release());
    EXPECT_TRUE(options().coinsMessage);
    // The message lies over the whole screen: the tap that closes it reaches nothing beneath.
    ASSERT_TRUE(On("MusicRow"));
    // Aimed at the switch on purpose: had the tap gone through, the music would now be off.
    ASSERT_TRUE(driver().Tap("OptionsMenu/Sheet/Body/MusicRow/Switch"));
    EXPECT_FALSE(options().coinsMessage);
    EXPECT_EQ(driver().Active("MessageMenu"), false);
    EXPECT_EQ(driver().Active("MessageMenuShade"), false);
    EXPECT_TRUE(On("MusicRow"));
    // Once it is closed nothing of it is in the way.
    ASSERT_TRUE(driver().Tap("OptionsMenu/Sheet/Body/MusicRow/Switch"));
    // The same tap now flips the switch, so the earlier one was stopped by the message and not by
    // a wrong path.
    EXPECT_FALSE(On("MusicRow"));
}

}  // namespace
