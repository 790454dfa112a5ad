// A visit to the duel from the main scene: what the player did since the last save is still there
// when the duel hands back to "Game".
#include <filesystem>

#include "ads/ad_manager.h"
#include "app/menu_button_control.h"
#include "game_fixture.h"
#include "minigame/mg12casas_core.h"
#include "scenes/duel.h"

using namespace gametest;

namespace {

TEST_F(GameTest, ChangesMadeBeforeTheDuelSurviveTheVisit) {
    Save([](PlayerSaveData& d) {
        CatsAtHome(d, 1);
        d.pCoins = 80;
    });
    LoadGame();
    // Written with the next save only: a renamed cat, rubies from the forge, a quest count.
    player().playerAllCats[0]->catName = "Tigre";
    player().playerRuby = 42;
    player().totalQuests = 3;  // short of the next new cat

    // Through the main menu, the way a player goes.
    auto tap = [&](const char* path) {
        ASSERT_TRUE(driver().Tap(path)) << driver().lastError();
        driver().Seconds(0.3);  // the sheets slide in
    };
    backend().ads().SetReady(true);  // the minigame opens after a rewarded video
    tap("TopBar/MenuButton");
    tap("MainMenu/Sheet/Body/Minigame");
    backend().ads().Reward();
    backend().ads().Close();
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::MINIGAMEMENUINDEX);
    tap("MinigameMenu/Sheet/Body/Duel");
    ASSERT_EQ(driver().Active("MinigameFocus"), true);
    // The duel's panel closes back to the list of minigames.
    tap("MinigameFocus/FocusSheet/CloseButton");
    EXPECT_EQ(driver().Active("MinigameFocus"), false);
    EXPECT_EQ(driver().Active("MinigameMenu"), true);
    tap("MinigameMenu/Sheet/Body/Duel");
    tap("MinigameFocus/FocusSheet/Body/PlayButton");
    driver().Frames(2);
    ASSERT_EQ(driver().SceneName(), kDuelScene);
    auto* duel = eng::Object::FindComponent<MG12CasasCore>();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->totalCoins, 80);
    duel->totalCoins = 95;  // as if three guardians had fallen
    ASSERT_TRUE(driver().Tap("exit")) << driver().lastError();
    driver().Frames(2);

    ASSERT_EQ(driver().SceneName(), kGameScene);
    EXPECT_EQ(player().playerCoins, 95);
    EXPECT_EQ(player().playerRuby, 42);
    EXPECT_EQ(player().totalQuests, 3);
    ASSERT_EQ(player().playerAllCats.size(), 1u);
    EXPECT_EQ(player().playerAllCats[0]->catName.value_or(""), "Tigre");
}

TEST_F(GameTest, TheDuelDoesNotStartWhenTheSaveBeforeItFails) {
    SaveData::NewRun();
    Save([](PlayerSaveData& d) { CatsAtHome(d, 1); });
    LoadGame();
    player().playerRuby = 42;
    // Something in the way of the save's temporary file: the folder cannot take the save.
    const std::string blocker = dataDir() + "//player10.cat.tmp";
    std::filesystem::create_directory(blocker);
    backend().ads().SetReady(true);  // the minigame opens after a rewarded video
    for (const char* path :
         {"TopBar/MenuButton", "MainMenu/Sheet/Body/Minigame", "MinigameMenu/Sheet/Body/Duel",
          "MinigameFocus/FocusSheet/Body/PlayButton"}) {
        ASSERT_TRUE(driver().Tap(path)) << driver().lastError();
        driver().Seconds(0.3);
        if (backend().ads().showing() == AdManager::RewardVideoID) backend().ads().Reward();
    }
    EXPECT_EQ(driver().SceneName(), kGameScene);
    EXPECT_EQ(player().playerRuby, 42);
    EXPECT_EQ(driver().Active("MinigameFocus"), true);
    std::filesystem::remove(blocker);
    SaveData::NewRun();
}

}  // namespace
