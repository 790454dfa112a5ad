/*
 * Steps shared by the scene tests, which find cat figures through their CatVar components and act
 * on them through the driver. Sending a cat on a quest chains three of them: scroll the figure
 * into view, tap it by its path, then press the button of its pop-up. The steps need a loaded game
 * scene. A failed ASSERT ends only the helper it stands in, so the calling test runs on.
 */
#include "game_fixture.h"

#include <unistd.h>

#include "app/menu_button_control.h"
#include "core/cat_var.h"

namespace gametest {

std::string GameTest::MakeDataDir() {
    static int n = 0;
    // The process id keeps test programs running side by side apart, and the counter separates the
    // fixtures within one process.
    auto dir = std::filesystem::temp_directory_path() /
               ("gatolar-game-" + std::to_string(getpid()) + "-" + std::to_string(++n));
    // A leftover folder of the same name would otherwise hand its save to a test that expects a
    // new game.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

eng::Object* GameTest::ShowCat(int catId) {
    for (CatVar* cat : eng::Object::FindComponents<CatVar>()) {
        if (cat->catId != catId) continue;
        eng::Object& figure = cat->object();
        eng::Object* bg = eng::Object::Find("SceneryBG");
        // Put the cat in the middle of the view; the scroll view keeps the picture covering it.
        const float x = figure.WorldPosition().x;
        bg->layout.anchoredPosition.x += eng::kCanvasWidth / 2 - x;
        driver().Frames(1);
        return &figure;
    }
    return nullptr;
}

std::string GameTest::CatPath(int catId) {
    int k = 0;
    for (CatVar* cat : eng::Object::FindComponents<CatVar>()) {
        if (cat->catId == catId) return "@CatVar[" + std::to_string(k) + "]";
        ++k;
    }
    // An absent cat gets an index one past the last: with cats 4 and 7 drawn, 7 gives [1] and 9
    // gives [2], which no figure has.
    return "@CatVar[" + std::to_string(k) + "]";
}

void GameTest::SendOnQuest(int catId) {
    // The quest panel, open or not, leaves the floor in reach.
    eng::Object* figure = ShowCat(catId);
    ASSERT_NE(figure, nullptr) << "cat " << catId << " is not drawn";
    ASSERT_TRUE(driver().Tap(CatPath(catId))) << driver().lastError();
    ASSERT_TRUE(driver().Tap("!CatGoQuest")) << driver().lastError();
}

bool GameTest::DrawCatAs(int catId, bool tired) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (CatVar* cat : eng::Object::FindComponents<CatVar>())
            if (cat->catId == catId && cat->tiredOut == tired) return true;
        // The flag asks for a redraw, which the next frame carries out; the loop then looks at the
        // figures afresh.
        SceneDisplayControl::showCats = true;
        driver().Frames(1);
    }
    return false;
}

void GameTest::OpenFromMainMenu(const std::string& button) {
    ASSERT_TRUE(driver().Tap("MenuButton")) << driver().lastError();
    driver().Seconds(0.5);
    ASSERT_TRUE(driver().Tap("MainMenu/Sheet/Body/" + button)) << driver().lastError();
    driver().Seconds(0.5);
}

void GameTest::OpenQuestPanel() {
    if (MenuButtonControl::activeMenuIndex == MenuButtonControl::QUESTMENUINDEX) return;
    ASSERT_TRUE(driver().Tap("QuestButton")) << driver().lastError();
    driver().Seconds(0.5);
}

}  // namespace gametest
