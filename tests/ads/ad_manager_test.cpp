// The advertising layer against the scripted SDK: what is loaded and shown when, which action a
// rewarded video runs, and what the log says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ads/ad_manager.h"
#include "ads/dialog_view.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/driver/driver.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

using eng::Object;
using eng::ScriptedAdsSdk;

// The view's first child is the inactive "no video" dialog that serves as the pattern. Dialogs
// shown later become further children of the view, which is what Dialogs() and the Child(1) lookup
// below rely on.
void BuildAdsScene(eng::Scene&) {
    Object* view = Object::Create("DialogView");
    auto* dialog = view->AddComponent<DialogView>();
    Object* bg = Object::Create("NoVideoDialog", view);
    bg->AddComponent<DialogPanel>();
    bg->SetActive(false);
    dialog->bg = bg->ref();
}

class AdsTest : public ::testing::Test {
  protected:
    AdsTest() {
        // The reward actions are static and outlive a test. An action left over from an earlier
        // test could hold references to that test's local variables, so both are emptied before
        // the scene starts.
        AdManager::rewardSuccessAction = {};
        AdManager::rewardFailedAction = {};
        eng::Scenes::Register("AdsTest", BuildAdsScene);
        eng::Scenes::Load("AdsTest");
        driver.Frames(2);
    }
    ~AdsTest() override { log.Clear(); }

    ScriptedAdsSdk& sdk() { return backend.ads(); }
    AdManager& ads() { return *AdManager::Instance(); }
    // Counts exact matches over the whole history, start-up included. A total of 2 for a load
    // therefore means the one made at start-up and one more.
    int Calls(const std::string& verb, const std::string& placement) {
        const auto& c = sdk().calls();
        return static_cast<int>(
            std::count(c.begin(), c.end(), ScriptedAdsSdk::Call{verb, placement}));
    }
    int Dialogs() {
        Object* view = Object::Find("DialogView");
        int n = 0;
        for (size_t i = 0; i < view->ChildCount(); ++i)
            if (view->Child(i)->activeSelf() && !view->Child(i)->IsDestroying()) ++n;
        return n;
    }

    // The driver is built on the backend, so the backend has to be declared first. All members
    // exist before the constructor's body loads the scene, so the log also holds the start-up
    // lines.
    eng::HeadlessBackend backend;
    eng::Driver driver{backend};
    eng::LogCapture log;  // after the driver's own capture, so that this one is the innermost
};

TEST_F(AdsTest, DialogViewStartsTheSdkAndKeepsOneOfEachLoaded) {
    EXPECT_EQ(Calls("Initialize", AdManager::AppID), 1);
    EXPECT_EQ(Calls("Load", AdManager::InterstitialID), 1);
    EXPECT_EQ(Calls("Load", AdManager::RewardVideoID), 1);
    // Initialisation succeeded: the splash is asked for at once.
    EXPECT_TRUE(log.Contains("展示开屏"));
    EXPECT_EQ(Calls("Load", AdManager::OpenSplashID), 1);
    EXPECT_EQ(sdk().appKey(), AdManager::AppKey);
}

// The wait runs from the first call, although that one had nothing to show. The refused calls at
// 10 s and 39 s must not restart it: if they did, the call at 40 s would be refused too. The three
// loads at the end are start-up, the first call and the close.
TEST_F(AdsTest, InterstitialsAreSpacedByFortySeconds) {
    ads().ShowInterstitialAd();  // nothing loaded: it loads another
    EXPECT_EQ(Calls("Load", AdManager::InterstitialID), 2);
    driver.Seconds(10);
    ads().ShowInterstitialAd();
    driver.Seconds(29);
    ads().ShowInterstitialAd();
    EXPECT_EQ(Calls("Load", AdManager::InterstitialID), 2);  // 10 s and 39 s only logged
    sdk().SetReady(true);
    driver.Seconds(1);  // 40 s after the first
    ads().ShowInterstitialAd();
    EXPECT_EQ(Calls("Show", AdManager::InterstitialID), 1);
    EXPECT_EQ(sdk().showing(), AdManager::InterstitialID);
    sdk().Close();  // the next one is loaded at once
    EXPECT_EQ(Calls("Load", AdManager::InterstitialID), 3);
    EXPECT_TRUE(
        log.Contains("Developer callback onInterstitialAdClose :" + AdManager::InterstitialID));
}

