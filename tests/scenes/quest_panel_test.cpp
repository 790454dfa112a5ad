// The quest panel and the departure as a player meets them: what the pop-up shows, what is saved
// when, the vehicle, the rows (their places, times, pictures and the shortcut), the reward
// message and the timers across the background.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/menu_button_control.h"
#include "core/cat_var.h"
#include "game_fixture.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/pixel_file.h"
#include "ui/ui_parts.h"

using namespace gametest;

namespace {

// Cats at home, one object in both collections.
void AtHome(PlayerSaveData& d, std::initializer_list<PlayerCatPtr> cats) {
    for (const PlayerCatPtr& c : cats) {
        d.pPlayerAllCats.push_back(c);
        d.pPlayerActiveCats.Add(c->catId, c);
    }
}

// Sends a cat of the save away: a quest of `seconds` begun `ago` seconds before `now`.
void Away(PlayerSaveData& d, int catId, int seconds, int reward, int currency, eng::DateTime now,
          double ago = 0) {
    d.pPlayerActiveCats.Remove(catId);
    d.pPlayerBusyCats.push_back(catId);
    d.pPlayerQuests.Add(
        catId, BuscasVar(seconds, reward, currency, 0, now - eng::TimeSpan::FromSeconds(ago)));
}

QuestBusyUpdate* Row(int catId) {
    for (QuestBusyUpdate* t : eng::Object::FindComponents<QuestBusyUpdate>())
        if (t->questId == catId && !t->object().IsDestroying()) return t;
    return nullptr;
}

// The picture shown by the object at a driver PATH.
std::string PictureOf(eng::Driver& driver, const char* path) {
    eng::Object* o = driver.Find(path);
    auto* image = o ? o->GetComponent<eng::Image>() : nullptr;
    return image ? image->sprite.path() : "?";
}

TEST_F(GameTest, DepartureAndCollectionAsThePlayerSeesThem) {
    Save([](PlayerSaveData& d) { AtHome(d, {Cat(2, 3, "Tina")}); });
    LoadGame();
    ShowCat(2);
    ASSERT_TRUE(driver().Tap(CatPath(2)));
    EXPECT_EQ(driver().Active("#CatMenu"), true);
    EXPECT_EQ(driver().Text("#CatMenu/CatName"), "Tina");

    ASSERT_TRUE(driver().Tap("!CatGoQuest")) << driver().lastError();
    // Saved at once, with the cat away.
    auto saved = SaveData::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->pPlayerQuests.ContainsKey(2));
    EXPECT_EQ(saved->pPlayerBusyCats, std::vector<int>{2});
    EXPECT_FALSE(saved->pPlayerActiveCats.ContainsKey(2));

    // A vehicle collects the cat while the scenery holds still, and both are gone after the
    // two legs of two seconds.
    auto* scroll = eng::Object::Find("Scenery")->GetComponent<eng::ScrollView>();
    EXPECT_EQ(driver().Count("Vehicle"), 1);
    EXPECT_FALSE(scroll->horizontal);
    driver().Seconds(3.5);
    EXPECT_EQ(driver().Count("@CatVar"), 1);  // still on its way out
    driver().Seconds(0.6);
    EXPECT_EQ(driver().Count("Vehicle"), 0);
    EXPECT_EQ(driver().Count("@CatVar"), 0);
    EXPECT_TRUE(scroll->horizontal);

    driver().Seconds(6);
    ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
    EXPECT_EQ(driver().Active("QuestRewardMessage/CoinsMessage"), true);
    EXPECT_EQ(driver().Text("QuestRewardMessage/CoinsMessage/CMCoinValue"), "20");
    EXPECT_EQ(PictureOf(driver(), "QuestRewardMessage/CoinsMessage/CMCoin"), "Sprites/UI/Coin");
    // Saved at once again: the pay and the cat at home, but not yet the count.
    saved = SaveData::LoadPlayer();
    EXPECT_EQ(saved->pCoins, 120);
    EXPECT_TRUE(saved->pPlayerActiveCats.ContainsKey(2));
    EXPECT_EQ(saved->pTotalQuests, 0);
    driver().Frames(5);  // the message waits for a tap that begins
    EXPECT_EQ(driver().Active("QuestRewardMessage"), true);
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    EXPECT_EQ(driver().Active("QuestRewardMessage"), false);
    EXPECT_EQ(player().totalQuests, 1);
}

