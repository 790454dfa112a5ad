// The bundled SDK on the frame loop: loads answer after their delay, a video pays only at the
// end of its countdown and can be closed only then, and its panel shows the countdown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_manager.h"
#include "ads/in_game_ads_sdk.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/scene.h"

namespace {

using eng::AdEvent;
using eng::AdKind;

// Keeps the events in order of arrival but drops the ad's kind, so a count covers every placement
// used since the list was last cleared.
struct Events : eng::AdsListener {
    std::vector<std::pair<AdEvent, bool>> seen;  // the event, and the time-out flag
    void OnAdEvent(AdKind, AdEvent e, const eng::AdEventInfo& info) override {
        seen.emplace_back(e, info.timedOut);
    }
    int Count(AdEvent e) const {
        int n = 0;
        for (const auto& s : seen) n += s.first == e;
        return n;
    }
};

class InGameAdsTest : public ::testing::Test {
  protected:
    InGameAdsTest() {
        eng::Scenes::Register("Empty", [](eng::Scene&) {});
        eng::Scenes::Load("Empty");
        driver.Frames(1);
    }
    // Starts over with a new SDK and an empty event list, so a test can call it again with other
    // settings. The events member is declared before the SDK and is therefore destroyed after it,
    // which keeps the listener valid for the SDK's whole life.
    void Use(InGameAdsSdk::Settings s) {
        sdk = std::make_unique<InGameAdsSdk>(s);
        events.seen.clear();
        sdk->SetListener(&events);
    }

    eng::HeadlessBackend backend;
    eng::Driver driver{backend};
    Events events;
    std::unique_ptr<InGameAdsSdk> sdk;
};

TEST_F(InGameAdsTest, AVideoPaysAtTheEndOfItsCountdownAndClosesOnlyThen) {
    Use({.loadSeconds = 1.0f, .failChance = 0.0f, .rewardSeconds = 5.0f});
    sdk->Load(AdKind::RewardedVideo, "v");
    driver.Seconds(0.5);
    EXPECT_FALSE(sdk->IsReady("v"));
    driver.Seconds(0.6);
    ASSERT_TRUE(sdk->IsReady("v"));
    sdk->Show(AdKind::RewardedVideo, "v");
    driver.Frames(1);
    EXPECT_EQ(driver.Count("InGameAdPanel"), 1);
    EXPECT_EQ(driver.Active("AdClose"), false);
    EXPECT_EQ(driver.Text("AdCountdown/Seconds"), "5");

    sdk->PressClose();  // too early: nothing
    // With the frame above, this stays just short of the 5 seconds, and the next 0.2 goes past
    // them. The ad still being on screen shows that the early close was ignored.
    driver.Seconds(4.9);
    EXPECT_EQ(events.Count(AdEvent::Reward), 0);
    EXPECT_TRUE(sdk->onScreen().has_value());
    driver.Seconds(0.2);
    EXPECT_EQ(events.Count(AdEvent::Reward), 1);
    EXPECT_EQ(driver.Active("AdClose"), true);
    ASSERT_TRUE(driver.Tap("AdClose")) << driver.lastError();
    EXPECT_EQ(events.Count(AdEvent::Closed), 1);
    EXPECT_EQ(events.Count(AdEvent::Reward), 1);
    driver.Frames(2);
    EXPECT_EQ(driver.Count("InGameAdPanel"), 0);
}

TEST_F(InGameAdsTest, LoadsFailOrRunOutOfTime) {
    Use({.loadSeconds = 1.0f, .failChance = 1.0f});
    sdk->Load(AdKind::Interstitial, "i");
    driver.Seconds(1.1);
    EXPECT_EQ(events.Count(AdEvent::LoadFailed), 1);
    EXPECT_FALSE(sdk->IsReady("i"));

    Use({.loadSeconds = 8.0f, .failChance = 0.0f});
    // The time-out is in milliseconds: 5000 runs out before the 8 second load can finish.
    sdk->Load(AdKind::Splash, "s", 5000);
    driver.Seconds(5.1);
    ASSERT_EQ(events.seen.size(), 1u);
    // A time-out arrives as Loaded with the flag set, not as LoadFailed, so a listener has to look
    // at the flag before it shows the ad.
    EXPECT_EQ(events.seen[0], std::make_pair(AdEvent::Loaded, true));
    EXPECT_FALSE(sdk->IsReady("s"));
    sdk->Show(AdKind::Splash, "s");
    EXPECT_EQ(events.Count(AdEvent::ShowFailed), 1);
}

TEST_F(InGameAdsTest, TheAdsManagerPaysThroughTheBundledSdk) {
    auto installed = std::make_shared<InGameAdsSdk>(InGameAdsSdk::Settings{
        .loadSeconds = 0.5f, .failChance = 0.0f, .splashSeconds = 1.0f, .rewardSeconds = 3.0f});
    eng::Services::Current().ads = installed;
    AdManager* ads = AdManager::Instance();
    // The empty scene has no DialogView to start the manager, so the test does it, after
    // installing the SDK that the manager is to use.
    ads->Init();
    driver.Seconds(0.6);  // the splash is loaded and shown at once
    ASSERT_TRUE(installed->onScreen().has_value());
    EXPECT_EQ(installed->onScreen()->kind, AdKind::Splash);
    driver.Seconds(1.1);
    ASSERT_TRUE(driver.Tap("AdClose")) << driver.lastError();

    int paid = 0;
    ads->ShowRewardVideo([&] { ++paid; });
    // The video needs 3 seconds: nothing is paid at 2.9, and the reward comes by 3.1. After the
    // close, one second is enough for the next load, which takes 0.5.
    driver.Seconds(2.9);
    EXPECT_EQ(paid, 0);
    driver.Seconds(0.2);
    EXPECT_EQ(paid, 1);
    ASSERT_TRUE(driver.Tap("AdClose"));
    driver.Seconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(installed->IsReady(AdManager::RewardVideoID));  // the next one came in
}

}  // namespace
