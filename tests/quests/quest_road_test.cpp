// The road of a quest through the main scene, driven like a player would: a tap on a cat, its
// quest button, the row counting down, the tap that collects, the reward message and its close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/translation.h"
#include "game_fixture.h"
#include "platform/tween.h"

using namespace questtest;
using ::testing::HasSubstr;

namespace {

TEST_F(GameTest, FirstQuestFromTapToReward) {
    Start();
    ASSERT_TRUE(driver.Tap("!CloseTutorialMessage")) << driver.lastError();
    ASSERT_EQ(P().playerAllCats.size(), 1u);
    ASSERT_TRUE(driver.Tap("CMText"));  // closes the new-cat message
    const int cat = P().playerAllCats[0]->catId;
    const std::string name = P().playerAllCats[0]->catName.value_or("");

    eng::Object* figure = Figure(cat);
    ASSERT_TRUE(figure);
    BringIntoView(figure);
    ASSERT_TRUE(driver.Tap(CatPath(figure)));
    EXPECT_EQ(driver.Active("#CatMenu"), true);
    EXPECT_EQ(driver.Text("#CatMenu/CatName"), name);

    ASSERT_TRUE(driver.Tap("!CatGoQuest")) << driver.lastError();
    const eng::DateTime sentAt = backend.Now();
    const BuscasVar* quest = P().playerQuests.Find(cat);
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->buscaTime, 10);
    EXPECT_EQ(quest->buscaReward, 20);
    EXPECT_EQ(quest->buscaCurrency, 1);
    EXPECT_EQ(quest->buscaAd, 0);
    EXPECT_LE((sentAt - quest->buscaStarted).TotalSeconds(), 1.0 / 30);
    EXPECT_EQ(P().playerBusyCats, std::vector<int>{cat});
    EXPECT_FALSE(P().playerActiveCats.ContainsKey(cat));
    EXPECT_EQ(P().questAdCount, 1);
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::QUESTMENUINDEX);
    // Written at once: the save already has the cat away.
    auto saved = SavedFile();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->pPlayerQuests.ContainsKey(cat));
    EXPECT_EQ(saved->pPlayerBusyCats, std::vector<int>{cat});

    // The cat leaves in a vehicle while the scenery holds still; the row counts down.
    EXPECT_EQ(driver.Count("Vehicle"), 1);
    EXPECT_FALSE(eng::Object::Find("Scenery")->GetComponent<eng::ScrollView>()->horizontal);
    driver.Seconds(3);
    EXPECT_EQ(driver.Count("#BuscaPrefab"), 1);
    // The row started a frame after the dispatch, from the whole seconds left: 9.
    EXPECT_EQ(driver.Text("#BuscaPrefab/TimeText"), "06");
    driver.Seconds(1.1);
    EXPECT_EQ(driver.Count("Vehicle"), 0);
    EXPECT_EQ(Figure(cat), nullptr);
    EXPECT_TRUE(eng::Object::Find("Scenery")->GetComponent<eng::ScrollView>()->horizontal);

    driver.Seconds(6);
    EXPECT_EQ(driver.Text("#BuscaPrefab/TimeText"), "Ok");
    EXPECT_EQ(P().playerCoins, 100);

    ASSERT_TRUE(driver.Tap("#BuscaPrefab")) << driver.lastError();
    EXPECT_EQ(P().playerCoins, 120);
    EXPECT_FALSE(P().playerQuests.ContainsKey(cat));
    EXPECT_TRUE(P().playerBusyCats.empty());
    ASSERT_TRUE(P().playerActiveCats.ContainsKey(cat));
    EXPECT_NE(Figure(cat), nullptr);
    EXPECT_EQ(driver.Active("QuestRewardMessage/CoinsMessage"), true);
    EXPECT_EQ(driver.Text("QuestRewardMessage/CoinsMessage/CMCoinValue"), "20");
    EXPECT_EQ(eng::Object::Find("QuestRewardMessage/CoinsMessage/CMCoin")
                  ->GetComponent<eng::Image>()
                  ->sprite.path(),
              "Sprites/UI/Coin");
    EXPECT_EQ(P().totalQuests, 0);
    saved = SavedFile();
    EXPECT_EQ(saved->pCoins, 120);
    EXPECT_EQ(saved->pTotalQuests, 0);  // the count waits for the message to close
    EXPECT_TRUE(saved->pPlayerActiveCats.ContainsKey(cat));

    driver.Frames(5);
    EXPECT_EQ(P().totalQuests, 0);
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    EXPECT_EQ(driver.Active("QuestRewardMessage"), false);
    EXPECT_EQ(P().totalQuests, 1);
    EXPECT_EQ(driver.Count("#BuscaPrefab"), 0);
}

