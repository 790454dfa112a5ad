#pragma once
// The main scene under the headless driver, started from a save file written beforehand (or from
// no file: a new game), and small helpers to set up cats and quests in that file.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/menu_button_control.h"
#include "app/send_text_message.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "core/save_data.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/scene.h"
#include "quests/cat_menu.h"
#include "quests/quest_busy_update.h"
#include "quests/quest_menu_control.h"
#include "quests/quests_dictionary.h"
#include "scenes/game.h"
#include "scenes/registry.h"

namespace questtest {

inline const eng::DateTime kStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);

inline eng::HeadlessOptions Options(std::string dataDir = "", eng::DateTime clock = kStart) {
    eng::HeadlessOptions o;
    o.dataDir = std::move(dataDir);
    o.clockStart = clock;
    o.seed = 11;
    return o;
}

inline PlayerCatPtr Cat(int id, int pos, std::string name = "", int scene = 0) {
    return std::make_shared<PlayerCat>(id, scene, pos, std::move(name), false, false, false, false,
                                       false, 0, 0, 0, 0);
}

// A save with these cats at home, each one object in both collections, and no golden cat due.
inline PlayerSaveData SaveWithCats(std::initializer_list<PlayerCatPtr> cats) {
    PlayerSaveData save;
    save.pCatGoldTime = kStart;
    for (const PlayerCatPtr& c : cats) {
        save.pPlayerAllCats.push_back(c);
        save.pPlayerActiveCats.Add(c->catId, c);
    }
    save.pPlayerScenes = {0};
    return save;
}

// Sends `cat` away in the save: started `ago` seconds before the clock's start.
inline void AddQuest(PlayerSaveData& save, int catId, int seconds, int reward, int currency,
                     double ago = 0) {
    save.pPlayerActiveCats.Remove(catId);
    save.pPlayerBusyCats.push_back(catId);
    save.pPlayerQuests.Add(
        catId, BuscasVar(seconds, reward, currency, 0, kStart - eng::TimeSpan::FromSeconds(ago)));
}

inline void RegisterGame() {
    RegisterScenes();
    if (!eng::Scenes::IsRegistered(kGameScene)) RegisterGameScene();
}

// The flags and requests are static and outlive a scene; every test starts from the values a
// fresh program has.
inline void ResetStatics() {
    QuestMenuControl::adOn = false;
    QuestMenuControl::updateQuests = false;
    QuestBusyUpdate::coinsMessage = false;
    QuestBusyUpdate::oneCompleteControl = false;
    CatMenu::clearCatMenus = false;
    QuestsDictionary::updateQuestDictionary = false;
    gatolar::PlayerData::catMessage = false;
    SceneDisplayControl::showCats = false;
    SendTextMessage::messageActive = false;
    SendTextMessage::coinMessageActive = false;
    SendTextMessage::msgText.clear();
    MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;
}

// The figure of a cat at home, or nullptr.
inline eng::Object* Figure(int catId) {
    for (CatVar* v : eng::Object::FindComponents<CatVar>())
        if (v->catId == catId && !v->object().IsDestroying()) return &v->object();
    return nullptr;
}

// Scrolls the scenery so that the figure stands in the middle of the screen, as a player's drag
// would, since the scenery is wider than the screen.
inline void BringIntoView(eng::Object* figure) {
    eng::Object* content = eng::Object::Find("SceneryBG");
    eng::Object* viewport = eng::Object::Find("Scenery");
    ASSERT_TRUE(figure && content && viewport);
    float shift = eng::kCanvasWidth / 2 - figure->WorldPosition().x;
    // Never past the scenery's ends, which a drag cannot pass either.
    const eng::Rect view = viewport->ScreenRect();
    const eng::Rect have = content->ScreenRect();
    shift = std::min(shift, view.min.x - have.min.x);
    shift = std::max(shift, view.max.x - have.max.x);
    content->layout.anchoredPosition.x += shift;
}

// The driver's PATH of a cat figure: "@CatVar[k]".
inline std::string CatPath(eng::Driver& driver, eng::Object* figure) {
    auto all = driver.FindAll("@CatVar");
    for (size_t k = 0; all && k < all->size(); ++k)
        if ((*all)[k] == figure) return "@CatVar[" + std::to_string(k) + "]";
    return "@CatVar[99]";
}

// Taps the cat and then the quest button of its pop-up. The quest panel, open after a dispatch,
// covers the lower part of the scenery: it is closed first, as a player would. Whether a drawn
// cat sleeps is drawn by chance; unless a test wants a sleeper, the cat is woken first so that
// the dispatch rule is what decides.
inline void SendOnQuest(eng::Driver& driver, int catId, bool wake = true) {
    if (MenuButtonControl::activeMenuIndex == MenuButtonControl::QUESTMENUINDEX) {
        ASSERT_TRUE(driver.Tap("QuestMenu/CloseButton")) << driver.lastError();
        driver.Seconds(0.5);
    }
    eng::Object* figure = Figure(catId);
    ASSERT_TRUE(figure) << "cat " << catId << " is not drawn";
    if (wake) figure->GetComponent<CatVar>()->tiredOut = false;
    BringIntoView(figure);
    ASSERT_TRUE(driver.Tap(CatPath(driver, figure))) << driver.lastError();
    // A cat tapped before keeps its switch on: the next tap turns it off, one more opens.
    if (!driver.Find("!CatGoQuest")) {
        ASSERT_TRUE(driver.Tap(CatPath(driver, figure)));
    }
    ASSERT_TRUE(driver.Tap("!CatGoQuest")) << driver.lastError();
}

// The row of a cat on a quest, or nullptr.
inline QuestBusyUpdate* Row(int catId) {
    for (QuestBusyUpdate* t : eng::Object::FindComponents<QuestBusyUpdate>())
        if (t->questId == catId && !t->object().IsDestroying()) return t;
    return nullptr;
}

class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        RegisterGame();
        ResetStatics();
    }

    // Writes the save (if any) into the data folder and starts the main scene.
    void Start(const std::optional<PlayerSaveData>& save = std::nullopt) {
        if (save) {
            ASSERT_TRUE(SaveData::SavePData(*save));
        }
        eng::Scenes::Load("Game");
        driver.Frames(2);
        ASSERT_TRUE(gatolar::PlayerData::Instance);
    }

    gatolar::PlayerData& P() { return *gatolar::PlayerData::Instance; }
    void SendOnQuest(int catId, bool wake = true) { questtest::SendOnQuest(driver, catId, wake); }
    std::string CatPath(eng::Object* figure) { return questtest::CatPath(driver, figure); }

    std::optional<PlayerSaveData> SavedFile() { return SaveData::LoadPlayer(); }

    eng::HeadlessBackend backend{Options()};
    eng::Driver driver{backend};
};

}  // namespace questtest
