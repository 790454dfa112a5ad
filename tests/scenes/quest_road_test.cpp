// The road of a quest, from a tap on a cat to its reward and the cats it brings.
#include <limits>
#include <set>

#include "app/menu_button_control.h"
#include "core/cat_var.h"
#include "game_fixture.h"

using namespace gametest;

namespace {

// Follows a quest from dispatch to reward, with the limits and refusals on the way. Each test
// writes a save, loads the game from it and then acts by taps or static requests, while frames,
// seconds or a moved clock let time pass. A dispatched cat leaves playerActiveCats for
// playerBusyCats and gains an entry in playerQuests; collecting pays and brings it home, and
// closing the reward message counts the quest. This helper puts one cat object in both
// collections, so the list is filled before its first element is shared.
void OneCatAtHome(PlayerSaveData& d, double totalQuests = 0) {
    d.pPlayerAllCats = {Cat(1, 0)};
    d.pPlayerActiveCats.Add(1, d.pPlayerAllCats[0]);
    d.pTotalQuests = totalQuests;
}

TEST_F(GameTest, FirstQuestFromTapToReward) {
    Save([](PlayerSaveData& d) { OneCatAtHome(d); });
    LoadGame();
    SendOnQuest(1);
    ASSERT_TRUE(player().playerQuests.ContainsKey(1));
    const BuscasVar& quest = player().playerQuests.at(1);
    EXPECT_EQ(quest.buscaTime, 10);
    EXPECT_EQ(quest.buscaReward, 20);
    EXPECT_EQ(quest.buscaCurrency, 1);
    // The start must lie within the last second: dispatching may itself take some frames, so it
    // need not equal the present time.
    EXPECT_LE(quest.buscaStarted.ticks, backend().Now().ticks);
    EXPECT_GE(quest.buscaStarted.ticks, (backend().Now() - eng::TimeSpan::FromSeconds(1)).ticks);
    EXPECT_FALSE(player().playerActiveCats.ContainsKey(1));
    EXPECT_EQ(player().playerBusyCats, std::vector<int>{1});
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::QUESTMENUINDEX);

    driver().Seconds(5);  // the departure has taken the cat out of the scenery
    EXPECT_EQ(driver().Count("@CatVar"), 0);
    EXPECT_EQ(driver().Count("#BuscaPrefab"), 1);
    // The row starts a frame after the dispatch, from the whole seconds left: 9.
    EXPECT_EQ(driver().Text("#BuscaPrefab/TimeText"), "04");
    // With the 5 s above this makes 10.5 s, just past the quest's 10 s.
    driver().Seconds(5.5);
    EXPECT_EQ(driver().Text("#BuscaPrefab/TimeText"), "Ok");

    ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
    // The pay goes in at the tap on the row: 100 coins and the reward of 20 make 120.
    EXPECT_EQ(player().playerCoins, 120);
    EXPECT_FALSE(player().playerQuests.ContainsKey(1));
    EXPECT_TRUE(player().playerBusyCats.empty());
    ASSERT_TRUE(player().playerActiveCats.ContainsKey(1));
    // The place at home is drawn anew, so only its range is checked: 0 to 11.
    const int pos = (*player().playerActiveCats.Find(1))->catPosId;
    EXPECT_GE(pos, 0);
    EXPECT_LT(pos, 12);
    EXPECT_EQ(player().playerAllCats[0]->catPosId, pos);  // the display copies it over
    EXPECT_EQ(driver().Count("@CatVar"), 1);              // drawn back home
    EXPECT_TRUE(QuestBusyUpdate::coinsMessage);
    EXPECT_EQ(driver().Text("CMCoinValue"), "20");
    EXPECT_EQ(player().totalQuests, 0.0);  // counted only when the message closes

    ASSERT_TRUE(driver().TapAt({360, 640}));
    EXPECT_FALSE(QuestBusyUpdate::coinsMessage);
    EXPECT_EQ(player().totalQuests, 1.0);
    // The row of the collected quest goes when the rows are rebuilt, which takes a frame.
    driver().Frames(1);
    EXPECT_EQ(driver().Count("#BuscaPrefab"), 0);
}