TEST_F(GameTest, CatComesHomeToAFreePositionWithItsNameAndClothes) {
    auto dressed = Cat(3, 0, "Mina");
    dressed->cHat = true;
    dressed->cHatId = 7;
    auto save = SaveWithCats({Cat(0, 1), Cat(1, 2), dressed});
    AddQuest(save, 3, 30, 20, 1, 60);
    Start(save);
    QuestBusyUpdate* row = Row(3);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->questComplete);  // overdue when the scene started: complete at once
    EXPECT_EQ(driver.Active("#BuscaPrefab/CatHat"), true);
    EXPECT_EQ(row->object().FindChild("CatHat")->GetComponent<eng::Image>()->sprite.path(),
              "Roupas/Chapeus/pirataHI");

    ASSERT_TRUE(driver.Tap("!QuestButton") || driver.Tap("QuestButton"));
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab")) << driver.lastError();
    const PlayerCatPtr* home = P().playerActiveCats.Find(3);
    ASSERT_TRUE(home && *home);
    EXPECT_NE((*home)->catPosId, 1);
    EXPECT_NE((*home)->catPosId, 2);
    EXPECT_EQ((*home)->catSceneId, 0);
    // The at-home record carries only the place; name and clothes stay on the all-cats record.
    EXPECT_EQ((*home)->catName.value_or("?"), "");
    EXPECT_FALSE((*home)->cHat);
    EXPECT_EQ(P().playerAllCats[2]->catName.value_or(""), "Mina");
    EXPECT_EQ(P().playerAllCats[2]->catPosId, (*home)->catPosId);
    eng::Object* figure = Figure(3);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetComponent<CatVar>()->catName, "Mina");
    EXPECT_EQ(figure->FindChild("Hat")->activeSelf(), true);
}

TEST_F(GameTest, RefusalsChangeNothing) {
    auto save = SaveWithCats({Cat(0, 0), Cat(1, 1), Cat(2, 2), Cat(3, 3), Cat(4, 4), Cat(5, 5)});
    save.pTotalQuests = 12;
    save.pAdCount = 2;
    for (int id : {0, 1, 2}) AddQuest(save, id, 500, 10, 1);
    Start(save);

    // An asleep cat is refused even with room for it.
    eng::Object* sleeper = Figure(4);
    ASSERT_TRUE(sleeper);
    sleeper->GetComponent<CatVar>()->tiredOut = true;
    SendOnQuest(4, false);
    EXPECT_TRUE(SendTextMessage::messageActive);
    EXPECT_EQ(SendTextMessage::msgText, Translate("SCR_GATOCANSADO"));
    EXPECT_EQ(SendTextMessage::msgType, 0);
    EXPECT_EQ(P().playerQuests.Count(), 3);
    EXPECT_NE(Figure(4), nullptr);
    driver.Frames(2);
    ASSERT_TRUE(driver.Tap("MessagePanel")) << driver.lastError();

    SendOnQuest(5);
    ASSERT_EQ(P().playerQuests.Count(), 4);
    EXPECT_EQ(P().questAdCount, 3);
    driver.Seconds(4.5);

    // A fifth cat: "four are away"; and an asleep one still hears that it is tired.
    const auto before = std::filesystem::last_write_time(SaveData::Path());
    SendOnQuest(3);
    EXPECT_EQ(SendTextMessage::msgText, Translate("SCR_CATFULL"));
    driver.Frames(2);
    ASSERT_TRUE(driver.Tap("MessagePanel"));
    sleeper = Figure(4);
    sleeper->GetComponent<CatVar>()->tiredOut = true;
    SendOnQuest(4, false);
    EXPECT_EQ(SendTextMessage::msgText, Translate("SCR_GATOCANSADO"));
    EXPECT_EQ(P().playerQuests.Count(), 4);
    EXPECT_EQ(P().questAdCount, 3);
    EXPECT_TRUE(P().playerActiveCats.ContainsKey(3));
    EXPECT_NE(Figure(3), nullptr);
    EXPECT_EQ(driver.Count("Vehicle"), 0);
    EXPECT_EQ(std::filesystem::last_write_time(SaveData::Path()), before);
}

