// The main menu and the panels it opens, pressed as a player does from the top bar.
#include <filesystem>
#include <vector>

#include "app/menu_button_control.h"
#include "game_fixture.h"
#include "ui/navigation.h"

using namespace gametest;

namespace {

class Navigation : public GameTest {
  protected:
    void SetUp() override {
        Save([](PlayerSaveData& d) { CatsAtHome(d, 1); });
        LoadGame();
    }
    int Index() const { return MenuButtonControl::activeMenuIndex; }
    void Press(const char* path) {
        ASSERT_TRUE(driver().Tap(path)) << driver().lastError();
        driver().Seconds(0.5);
    }
};

TEST_F(Navigation, TheMenuButtonOpensTheMainMenuAndItsCloseButtonClosesIt) {
    EXPECT_EQ(Index(), MenuButtonControl::NOMENUINDEX);
    Press("TopBar/MenuButton");
    EXPECT_EQ(Index(), MenuButtonControl::ALLMENUINDEX);
    EXPECT_TRUE(driver().Active("MainMenu"));
    // The scenery stays still under the open main menu.
    EXPECT_FALSE(eng::Object::Find("Scenery")->GetComponent<eng::ScrollView>()->enabled());
    Press("MainMenu/Sheet/CloseButton");
    EXPECT_EQ(Index(), MenuButtonControl::NOMENUINDEX);
    EXPECT_FALSE(ui::Navigation::Panel(MenuButtonControl::ALLMENUINDEX)->activeSelf());
    EXPECT_TRUE(eng::Object::Find("Scenery")->GetComponent<eng::ScrollView>()->enabled());
}

TEST_F(Navigation, TheGridShowsOneButtonForEachRegisteredPanel) {
    Press("TopBar/MenuButton");
    int shown = 0;
    for (const ui::MenuButton& b : ui::kMenuButtons) {
        const bool registered = ui::Navigation::Panel(b.index) != nullptr;
        EXPECT_EQ(driver().Count(std::string("MainMenu/Sheet/Body/") + b.name), registered ? 1 : 0)
            << b.name;
        shown += registered;
    }
    // The quest panel and the minigame's so far.
    EXPECT_GE(shown, 2);
    // Each a thumb's size, inside the sheet, and 16 px clear of the others.
    const eng::Rect sheet = driver().Find("MainMenu/Sheet")->ScreenRect();
    std::vector<eng::Rect> seen;
    for (const ui::MenuButton& b : ui::kMenuButtons) {
        if (!ui::Navigation::Panel(b.index)) continue;
        eng::Object* cell = driver().Find(std::string("MainMenu/Sheet/Body/") + b.name);
        ASSERT_NE(cell, nullptr);
        SCOPED_TRACE(b.name);
        const eng::Rect r = cell->ScreenRect();
        EXPECT_GE(r.Width(), 96);
        EXPECT_GE(r.Height(), 96);
        EXPECT_TRUE(r.min.x >= sheet.min.x && r.max.x <= sheet.max.x && r.min.y >= sheet.min.y &&
                    r.max.y <= sheet.max.y);
        for (const eng::Rect& o : seen)
            EXPECT_TRUE(r.min.x >= o.max.x + 16 || o.min.x >= r.max.x + 16 ||
                        r.min.y >= o.max.y + 16 || o.min.y >= r.max.y + 16);
        seen.push_back(r);
    }
}

TEST_F(Navigation, TheMainMenuButtonOverTheQuestPanelClosesItAndOpensTheMenu) {
    OpenQuestPanel();
    ASSERT_EQ(Index(), MenuButtonControl::QUESTMENUINDEX);
    Press("TopBar/MenuButton");
    EXPECT_EQ(Index(), MenuButtonControl::ALLMENUINDEX);
    EXPECT_FALSE(ui::Navigation::Anim(MenuButtonControl::QUESTMENUINDEX)->GetBool("menuActive"));
    EXPECT_TRUE(driver().Active("MainMenu"));
}

TEST_F(Navigation, TheMainMenuButtonOverTheShopDoesNothing) {
    OpenFromMainMenu("Shop");
    ASSERT_EQ(Index(), MenuButtonControl::SHOPMENUINDEX);
    // The top bar stays within reach over the shop's sheet; the finger's press changes nothing.
    ASSERT_TRUE(driver().Tap("TopBar/MenuButton")) << driver().lastError();
    driver().Seconds(0.5);
    MenuButtonControl::Instance->OpenAllMenu();
    driver().Seconds(0.5);
    EXPECT_EQ(Index(), MenuButtonControl::SHOPMENUINDEX);
    EXPECT_TRUE(driver().Active("ShopMenu"));
    EXPECT_FALSE(ui::Navigation::Panel(MenuButtonControl::ALLMENUINDEX)->activeSelf());
    // The main menu's operation stopped the scenery's scroll all the same, as it always does.
    EXPECT_FALSE(eng::Object::Find("Scenery")->GetComponent<eng::ScrollView>()->enabled());
}

TEST_F(Navigation, AScreenOpensFromTheMenuClosesItAndReturnsToItOnClosing) {
    Press("TopBar/MenuButton");
    Press("MainMenu/Sheet/Body/Options");
    EXPECT_EQ(Index(), MenuButtonControl::OPTIONSMENUINDEX);
    EXPECT_TRUE(driver().Active("OptionsMenu"));
    EXPECT_FALSE(ui::Navigation::Panel(MenuButtonControl::ALLMENUINDEX)->activeSelf());

    // With a screen open, the main menu's operation does nothing.
    MenuButtonControl::Instance->OpenAllMenu();
    EXPECT_EQ(Index(), MenuButtonControl::OPTIONSMENUINDEX);
    EXPECT_FALSE(ui::Navigation::Panel(MenuButtonControl::ALLMENUINDEX)->activeSelf());

    Press("OptionsMenu/Sheet/CloseButton");
    EXPECT_FALSE(ui::Navigation::Panel(MenuButtonControl::OPTIONSMENUINDEX)->activeSelf());
    EXPECT_EQ(Index(), MenuButtonControl::ALLMENUINDEX);
    EXPECT_TRUE(driver().Active("MainMenu"));
}

TEST_F(Navigation, TheMinigameMenuOpensOnlyWhenTheVideoPays) {
    // No video ready: the ads manager's dialog, and the menu stays shut.
    Press("TopBar/MenuButton");
    Press("MainMenu/Sheet/Body/Minigame");
    EXPECT_EQ(Index(), MenuButtonControl::ALLMENUINDEX);
    EXPECT_EQ(driver().Active("MinigameMenu"), false);
    EXPECT_EQ(driver().Count("DialogView/NoVideoDialog"), 1);
    Press("DialogView/NoVideoDialog/Card/OkButton");
    EXPECT_EQ(driver().Count("DialogView/NoVideoDialog"), 0);

    // A video: the menu waits for the reward, not for the start.
    backend().ads().SetReady(true);
    Press("MainMenu/Sheet/Body/Minigame");
    EXPECT_EQ(driver().Active("MinigameMenu"), false);
    backend().ads().Reward();
    driver().Seconds(0.5);
    EXPECT_EQ(Index(), MenuButtonControl::MINIGAMEMENUINDEX);
    EXPECT_EQ(driver().Active("MinigameMenu"), true);
}

TEST_F(Navigation, TheQuestButtonOfTheMenuOpensTheQuestPanel) {
    Press("TopBar/MenuButton");
    Press("MainMenu/Sheet/Body/Quests");
    EXPECT_EQ(Index(), MenuButtonControl::QUESTMENUINDEX);
    EXPECT_TRUE(ui::Navigation::Anim(MenuButtonControl::QUESTMENUINDEX)->GetBool("menuActive"));
    EXPECT_FALSE(ui::Navigation::Panel(MenuButtonControl::ALLMENUINDEX)->activeSelf());
    // The strip has come down to its place, hanging from the top bar.
    EXPECT_FLOAT_EQ(eng::Object::Find("QuestMenu")->ScreenRect().max.y,
                    eng::Object::Find("TopBar")->ScreenRect().min.y);
}

TEST_F(Navigation, TheEleventhPressOfTheHiddenResetStartsANewGame) {
    Press("TopBar/MenuButton");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(driver().Tap("MainMenu/Sheet/ResetButton"));
    driver().Frames(2);
    EXPECT_TRUE(std::filesystem::exists(SaveData::Path()));
    EXPECT_EQ(player().playerAllCats.size(), 1u);

    ASSERT_TRUE(driver().Tap("MainMenu/Sheet/ResetButton"));
    driver().Frames(2);
    EXPECT_FALSE(std::filesystem::exists(SaveData::Path()));
    // The new game begins where a launch does, at the splash and the loading screen.
    EXPECT_EQ(driver().SceneName(), "SplashScreen");
    for (int second = 0; second < 12 && driver().SceneName() != kGameScene; ++second)
        driver().Seconds(1);
    ASSERT_EQ(driver().SceneName(), kGameScene);
    driver().Frames(2);
    EXPECT_TRUE(player().playerAllCats.empty());
    EXPECT_TRUE(driver().Active("TutorialMenu"));
    EXPECT_EQ(Index(), MenuButtonControl::NOMENUINDEX);
}

}  // namespace
