#pragma once
// The duel scene played through the driver on a headless backend with its own data folder, and
// helpers that wait for the guardian's strikes and answer them the way a player would: by tapping
// the attack buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/save_data.h"
#include "minigame/catalogue/guardians.h"
#include "minigame/mg12casas_core.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/scene.h"
#include "scenes/duel.h"
#include "scenes/game.h"
#include "test_temp.h"
#include "ui/send_text_message.h"

namespace duel_test {

class DuelTest : public ::testing::Test {
  protected:
    DuelTest() {
        SendTextMessage::coinMessageActive = false;
        SendTextMessage::messageActive = false;
        SendTextMessage::closeCoinMSG = false;
        static int n = 0;
        dataDir_ = TestTempDir("gatolar-duel-" + std::to_string(++n));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        eng::HeadlessOptions o;
        o.dataDir = dataDir_.string();
        o.clockStart = eng::DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
        o.seed = 7;
        backend_ = std::make_unique<eng::HeadlessBackend>(o);
        driver_ = std::make_unique<eng::Driver>(*backend_);
        RegisterGameScene();
        RegisterDuelScene();
    }
    ~DuelTest() override {
        driver_.reset();
        backend_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // A save file whose purse holds `coins`.
    void SaveCoins(int coins) {
        PlayerSaveData data;
        data.pCoins = coins;
        data.pPlayerScenes = {0};
        ASSERT_TRUE(SaveData::SavePData(data));
    }
    int SavedCoins() {
        auto data = SaveData::LoadPlayer();
        EXPECT_TRUE(data.has_value());
        return data ? data->pCoins : -1;
    }

    // Opens the duel and closes its instructions: the climb to Aries begins.
    void StartDuel() {
        eng::Scenes::Load(kDuelScene);
        driver().Frames(2);
        ASSERT_TRUE(driver().Tap("tutorial/Sheet/StartButton")) << driver().lastError();
    }

    MG12CasasCore& core() {
        auto* c = eng::Object::FindComponent<MG12CasasCore>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    eng::Driver& driver() { return *driver_; }

    // Runs frames until the guardian shows its strike (its indicator is up); its height, or 0.
    int WaitForStrike(double limitSeconds = 30) {
        for (int frame = 0; frame < limitSeconds * 60; ++frame) {
            if (eng::Scenes::ActiveName() != kDuelScene) return 0;
            MG12CasasCore& c = core();
            if (c.enemyAtacking && !c.atkResolving && c.currentEnemyButton &&
                c.currentEnemyButton->activeSelf())
                return c.enemyAtk;
            driver().Frames(1);
        }
        return 0;
    }
    // Runs frames until the strike is being resolved.
    bool WaitForResolution(double limitSeconds = 5) {
        for (int frame = 0; frame < limitSeconds * 60; ++frame) {
            if (core().atkResolving) return true;
            driver().Frames(1);
        }
        return false;
    }

    bool TapAttack(int atk) {
        static const char* kButtons[] = {"", "arena/btnAtkLow", "arena/btnAtkMed",
                                         "arena/btnAtkHigh"};
        const bool ok = driver().Tap(kButtons[atk]);
        EXPECT_TRUE(ok) << driver().lastError();
        return ok;
    }
    // The attack that beats a strike of this height.
    static int Beating(int strike) { return strike == duel::kLow ? duel::kHigh : strike - 1; }

    // Waits for the next strike and answers it with the beating attack; the strike, or 0.
    int WinRound() {
        const int strike = WaitForStrike();
        if (strike == 0) return 0;
        TapAttack(Beating(strike));
        EXPECT_TRUE(WaitForResolution());
        return strike;
    }
    // Waits for the next strike and lets the window close without a press.
    int LoseRound() {
        const int strike = WaitForStrike();
        if (strike == 0) return 0;
        EXPECT_TRUE(WaitForResolution());
        return strike;
    }
    // Beats the guardian of the current house and runs on until it has fallen (the next house
    // set up, or the duel won); false when that does not happen.
    bool BeatHouse() {
        const int house = core().enemyId;
        while (core().enemyHealth > 0)
            if (WinRound() == 0) return false;
        for (int frame = 0; frame < 3 * 60 && core().enemyId == house; ++frame) driver().Frames(1);
        return core().enemyId == house + 1;
    }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::HeadlessBackend> backend_;
    std::unique_ptr<eng::Driver> driver_;
};

}  // namespace duel_test