TEST_F(AdsTest, TheRewardRunsOnceAndOnlyWhenWatchedToTheEnd) {
    sdk().SetReady(true);
    int paid = 0;
    ads().ShowRewardVideo([&] { ++paid; });
    EXPECT_EQ(sdk().showing(), AdManager::RewardVideoID);
    driver.Frames(3);
    EXPECT_EQ(paid, 0);  // started is not watched
    sdk().Reward();
    EXPECT_EQ(paid, 1);
    // The close is reported twice after the reward. Neither report may pay again or open the
    // dialog, and the two frames let work queued for the main thread run before the check.
    sdk().Close();
    sdk().Close();
    driver.Frames(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_TRUE(log.Contains("Developer onReward------->reward action"));

    // Closed before the end: neither action, and the next video is loaded.
    const int loads = Calls("Load", AdManager::RewardVideoID);
    ads().ShowRewardVideo([&] { ++paid; });
    sdk().Close();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Calls("Load", AdManager::RewardVideoID), loads + 1);
}

TEST_F(AdsTest, NoVideoOrAFailedOneShowsTheDialogAndNeverPays) {
    int paid = 0;
    ads().ShowRewardVideo([&] { ++paid; });  // nothing loaded
    EXPECT_EQ(Dialogs(), 1);
    sdk().SetReady(true);  // the load started by the call now arrives
    driver.Frames(2);
    EXPECT_EQ(paid, 0);

    ads().ShowRewardVideo([&] { ++paid; });
    sdk().Fail("decoder");
    EXPECT_EQ(Dialogs(), 2);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(
        log.Contains("Developer onAdVideoClosedEvent------->{\"code\":2,\"message\":\"decoder\"}"));

    // Child 0 is the inactive pattern from BuildAdsScene, so child 1 is the first dialog shown.
    Object* first = Object::Find("DialogView")->Child(1);
    first->GetComponent<DialogPanel>()->Close();
    driver.Frames(1);
    EXPECT_EQ(Dialogs(), 1);
}

// The manager keeps a single reward action, so the second request replaces the first. One reward
// then runs the second action alone, and the first is dropped without being paid.
TEST_F(AdsTest, OnlyTheLastRequestedRewardIsPaid) {
    sdk().SetReady(true);
    std::vector<int> paid;
    ads().ShowRewardVideo([&] { paid.push_back(1); });
    ads().ShowRewardVideo([&] { paid.push_back(2); });
    sdk().Reward();
    EXPECT_THAT(paid, ::testing::ElementsAre(2));
}

TEST_F(AdsTest, ARewardReportedFromAnotherThreadIsPaidOnTheMainThread) {
    sdk().SetReady(true);
    std::thread::id paidOn;
    int paid = 0;
    ads().ShowRewardVideo([&] {
        ++paid;
        paidOn = std::this_thread::get_id();
    });
    std::thread network([&] { sdk().Reward(); });
    // After the join the report has certainly been made, so a count still at 0 proves that the
    // reward was queued and not run on the network thread. The join also lets this thread read the
    // count without a data race.
    network.join();
    EXPECT_EQ(paid, 0);  // waits for the frame loop
    driver.Frames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}

TEST_F(AdsTest, TheSplashShowsWhenLoadedAndAfterEachReturnButNotAfterATimeOut) {
    sdk().TimeOut();  // the splash load asked for at start-up gives up
    EXPECT_EQ(Calls("Show", AdManager::OpenSplashID), 0);
    // Pausing and resuming plays the part of leaving the game and coming back. The return asks for
    // a splash again, which makes two loads with the one at start-up.
    backend.engine().Pause(true);
    backend.engine().Pause(false);
    EXPECT_EQ(Calls("Load", AdManager::OpenSplashID), 2);
    sdk().SetReady(true);  // loaded in time: shown at once
    EXPECT_EQ(Calls("Show", AdManager::OpenSplashID), 1);
    EXPECT_EQ(sdk().showing(), AdManager::OpenSplashID);
}

TEST(AdsInit, AFailedInitialisationIsOnlyLoggedAndTheKeyNeverIs) {
    // The fixture is not used here because its constructor already loads the scene, and with it
    // starts the SDK. The failing result has to be set before that.
    eng::HeadlessBackend backend;
    eng::Driver driver{backend};
    eng::LogCapture log;
    backend.ads().SetInitResult("offline");
    eng::Scenes::Register("AdsTest", BuildAdsScene);
    eng::Scenes::Load("AdsTest");
    driver.Frames(2);
    EXPECT_TRUE(log.Contains("Developer callback SDK initFail:offline"));
    EXPECT_FALSE(log.Contains("展示开屏"));
    // Both calls are made after the failed start so that the lines they log are searched for the
    // key as well.
    AdManager::Instance()->ShowRewardVideo([] {});
    AdManager::Instance()->ShowInterstitialAd();
    for (const std::string& line : log.Texts())
        EXPECT_EQ(line.find(AdManager::AppKey), std::string::npos) << line;
}

}  // namespace