// The pop-up's button sends this cat away; the quest button beside the panel only shows the list.
// A player tells them apart by their words, in each language.
TEST_F(GameTest, SendButtonAndQuestListButtonSayDifferentThings) {
    Save([](PlayerSaveData& d) { AtHome(d, {Cat(2, 3, "Tina")}); });
    LoadGame();
    ShowCat(2);
    ASSERT_TRUE(driver().Tap(CatPath(2)));
    for (const char* code : {"pt", "en"}) {
        Quillane::LocalizationManager::ChangeLanguage(code);
        driver().Frames(1);
        const auto send = driver().Text("!CatGoQuest/Label");
        ASSERT_TRUE(send) << driver().lastError();
        EXPECT_FALSE(send->empty()) << code;
        EXPECT_NE(*send, driver().Text("QuestButton/Label")) << code;
        EXPECT_NE(*send, driver().Text("QuestMenu/Title")) << code;
    }
    Quillane::LocalizationManager::instance.reset();  // the next test starts with no language
}

TEST_F(GameTest, CatComesHomeWithItsNameAndClothesOnItsRecord) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        auto dressed = Cat(3, 0, "Mina");
        dressed->cHat = true;
        dressed->cHatId = 7;
        AtHome(d, {Cat(0, 1), Cat(1, 2), dressed});
        Away(d, 3, 30, 20, 1, now, 60);
    });
    LoadGame();
    QuestBusyUpdate* row = Row(3);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->questComplete);  // overdue when the scene started
    EXPECT_EQ(driver().Active("#BuscaPrefab/CatHat"), true);
    EXPECT_EQ(PictureOf(driver(), "#BuscaPrefab/CatHat"), "Roupas/Chapeus/pirataHI");

    OpenQuestPanel();
    ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
    const PlayerCatPtr* home = player().playerActiveCats.Find(3);
    ASSERT_TRUE(home && *home);
    EXPECT_NE((*home)->catPosId, 1);
    EXPECT_NE((*home)->catPosId, 2);
    EXPECT_EQ((*home)->catSceneId, 0);
    // The record at home holds only the place; the name and the clothes stay on the cat's own.
    EXPECT_EQ((*home)->catName.value_or("?"), "");
    EXPECT_FALSE((*home)->cHat);
    EXPECT_EQ(player().playerAllCats[2]->catPosId, (*home)->catPosId);
    eng::Object* figure = ShowCat(3);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetComponent<CatVar>()->catName, "Mina");
    EXPECT_TRUE(figure->FindChild("Hat")->activeSelf());
}

TEST_F(GameTest, ARefusedCatChangesNothingAndAsleepIsSaidFirst) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0), Cat(1, 1), Cat(2, 2), Cat(3, 3), Cat(4, 4)});
        for (int id : {0, 1, 2, 3}) Away(d, id, 500, 10, 1, now);
        d.pTotalQuests = 12;
        d.pAdCount = 2;
    });
    LoadGame();
    ASSERT_TRUE(DrawCatAs(4, true));
    const auto before = std::filesystem::last_write_time(SaveData::Path());
    SendOnQuest(4);
    // Four away and this one asleep: it is told that it is tired.
    EXPECT_EQ(SendTextMessage::msgText, Tr("SCR_GATOCANSADO"));
    EXPECT_EQ(player().playerQuests.Count(), 4);
    EXPECT_EQ(player().questAdCount, 2);
    EXPECT_TRUE(player().playerActiveCats.ContainsKey(4));
    EXPECT_EQ(driver().Count("Vehicle"), 0);
    EXPECT_EQ(std::filesystem::last_write_time(SaveData::Path()), before);
}