TEST_F(GameTest, FifthCompletedQuestBringsTheSecondCat) {
    Save([this](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(1, 0)};
        d.pPlayerBusyCats = {1};
        // A 30 s quest begun 60 s ago is already over when the game loads, so no waiting is
        // needed.
        d.pPlayerQuests.Add(
            1, BuscasVar(30, 20, 1, 0, backend().Now() - eng::TimeSpan::FromSeconds(60)));
        d.pTotalQuests = 4;
    });
    LoadGame();
    OpenQuestPanel();
    EXPECT_EQ(driver().Text("#BuscaPrefab/TimeText"), "Ok");  // overdue: complete at once
    ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
    // Collecting alone brings no cat. The count goes from 4 to 5 only when the message closes, and
    // that adds the second one.
    EXPECT_EQ(player().playerAllCats.size(), 1u);
    ASSERT_TRUE(driver().TapAt({360, 640}));
    driver().Frames(1);
    EXPECT_EQ(player().totalQuests, 5.0);
    ASSERT_EQ(player().playerAllCats.size(), 2u);
    EXPECT_NE(player().playerAllCats[1]->catId, 1);
    EXPECT_TRUE(gatolar::PlayerData::catMessage);
    EXPECT_EQ(driver().Active("NewCatMessage"), true);
    EXPECT_EQ(driver().Count("@CatVar"), 2);
}

// A wallet or counter at the limit of its 32-bit field stays there: wrapping would leave the
// player with a negative balance in every later save.
TEST_F(GameTest, RewardsAndCountersStopAtTheirLimit) {
    const int kMax = std::numeric_limits<int>::max();
    // Every quest pays 20, in coins for currency 1 and rubies for 2. From kMax - 5 the sum would
    // pass the limit and stops at kMax; from kMax - 20 it lands on it exactly; a full wallet stays
    // full. The other wallet keeps its value.
    const struct {
        int currency;
        int coins, rubies;
        int coinsAfter, rubiesAfter;
    } cases[] = {
        {1, kMax - 5, 0, kMax, 0},
        {1, kMax - 20, 7, kMax, 7},
        {2, 3, kMax - 1, 3, kMax},
        {2, 3, kMax, 3, kMax},
    };
    for (const auto& c : cases) {
        StartBackend(kStart);
        ResetRequests();
        Save([&](PlayerSaveData& d) {
            d.pPlayerAllCats = {Cat(1, 0)};
            d.pPlayerBusyCats = {1};
            d.pPlayerQuests.Add(1, BuscasVar(30, 20, c.currency, 0,
                                             backend().Now() - eng::TimeSpan::FromSeconds(60)));
            d.pCoins = c.coins;
            d.pRuby = c.rubies;
        });
        LoadGame();
        OpenQuestPanel();
        ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
        EXPECT_EQ(player().playerCoins, c.coinsAfter) << c.coins;
        EXPECT_EQ(player().playerRuby, c.rubiesAfter) << c.rubies;
        // The file is read back too, because the reward is saved as it is collected and the stored
        // balance must be the limited one.
        auto saved = SaveData::LoadPlayer();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->pCoins, c.coinsAfter);
        EXPECT_EQ(saved->pRuby, c.rubiesAfter);
    }

    StartBackend(kStart);
    ResetRequests();
    Save([](PlayerSaveData& d) {
        OneCatAtHome(d);
        // An accepted dispatch can raise this counter by one; at the limit it has to stay where it
        // is while the quest is still created.
        d.pAdCount = kMax;
    });
    LoadGame();
    ASSERT_TRUE(DrawCatAs(1, false));
    SendOnQuest(1);
    ASSERT_TRUE(player().playerQuests.ContainsKey(1));
    EXPECT_EQ(player().questAdCount, kMax);
}

TEST_F(GameTest, TiredCatAndFullHouseAreRefused) {
    Save([](PlayerSaveData& d) { CatsAtHome(d, 5); });
    LoadGame();
    // The state is asked for before sending, so that the refusal has one known cause: here sleep,
    // as nobody is away yet.
    ASSERT_TRUE(DrawCatAs(0, true));
    SendOnQuest(0);
    EXPECT_TRUE(SendTextMessage::messageActive);
    EXPECT_EQ(SendTextMessage::msgText, Tr("SCR_GATOCANSADO"));
    EXPECT_EQ(SendTextMessage::msgType, 0);
    EXPECT_TRUE(player().playerQuests.empty());
    EXPECT_TRUE(player().playerActiveCats.ContainsKey(0));
    driver().TapAt({360, 640});

    // Four cats away: a fifth is refused even when awake.
    for (int id = 1; id <= 4; ++id) {
        ASSERT_TRUE(DrawCatAs(id, false)) << id;
        SendOnQuest(id);
        ASSERT_TRUE(player().playerQuests.ContainsKey(id)) << id;
        driver().Seconds(4.5);  // the departure ends before the next cat is picked
    }
    // The cat refused before for being tired is now awake, which leaves the four absent cats as
    // the only reason. The text must therefore be the other one.
    ASSERT_TRUE(DrawCatAs(0, false));
    ResetRequests();
    SendOnQuest(0);
    EXPECT_EQ(SendTextMessage::msgText, Tr("SCR_CATFULL"));
    EXPECT_EQ(player().playerQuests.Count(), 4);
    EXPECT_TRUE(player().playerActiveCats.ContainsKey(0));
}