TEST_F(GameTest, FourRowsCentredAndOneFinished) {
    auto save = SaveWithCats({Cat(0, 0), Cat(1, 1), Cat(2, 2), Cat(3, 3)});
    AddQuest(save, 0, 300, 10, 1);
    AddQuest(save, 1, 30, 5, 2, 40);
    AddQuest(save, 2, 3600, 20, 1);
    AddQuest(save, 3, 90, 30, 1, 12.7);
    Start(save);
    auto rows = driver.FindAll("#BuscaPrefab");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    const float width = eng::Object::Find("BuscaContainer")->Width();
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ((*rows)[i]->layout.anchoredPosition.x, (i - 1.5f) * width / 4) << i;
    // In the order of the running quests, each with its cat and its own time.
    EXPECT_EQ((*rows)[0]->GetComponent<QuestBusyUpdate>()->questId, 0);
    EXPECT_EQ((*rows)[3]->GetComponent<QuestBusyUpdate>()->questId, 3);
    EXPECT_EQ(Row(3)->pauseTime, 77);  // 90 s begun 12.7 s ago: 77.3, truncated
    EXPECT_EQ(driver.Text("#BuscaPrefab[2]/TimeText"), "3,600");
    EXPECT_EQ(driver.Text("#BuscaPrefab[1]/TimeText"), "Ok");
    EXPECT_EQ((*rows)[1]->FindChild("TimeBg")->GetComponent<eng::Image>()->sprite.path(),
              "Sprites/UI/V2Buscas/BBTimeReady");
    EXPECT_EQ((*rows)[1]->GetComponent<eng::Graphic>()->color,
              eng::Color::FromBytes(216, 248, 166));
    EXPECT_EQ((*rows)[0]->FindChild("CatImg")->GetComponent<eng::Image>()->sprite.path(),
              "CatHelpers/Heads/CatHead1");

    // A ruby quest pays rubies and shows the ruby.
    ASSERT_TRUE(driver.Tap("QuestButton"));
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab[1]"));
    EXPECT_EQ(P().playerRuby, 55);
    EXPECT_EQ(P().playerCoins, 100);
    EXPECT_EQ(driver.Text("QuestRewardMessage/CoinsMessage/CMCoinValue"), "5");
    EXPECT_EQ(eng::Object::Find("QuestRewardMessage/CoinsMessage/CMCoin")
                  ->GetComponent<eng::Image>()
                  ->sprite.path(),
              "Sprites/UI/rubyIcon");
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    EXPECT_EQ(driver.Count("#BuscaPrefab"), 3);
}

TEST_F(GameTest, SecondCollectionWhileTheMessageIsOpenWaits) {
    auto save = SaveWithCats({Cat(0, 0), Cat(1, 1)});
    AddQuest(save, 0, 10, 10, 1, 100);
    AddQuest(save, 1, 10, 30, 1, 100);
    Start(save);
    ASSERT_TRUE(driver.Tap("QuestButton"));
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab[0]"));
    EXPECT_EQ(P().playerCoins, 110);
    Row(1)->OnCompletedQuest();  // whatever reaches the other row, the message holds it off
    EXPECT_EQ(P().playerCoins, 110);
    EXPECT_TRUE(P().playerQuests.ContainsKey(1));
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    driver.Frames(1);
    ASSERT_TRUE(Row(1));
    EXPECT_TRUE(Row(1)->questComplete);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab"));
    EXPECT_EQ(P().playerCoins, 140);
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    EXPECT_EQ(P().totalQuests, 2);
}

TEST_F(GameTest, FifthCompletedQuestBringsTheSecondCat) {
    auto save = SaveWithCats({Cat(0, 0, "Tina")});
    save.pTotalQuests = 4;
    Start(save);
    SendOnQuest(0);
    EXPECT_EQ(P().playerQuests.Find(0)->buscaTime, 30);
    driver.Seconds(31);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab"));
    EXPECT_EQ(P().playerAllCats.size(), 1u);
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    EXPECT_EQ(P().totalQuests, 5);
    driver.Frames(1);
    ASSERT_EQ(P().playerAllCats.size(), 2u);
    EXPECT_TRUE(gatolar::PlayerData::catMessage);
    // The next quest follows the longer rule.
    QuestsDictionary::updateQuestDictionary = true;
    driver.Frames(1);
    EXPECT_EQ(QuestsDictionary::questList.at(0).questTime, 30);  // 5 is not above 5
}

TEST_F(GameTest, DebugModeQuestEndsOnItsFirstFrame) {
    auto save = SaveWithCats({Cat(0, 0)});
    save.pDebugMode = true;
    save.pTotalQuests = 3;
    Start(save);
    SendOnQuest(0);
    EXPECT_EQ(P().playerQuests.Find(0)->buscaTime, 0);
    driver.Frames(2);
    ASSERT_TRUE(Row(0));
    EXPECT_TRUE(Row(0)->questComplete);
    EXPECT_EQ(driver.Text("#BuscaPrefab/TimeText"), "Ok");
}