TEST_F(GameTest, FourRowsCentredEachWithItsCatAndTime) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0), Cat(1, 1), Cat(2, 2), Cat(3, 3)});
        Away(d, 0, 300, 10, 1, now);
        Away(d, 1, 30, 5, 2, now, 40);
        Away(d, 2, 3600, 20, 1, now);
        Away(d, 3, 90, 30, 1, now, 12.7);
    });
    LoadGame();
    auto rows = driver().FindAll("#BuscaPrefab");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    const float width = eng::Object::Find("BuscaContainer")->Width();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ((*rows)[i]->layout.anchoredPosition.x, (i - 1.5f) * width / 4) << i;
        EXPECT_EQ((*rows)[i]->GetComponent<QuestBusyUpdate>()->questId, i);  // quests' order
    }
    EXPECT_EQ(Row(3)->pauseTime, 77);  // 90 s begun 12.7 s ago: 77.3, truncated
    EXPECT_EQ(driver().Text("#BuscaPrefab[2]/TimeText"), "3,600");
    EXPECT_EQ(driver().Text("#BuscaPrefab[1]/TimeText"), "Ok");
    EXPECT_EQ(PictureOf(driver(), "#BuscaPrefab[1]/TimeBg"), "Sprites/UI/V2Buscas/BBTimeReady");
    EXPECT_EQ((*rows)[1]->GetComponent<eng::Graphic>()->color,
              eng::Color::FromBytes(216, 248, 166));
    EXPECT_EQ(PictureOf(driver(), "#BuscaPrefab[0]/CatImg"), "CatHelpers/Heads/CatHead1");
    EXPECT_EQ(driver().Active("#BuscaPrefab[0]/CatHat"), false);

    // The ruby quest pays rubies and shows the ruby.
    OpenQuestPanel();
    ASSERT_TRUE(driver().Tap("#BuscaPrefab[1]"));
    EXPECT_EQ(player().playerRuby, 55);
    EXPECT_EQ(player().playerCoins, 100);
    EXPECT_EQ(driver().Text("QuestRewardMessage/CoinsMessage/CMCoinValue"), "5");
    EXPECT_EQ(PictureOf(driver(), "QuestRewardMessage/CoinsMessage/CMCoin"), "Sprites/UI/rubyIcon");
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    driver().Frames(1);
    EXPECT_EQ(driver().Count("#BuscaPrefab"), 3);
}

