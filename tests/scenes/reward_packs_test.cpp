// Reward packs in the main scene: a pack pays exactly its amounts once the video's reward
// arrives, saves once, and nothing else pays.
#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "ads/iap_manager.h"
#include "game_fixture.h"
#include "platform/log.h"

using namespace gametest;

namespace {

class RewardPacksTest : public GameTest {
  protected:
    RewardPacksTest() {
        Save([](PlayerSaveData& d) {
            d.pCoins = 1000;
            d.pRuby = 10;
        });
        LoadGame();
        backend().ads().SetReady(true);
        driver().Frames(1);
        log.Clear();
    }
    IAPManager& iap() { return *eng::Object::FindComponent<IAPManager>(); }
    int Saves() {
        int n = 0;
        for (const auto& line : log.Texts()) n += line == "Salvou";
        return n;
    }
    int VideosShown() {
        int n = 0;
        for (const auto& c : backend().ads().calls())
            n += c.verb == "Show" && c.arg == AdManager::RewardVideoID;
        return n;
    }
    eng::LogCapture log;
};

TEST_F(RewardPacksTest, APackPaysItsAmountsOnTheRewardAndSavesOnce) {
    iap().BuyRubycoin150();
    EXPECT_EQ(player().playerCoins, 1000);  // nothing before the reward
    backend().ads().Reward();
    EXPECT_EQ(player().playerCoins, 1500);
    EXPECT_EQ(player().playerRuby, 160);
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(log.Contains("ProcessPurchase: PASS. Product: 'rubycoin_150'"));
    backend().ads().Close();
    EXPECT_EQ(player().playerCoins, 1500);
    auto saved = SaveData::LoadPlayer();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pCoins, 1500);
    EXPECT_EQ(saved->pRuby, 160);
}

TEST_F(RewardPacksTest, UnknownIdsAndEarlyClosesPayNothing) {
    iap().BuyProductID("RUBY_T10");
    EXPECT_TRUE(log.Contains("ProcessPurchase: FAIL. Unrecognized product: 'RUBY_T10'"));
    EXPECT_EQ(VideosShown(), 0);

    iap().BuyProductID("ruby_t10");
    EXPECT_EQ(VideosShown(), 1);
    backend().ads().Close();
    EXPECT_EQ(player().playerRuby, 10);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(RewardPacksTest, OnlyTheLastPackPressedBeforeTheRewardPays) {
    iap().BuyRuby300();
    iap().BuyRuby25();  // the first video is still on screen: this one cannot show, and replaces it
    backend().ads().Reward();
    EXPECT_EQ(player().playerRuby, 10 + 25);
    EXPECT_EQ(player().playerCoins, 1000);
}

}  // namespace