TEST_F(GameTest, TimeInTheBackgroundCountsInFull) {
    auto save = SaveWithCats({Cat(0, 0)});
    save.pTotalQuests = 5;
    Start(save);
    SendOnQuest(0);
    EXPECT_EQ(P().playerQuests.Find(0)->buscaTime, 414);
    driver.Seconds(5);
    ASSERT_TRUE(Row(0));
    EXPECT_FALSE(Row(0)->questComplete);
    driver.Pause();
    backend.AdvanceClock(eng::TimeSpan::FromSeconds(600));
    driver.Resume();
    driver.Frames(1);
    EXPECT_TRUE(Row(0)->questComplete);
}

TEST_F(GameTest, ShorterAbsenceTakesOnlyItsOwnTime) {
    auto save = SaveWithCats({Cat(1, 1)});
    AddQuest(save, 1, 300, 10, 1);
    Start(save);
    // A return to the foreground that no pause came before changes nothing.
    driver.Resume();
    driver.Frames(1);
    ASSERT_TRUE(Row(1));
    EXPECT_FALSE(Row(1)->questComplete);
    driver.Pause();
    backend.AdvanceClock(eng::TimeSpan::FromSeconds(100));
    driver.Resume();
    driver.Frames(1);
    EXPECT_NEAR(Row(1)->passingTime, 200, 0.2);
}

TEST_F(GameTest, ShortcutGoesToTheFirstRowAndCompletesAtOnce) {
    auto save = SaveWithCats({Cat(0, 0), Cat(1, 1), Cat(2, 2)});
    save.pTotalQuests = 7;
    save.pAdCount = 4;
    Start(save);
    SendOnQuest(0);  // the counter reaches 5
    EXPECT_EQ(P().questAdCount, 5);
    driver.Frames(2);
    EXPECT_TRUE(QuestMenuControl::adOn);
    EXPECT_TRUE(Row(0)->activeAd);
    EXPECT_EQ(driver.Active("#BuscaPrefab/AdButton"), true);

    driver.Seconds(4.5);
    SendOnQuest(1);  // sent while the shortcut is on: the counter stays
    EXPECT_EQ(P().questAdCount, 5);
    driver.Seconds(0.5);
    EXPECT_TRUE(Row(0)->activeAd);
    EXPECT_FALSE(Row(1)->activeAd);
    EXPECT_EQ(driver.Active("#BuscaPrefab[1]/AdButton"), false);

    driver.TakeLog();
    ASSERT_TRUE(driver.Tap("#BuscaPrefab[0]"));
    EXPECT_TRUE(Row(0)->questComplete);
    EXPECT_FALSE(QuestMenuControl::adOn);
    EXPECT_EQ(driver.Active("#BuscaPrefab[0]/AdButton"), false);
    bool logged = false;
    for (const eng::LogLine& l : driver.TakeLog())
        logged |= l.text == "Video completed - Offer a reward to the player";
    EXPECT_TRUE(logged);
    EXPECT_EQ(P().playerCoins, 100);  // the quest is complete, not yet collected
    const BuscasVar quest = *P().playerQuests.Find(0);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab[0]"));
    EXPECT_EQ(quest.buscaCurrency == 1 ? P().playerCoins - 100 : P().playerRuby - 50,
              quest.buscaReward);
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    driver.Frames(1);
    // The rebuild after the message offers the shortcut again, to the row left.
    EXPECT_TRUE(Row(1)->activeAd);
}

TEST_F(GameTest, ShortcutCounterMovesOnOnlyWhenNoRowOffersIt) {
    auto save = SaveWithCats({Cat(0, 0), Cat(1, 1)});
    save.pTotalQuests = 7;
    save.pAdCount = 5;
    AddQuest(save, 0, 400, 10, 1);
    Start(save);
    ASSERT_TRUE(Row(0)->activeAd);
    Row(0)->ShowAd();
    EXPECT_FALSE(QuestMenuControl::adOn);

    // Right after the shortcut, before any rebuild, a dispatch counts: 6, which the rebuild
    // starts again at 1, so no row offers the shortcut. The rebuild also restarts the used row
    // from its record: only the record lasts, so its quest counts down again.
    driver.TakeLog();
    SendOnQuest(1);
    driver.Frames(2);
    EXPECT_EQ(P().questAdCount, 1);
    EXPECT_FALSE(QuestMenuControl::adOn);
    EXPECT_EQ(driver.Count("#BuscaPrefab/AdButton"), 0);
    EXPECT_FALSE(Row(0)->questComplete);
    int restarted = 0;
    for (const eng::LogLine& l : driver.TakeLog()) restarted += l.text == "ASS: 1";
    EXPECT_EQ(restarted, 2);
}