TEST_F(GameTest, FinishedRowReadsOkClearlyBesideItsTick) {
    Save([this](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0)});
        Away(d, 0, 30, 20, 1, backend().Now(), 40);
    });
    LoadGame();
    ASSERT_EQ(driver().Text("#BuscaPrefab/TimeText"), "Ok");
    eng::Object* label = driver().Find("#BuscaPrefab/TimeText");
    eng::Object* pill = driver().Find("#BuscaPrefab/TimeBg");
    ASSERT_TRUE(label && pill);
    const eng::Color ink = label->GetComponent<eng::Text>()->color;

    // The ready picture as drawn, under the label's box.
    const eng::Sprite& sprite = pill->GetComponent<eng::Image>()->sprite;
    ASSERT_TRUE(sprite.file().ends_with(eng::kBakedPictureExtension)) << sprite.file();
    const int w = sprite.width(), h = sprite.height();
    std::vector<uint32_t> pixels(size_t(w) * h);
    auto file = eng::Files::Read(sprite.file());
    ASSERT_TRUE(file && eng::DecodePixelFile(*file, pixels.data(), w, h, w));
    const eng::Rect at = pill->ScreenRect();
    const eng::Rect text = label->ScreenRect();
    // "Ok" takes about 44 px of its box at 30 px; around the middle of the pill's height.
    double worst = 21;
    for (float x = text.Center().x - 22; x <= text.Center().x + 22; x += 2)
        for (float y = at.Center().y - 12; y <= at.Center().y + 12; y += 2) {
            const int px = static_cast<int>((x - at.min.x) / at.Width() * w);
            const int py = static_cast<int>((at.max.y - y) / at.Height() * h);
            const uint32_t argb = pixels[size_t(py) * w + px];
            ASSERT_EQ(argb >> 24, 0xFFu) << "the label overhangs the pill at " << x << ", " << y;
            const eng::Color under =
                eng::Color::FromBytes((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
            worst = std::min(worst, double(ui::ContrastRatio(ink, under)));
        }
    EXPECT_GE(worst, 4.5);
}

TEST_F(GameTest, SecondCollectionWhileTheMessageIsOpenWaits) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0), Cat(1, 1)});
        Away(d, 0, 10, 10, 1, now, 100);
        Away(d, 1, 10, 30, 1, now, 100);
    });
    LoadGame();
    OpenQuestPanel();
    ASSERT_TRUE(driver().Tap("#BuscaPrefab[0]"));
    EXPECT_EQ(player().playerCoins, 110);
    // The message covers the rows; whatever reaches the other row, it is held off.
    Row(1)->OnCompletedQuest();
    EXPECT_EQ(player().playerCoins, 110);
    EXPECT_TRUE(player().playerQuests.ContainsKey(1));
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    driver().Frames(1);
    ASSERT_TRUE(Row(1));
    EXPECT_TRUE(Row(1)->questComplete);
    ASSERT_TRUE(driver().Tap("#BuscaPrefab"));
    EXPECT_EQ(player().playerCoins, 140);
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    EXPECT_EQ(player().totalQuests, 2);
}

TEST_F(GameTest, ShorterAbsenceTakesOnlyItsOwnTime) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        AtHome(d, {Cat(1, 1)});
        Away(d, 1, 300, 10, 1, now);
    });
    LoadGame();
    // A return to the foreground that no pause came before changes nothing.
    driver().Resume();
    driver().Frames(1);
    ASSERT_TRUE(Row(1));
    EXPECT_FALSE(Row(1)->questComplete);
    driver().Pause();
    ASSERT_TRUE(driver().AdvanceClock(100));
    driver().Resume();
    driver().Frames(1);
    EXPECT_NEAR(Row(1)->passingTime, 200, 0.2);
}

TEST_F(GameTest, ShortcutGoesToTheFirstRowAndCompletesAtOnce) {
    Save([](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0), Cat(1, 1), Cat(2, 2)});
        d.pTotalQuests = 7;
        d.pAdCount = 4;
    });
    LoadGame();
    ASSERT_TRUE(DrawCatAs(0, false));
    SendOnQuest(0);  // the counter reaches 5
    EXPECT_EQ(player().questAdCount, 5);
    driver().Frames(2);
    EXPECT_TRUE(QuestMenuControl::adOn);
    EXPECT_TRUE(Row(0)->activeAd);
    EXPECT_EQ(driver().Active("#BuscaPrefab/AdButton"), true);

    driver().Seconds(4.5);
    ASSERT_TRUE(DrawCatAs(1, false));
    SendOnQuest(1);  // sent while the shortcut is on: the counter stays
    EXPECT_EQ(player().questAdCount, 5);
    driver().Seconds(0.5);
    EXPECT_TRUE(Row(0)->activeAd);
    EXPECT_FALSE(Row(1)->activeAd);
    EXPECT_EQ(driver().Active("#BuscaPrefab[1]/AdButton"), false);

    eng::LogCapture log;
    ASSERT_TRUE(driver().Tap("#BuscaPrefab[0]"));
    EXPECT_TRUE(Row(0)->questComplete);
    EXPECT_FALSE(QuestMenuControl::adOn);
    EXPECT_EQ(driver().Active("#BuscaPrefab[0]/AdButton"), false);
    EXPECT_TRUE(log.Contains("Video completed - Offer a reward to the player"));
    EXPECT_EQ(player().playerCoins, 100);  // complete, not yet collected
    const BuscasVar quest = *player().playerQuests.Find(0);
    ASSERT_TRUE(driver().Tap("#BuscaPrefab[0]"));
    EXPECT_EQ(quest.buscaCurrency == 1 ? player().playerCoins - 100 : player().playerRuby - 50,
              quest.buscaReward);
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    driver().Frames(1);
    // The rebuild after the message offers the shortcut again, to the row left.
    EXPECT_TRUE(Row(1)->activeAd);
}