TEST_F(GameTest, DebugModeQuestsTakeNoTimeAndNoCatSleeps) {
    Save([](PlayerSaveData& d) {
        CatsAtHome(d, 3);
        d.pDebugMode = true;
        d.pTotalQuests = 30;  // past the first five quests, short of the fourth cat
    });
    LoadGame();
    // DrawCatAs returns whether the cat was drawn in the state asked for, so false is the wanted
    // result here.
    EXPECT_FALSE(DrawCatAs(0, true));  // a hundred redraws, never asleep
    SendOnQuest(1);
    // The dispatch still makes a quest, only with a length of 0 s, so the row and its collection
    // work as for any other.
    EXPECT_EQ(player().playerQuests.at(1).buscaTime, 0);
    driver().Frames(2);
    EXPECT_EQ(driver().Text("#BuscaPrefab/TimeText"), "Ok");
}

TEST_F(GameTest, OnlyCatOwnedIsNeverTired) {
    Save([](PlayerSaveData& d) { OneCatAtHome(d); });
    LoadGame();
    // Asking for a sleeping cat fails when it is the only one owned, so a new player can always
    // send it.
    EXPECT_FALSE(DrawCatAs(1, true));
}

TEST_F(GameTest, TimeInTheBackgroundCountsInFull) {
    Save([this](PlayerSaveData& d) {
        OneCatAtHome(d, 5);
        // The helper left the cat at home. It is taken out again because an absent cat belongs in
        // the busy list and not among the active ones.
        d.pPlayerActiveCats = {};
        d.pPlayerBusyCats = {1};
        d.pPlayerQuests.Add(1, BuscasVar(414, 40, 1, 0, backend().Now()));
    });
    LoadGame();
    OpenQuestPanel();
    EXPECT_NE(driver().Text("#BuscaPrefab/TimeText"), "Ok");
    driver().Pause();
    // The clock moves 600 s while the game is paused, more than the 414 s the quest lasts, so no
    // part of the absence may be lost beyond the 186 s to spare.
    ASSERT_TRUE(driver().AdvanceClock(600));
    driver().Resume();
    driver().Frames(1);  // completes in the first frame, and shows it from the next
    auto* timer = eng::Object::FindComponent<QuestBusyUpdate>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->questComplete);
    driver().Frames(1);
    EXPECT_EQ(driver().Text("#BuscaPrefab/TimeText"), "Ok");
}

TEST_F(GameTest, RedrawRequestedTwiceInAFrameRedrawsOnce) {
    Save([](PlayerSaveData& d) { CatsAtHome(d, 3); });
    LoadGame();
    // References are kept instead of raw pointers because they can still be asked IsAlive after
    // the redraw has destroyed the figures.
    std::vector<eng::Ref<eng::Object>> before;
    for (CatVar* cat : eng::Object::FindComponents<CatVar>()) before.push_back(&cat->object());
    ASSERT_EQ(before.size(), 3u);
    // The request is a flag, not a count: setting it twice before a frame leaves a single redraw
    // to do, and that redraw clears it.
    SceneDisplayControl::showCats = true;
    SceneDisplayControl::showCats = true;
    driver().Frames(1);
    for (const auto& figure : before) EXPECT_FALSE(figure.IsAlive());
    std::vector<eng::Ref<eng::Object>> after;
    for (CatVar* cat : eng::Object::FindComponents<CatVar>()) after.push_back(&cat->object());
    EXPECT_EQ(after.size(), 3u);
    EXPECT_FALSE(SceneDisplayControl::showCats);
    // Two more frames give a leftover request its chance. It would replace the figures again, and
    // those in `after` would no longer be alive.
    driver().Frames(2);
    for (const auto& figure : after) EXPECT_TRUE(figure.IsAlive());  // no second redraw
}

}  // namespace
