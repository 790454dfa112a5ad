#pragma once
// The main scene played through the driver on a headless backend, with its own data folder, a
// scripted remote configuration, and helpers to start from a save file of a given state.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/ad_manager.h"
#include "ads/dialog_view.h"

#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/remote_config.h"
#include "platform/scene.h"
#include "quests/cat_menu.h"
#include "quests/catalogue/quests_dictionary.h"
#include "quests/quest_busy_update.h"
#include "quests/quest_menu_control.h"
#include "scenes/game.h"
#include "scenes/game_statics.h"
#include "scenes/registry.h"
#include "ui/send_text_message.h"

namespace gametest {

inline const eng::DateTime kStart = eng::DateTime::FromCivil(2026, 6, 1, 12, 0, 0);

inline PlayerCatPtr Cat(int id, int pos, std::string name = "Mina", int scene = 0) {
    return std::make_shared<PlayerCat>(id, scene, pos, std::move(name), false, false, false, false,
                                       false, 0, 0, 0, 0);
}

// Cats 0 to n - 1 at home, each at the position of its number.
inline void CatsAtHome(PlayerSaveData& d, int n) {
    for (int id = 0; id < n; ++id) {
        d.pPlayerAllCats.push_back(Cat(id, id));
        d.pPlayerActiveCats.Add(id, d.pPlayerAllCats.back());
    }
}

// Every test starts as a freshly started program would.
inline void ResetRequests() {
    ResetGameStaticsForNewProcess();
    // A run that quit keeps its singletons from making new objects; a new run starts afresh.
    MonoSingleton<AdManager>::isQuit = false;
    MonoSingleton<DialogView>::isQuit = false;
}

class GameTest : public ::testing::Test {
  protected:
    GameTest() : dataDir_(MakeDataDir()) {
        ResetRequests();
        remote_ = std::make_shared<eng::TestRemoteConfig>();
        StartBackend(kStart);
    }
    ~GameTest() override {
        driver_.reset();
        backend_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // A run of the game on this test's data folder (a second one continues where the first
    // stopped), on a device in `language` (an English name).
    void StartBackend(std::optional<eng::DateTime> clock, uint64_t seed = 3,
                      std::string language = "English") {
        driver_.reset();
        backend_.reset();
        eng::HeadlessOptions o;
        o.dataDir = dataDir_;
        o.clockStart = clock;
        o.seed = seed;
        o.language = std::move(language);
        backend_ = std::make_unique<eng::HeadlessBackend>(o);
        backend_->services().remoteConfig = remote_;
        driver_ = std::make_unique<eng::Driver>(*backend_);
        // Every scene, as the program has them: the registry outlives a test, and a scene that
        // one test left out and another added would make the tests depend on their order.
        RegisterScenes();
    }

    // Writes a save file: the new-game snapshot as changed by `edit`.
    void Save(const std::function<void(PlayerSaveData&)>& edit) {
        PlayerSaveData data;
        data.pCatGoldTime = backend_->Now();
        data.pPlayerScenes = {0};
        edit(data);
        ASSERT_TRUE(SaveData::SavePData(data));
    }

    void LoadGame(int frames = 2) {
        eng::Scenes::Load(kGameScene);
        driver_->Frames(frames);
    }

    gatolar::PlayerData& player() {
        gatolar::PlayerData* p = gatolar::PlayerData::Instance.Get();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    eng::Driver& driver() { return *driver_; }
    eng::HeadlessBackend& backend() { return *backend_; }
    eng::TestRemoteConfig& remote() { return *remote_; }
    const std::string& dataDir() const { return dataDir_; }

    static std::string Tr(const char* key) {
        return Quillane::LocalizationManager::GetTranslationText(key);
    }

    // The figure of a cat at home, scrolled into view so that a finger can reach it.
    eng::Object* ShowCat(int catId);
    // The driver's path to the figure of a cat.
    std::string CatPath(int catId);
    // Taps a cat and presses the quest button of its pop-up.
    void SendOnQuest(int catId);
    // Redraws until the cat is drawn asleep (`tired`) or awake; false if that never happens.
    bool DrawCatAs(int catId, bool tired);
    // Opens the quest panel if it is closed.
    void OpenQuestPanel();
    // Opens a screen as a player does: the top bar's menu button, then the screen's button of the
    // main menu ("Wardrobe", "Shop"), each given time to slide in.
    void OpenFromMainMenu(const std::string& button);

  private:
    static std::string MakeDataDir();
    std::string dataDir_;
    std::shared_ptr<eng::TestRemoteConfig> remote_;
    std::unique_ptr<eng::HeadlessBackend> backend_;
    std::unique_ptr<eng::Driver> driver_;
};

}  // namespace gametest
