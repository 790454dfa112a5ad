// The golden cat: when it appears, what a press on it pays, and that redraws leave it.
#include <limits>

#include "game_fixture.h"

using namespace gametest;

namespace {

// Each cat is one shared object in both lists, so a change through either is seen in the other.
void TwoCats(PlayerSaveData& d) {
    d.pPlayerAllCats = {Cat(0, 0), Cat(1, 1)};
    d.pPlayerActiveCats.Add(0, d.pPlayerAllCats[0]);
    d.pPlayerActiveCats.Add(1, d.pPlayerAllCats[1]);
}

TEST_F(GameTest, GoldenCatAppearsByTheHoursSinceItWasTaken) {
    struct Case {
        double hoursAgo;
        // The expected counts fit the hours part of the elapsed time with whole days left off: 29
        // hours is a day and 5 hours, so the cat shows, while 24 leaves 0 hours and it doesn't.
        int golden;
    } cases[] = {{4 + 59 / 60.0, 0}, {5, 1}, {24, 0}, {29, 1}, {-1, 0}};  // -1: clock set back
    for (const Case& c : cases) {
        // The data folder stays the same for all cases, so each one overwrites the save before
        // loading; the new backend puts the clock back to kStart.
        StartBackend(kStart);
        ResetRequests();
        Save([&](PlayerSaveData& d) {
            TwoCats(d);
            // The first case comes to 17940 seconds, one minute short of the 18000 that make five
            // hours.
            d.pCatGoldTime = kStart - eng::TimeSpan::FromSeconds(c.hoursAgo * 3600);
        });
        LoadGame();
        EXPECT_EQ(driver().Count("CatGoldFigure"), c.golden) << c.hoursAgo << " hours";
    }
}

TEST_F(GameTest, PressingTheGoldenCatPaysFiftyCoinsOnce) {
    Save([](PlayerSaveData& d) {
        TwoCats(d);
        d.pCatGoldTime = kStart - eng::TimeSpan::FromSeconds(6 * 3600);
    });
    LoadGame();
    ASSERT_EQ(driver().Count("CatGoldFigure"), 1);
    eng::Object* gold = eng::Object::Find("CatGoldFigure");
    // Finds the scene position whose coordinates equal the figure's exactly; -1 for no match also
    // fails the check below.
    const int pos = [&] {
        const auto& spots = SceneDisplayControl::Instance->ScenePos();
        for (size_t i = 0; i < spots.size(); ++i)
            if (spots[i] == gold->layout.anchoredPosition) return static_cast<int>(i);
        return -1;
    }();
    EXPECT_GE(pos, 2);  // positions 0 and 1 are the cats'

    // A redraw of the cats leaves it where it is.
    SceneDisplayControl::showCats = true;
    driver().Frames(1);
    ASSERT_EQ(driver().Count("CatGoldFigure"), 1);

    eng::Object* bg = eng::Object::Find("SceneryBG");
    bg->layout.anchoredPosition.x += eng::kCanvasWidth / 2 - gold->WorldPosition().x;
    driver().Frames(1);
    // Read before the tap because the clock may move on while the tap is played, hence the
    // comparison by "at least" further down.
    const eng::DateTime pressedAt = backend().Now();
    ASSERT_TRUE(driver().Tap("!ShowAd")) << driver().lastError();
    // The save keeps the 100 coins of a new game, and the press adds 50.
    EXPECT_EQ(player().playerCoins, 150);
    EXPECT_TRUE(SendTextMessage::coinMessageActive);
    EXPECT_EQ(SendTextMessage::msgText, Tr("MSGMENU_COINDESC"));
    EXPECT_EQ(SendTextMessage::msgCoinValue, 50);
    EXPECT_EQ(SendTextMessage::msgCurrency, 1);
    EXPECT_GE(player().catGoldTime.ticks, pressedAt.ticks);
    EXPECT_EQ(driver().Count("CatGoldFigure"), 0);
    driver().Frames(30);
    EXPECT_EQ(driver().Count("CatGoldFigure"), 0);  // not before the scene starts again
    EXPECT_EQ(player().playerCoins, 150);
}

TEST_F(GameTest, GoldenCatPaysNoMoreThanTheWalletHolds) {
    const int kMax = std::numeric_limits<int>::max();
    Save([&](PlayerSaveData& d) {
        TwoCats(d);
        d.pCatGoldTime = kStart - eng::TimeSpan::FromSeconds(6 * 3600);
        // Only 10 coins fit below the largest int, so a plain addition of 50 would overflow; the
        // balance has to stop at the maximum.
        d.pCoins = kMax - 10;
    });
    LoadGame();
    ASSERT_EQ(driver().Count("CatGoldFigure"), 1);
    eng::Object* gold = eng::Object::Find("CatGoldFigure");
    eng::Object* bg = eng::Object::Find("SceneryBG");
    // Scrolls the scenery by the figure's distance from the middle of the canvas, so that the tap
    // can reach it after the next frame.
    bg->layout.anchoredPosition.x += eng::kCanvasWidth / 2 - gold->WorldPosition().x;
    driver().Frames(1);
    ASSERT_TRUE(driver().Tap("!ShowAd")) << driver().lastError();
    EXPECT_EQ(player().playerCoins, kMax);
    EXPECT_EQ(SendTextMessage::msgCoinValue, 50);  // the message still says what was won
}

}  // namespace