TEST_F(GameTest, ShortcutCounterMovesOnOnlyWhenNoRowOffersIt) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0), Cat(1, 1)});
        Away(d, 0, 400, 10, 1, now);
        d.pTotalQuests = 7;
        d.pAdCount = 5;
    });
    LoadGame();
    ASSERT_TRUE(Row(0)->activeAd);
    Row(0)->ShowAd();
    EXPECT_FALSE(QuestMenuControl::adOn);

    // Right after the shortcut, before any rebuild, a dispatch counts: 6, which the rebuild
    // starts again at 1, so no row offers the shortcut. The rebuild also restarts the used row
    // from its record: only the record lasts, so its quest counts down again.
    ASSERT_TRUE(DrawCatAs(1, false));
    eng::LogCapture log;
    SendOnQuest(1);
    driver().Frames(2);
    EXPECT_EQ(player().questAdCount, 1);
    EXPECT_FALSE(QuestMenuControl::adOn);
    EXPECT_EQ(driver().Count("#BuscaPrefab/AdButton"), 0);
    EXPECT_FALSE(Row(0)->questComplete);
    int restarted = 0;
    for (const eng::LogLine& l : log.Lines()) restarted += l.text == "ASS: 1";
    EXPECT_EQ(restarted, 2);
}

TEST_F(GameTest, RowsRebuildOnceForRequestsMadeTwiceInAFrame) {
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        AtHome(d, {Cat(0, 0), Cat(1, 1)});
        Away(d, 0, 300, 10, 1, now);
        Away(d, 1, 300, 10, 1, now);
    });
    LoadGame();
    eng::LogCapture log;
    QuestMenuControl::updateQuests = true;
    QuestMenuControl::updateQuests = true;
    driver().Frames(3);
    int built = 0;
    for (const eng::LogLine& l : log.Lines()) built += l.text.rfind("ASS: ", 0) == 0;
    EXPECT_EQ(built, 2);  // one line per row of one rebuild
    EXPECT_EQ(driver().Count("#BuscaPrefab"), 2);
}

TEST_F(GameTest, RowsOfAForeignSaveShowWhatTheyCan) {
    const eng::DateTime now = backend().Now();
    eng::LogCapture log;
    Save([now](PlayerSaveData& d) {
        auto odd = Cat(1, 0);
        odd->cHat = true;
        odd->cHatId = 99;
        AtHome(d, {odd, Cat(42, 1)});
        Away(d, 1, 10, 10, 1, now, 100);
        Away(d, 42, 10, 10, 1, now, 100);
    });
    LoadGame();
    EXPECT_EQ(driver().Count("#BuscaPrefab"), 2);
    EXPECT_TRUE(log.Contains("QuestMenuControl: cat 42 is not in the catalogue"));
    EXPECT_TRUE(
        log.Contains("QuestMenuControl: cat 1 wears CatHat 99, which the catalogue does not have"));
    EXPECT_EQ(driver().Active("#BuscaPrefab[0]/CatHat"), false);

    // Both are collected as any other.
    OpenQuestPanel();
    ASSERT_TRUE(driver().Tap("#BuscaPrefab[0]"));
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    driver().Frames(1);
    ASSERT_TRUE(driver().Tap("#BuscaPrefab"));
    ASSERT_TRUE(driver().Tap("QuestRewardMessage"));
    EXPECT_EQ(player().playerCoins, 120);
    EXPECT_TRUE(player().playerActiveCats.ContainsKey(42));
}

}  // namespace