TEST_F(GameTest, RebuildRequestsMadeTwiceInAFrameRebuildOnce) {
    auto save = SaveWithCats({Cat(0, 0), Cat(1, 1)});
    AddQuest(save, 0, 300, 10, 1);
    AddQuest(save, 1, 300, 10, 1);
    Start(save);
    driver.TakeLog();
    QuestMenuControl::updateQuests = true;
    QuestMenuControl::updateQuests = true;
    driver.Frames(3);
    int built = 0;
    for (const eng::LogLine& l : driver.TakeLog()) built += l.text.rfind("ASS: ", 0) == 0;
    EXPECT_EQ(built, 2);  // one line per row of one rebuild
    EXPECT_EQ(driver.Count("#BuscaPrefab"), 2);
}

// Two runs of the program one after the other on the same data folder.
TEST(GameRuns, QuestRunsOnInTheNextRunOfTheGame) {
    RegisterGame();
    std::string dir;
    {
        ResetStatics();
        eng::HeadlessBackend first(Options());
        dir = first.dataDir() + "/kept";
    }
    {
        ResetStatics();
        eng::HeadlessBackend first(Options(dir));
        eng::Driver d(first);
        ASSERT_TRUE(SaveData::SavePData(SaveWithCats({Cat(0, 0)})));
        eng::Scenes::Load("Game");
        d.Frames(2);
        SendOnQuest(d, 0);
        d.Seconds(2);
        d.Quit();
    }
    ResetStatics();
    eng::HeadlessBackend second(Options(dir, kStart + eng::TimeSpan::FromSeconds(6)));
    eng::Driver d(second);
    eng::Scenes::Load("Game");
    d.Frames(2);
    ASSERT_TRUE(gatolar::PlayerData::Instance->playerQuests.ContainsKey(0));
    EXPECT_EQ(d.Text("#BuscaPrefab/TimeText"), "04");
    EXPECT_EQ(Figure(0), nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(GameTest, ForeignSaveDrawsWhatItCanAndLogsTheRest) {
    // Every one of the twelve standing positions is held (by cats the catalogue does not have),
    // a quest belongs to an unknown cat and a cat wears a hat that does not exist.
    auto save = SaveWithCats({});
    for (int id = 20; id < 32; ++id) {
        auto c = Cat(id, id - 20);
        save.pPlayerAllCats.push_back(c);
        save.pPlayerActiveCats.Add(id, c);
    }
    auto odd = Cat(1, 0);
    odd->cHat = true;
    odd->cHatId = 99;
    save.pPlayerAllCats.push_back(odd);
    AddQuest(save, 1, 10, 10, 1, 100);
    auto stray = Cat(42, 0);
    save.pPlayerAllCats.push_back(stray);
    AddQuest(save, 42, 10, 10, 1, 100);
    eng::LogCapture log;
    Start(save);
    EXPECT_EQ(driver.Count("#BuscaPrefab"), 2);
    EXPECT_TRUE(log.Contains("QuestMenuControl: cat 42 is not in the catalogue"));
    EXPECT_TRUE(
        log.Contains("QuestMenuControl: cat 1 wears CatHat 99, which the catalogue does "
                     "not have"));
    EXPECT_EQ(driver.Active("#BuscaPrefab[0]/CatHat"), false);

    ASSERT_TRUE(driver.Tap("QuestButton"));
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.Tap("#BuscaPrefab[0]"));
    const PlayerCatPtr* home = P().playerActiveCats.Find(1);
    ASSERT_TRUE(home && *home);
    // No position is free: the lowest-numbered of the least crowded ones.
    EXPECT_EQ((*home)->catPosId, 0);
    EXPECT_TRUE(log.Contains("QuestBusyUpdate: no free standing position among 12"));
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    ASSERT_TRUE(driver.Tap("#BuscaPrefab"));
    EXPECT_EQ(P().playerActiveCats.Find(42)->get()->catPosId, 1);
    ASSERT_TRUE(driver.Tap("QuestRewardMessage"));
    EXPECT_EQ(P().totalQuests, 2);
}

}  // namespace
