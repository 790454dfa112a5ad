// A new game: the tutorial, the first cat and the new-cat message, the version notice.
#include <set>
#include <sstream>

#include "core/save_json.h"
#include "game_fixture.h"

using namespace gametest;

namespace {

TEST_F(GameTest, NewGameTutorialGivesTheFirstCat) {
    StartBackend(std::nullopt);  // a new game takes the device's own time
    remote().Set("Version", "1.0.0");
    LoadGame();
    EXPECT_TRUE(player().playerAllCats.empty());
    EXPECT_EQ(player().playerScenes, std::vector<int>{0});
    EXPECT_EQ(player().playerCoins, 100);
    EXPECT_EQ(driver().Active("TutorialMenu"), true);
    EXPECT_FALSE(SendTextMessage::messageActive);  // no version notice for a new game
    EXPECT_EQ(driver().Count("@CatVar"), 0);

    ASSERT_TRUE(driver().Tap("!CloseTutorialMessage")) << driver().lastError();
    EXPECT_EQ(driver().Active("TutorialMenu"), false);
    ASSERT_EQ(player().playerAllCats.size(), 1u);
    const PlayerCatPtr cat = player().playerAllCats[0];
    EXPECT_EQ(cat->catSceneId, 0);
    EXPECT_EQ(cat->catPosId, cat->catId);  // the first cat stands where its row number says
    EXPECT_FALSE(cat->cHat || cat->cBody || cat->cFace || cat->cTail);
    ASSERT_EQ(player().playerActiveCats.Count(), 1);
    EXPECT_EQ(*player().playerActiveCats.Find(cat->catId), cat);  // one object in both places
    EXPECT_TRUE(gatolar::PlayerData::catMessage);
    EXPECT_EQ(driver().Active("NewCatMessage"), true);
    EXPECT_EQ(driver().Text("NewCatMessage/CMText"), *cat->catName + " " + Tr("MSNMENU_NEWCAT"));
    EXPECT_EQ(driver().Count("@CatVar"), 1);

    ASSERT_TRUE(driver().TapAt({360, 640}));
    EXPECT_FALSE(gatolar::PlayerData::catMessage);
    EXPECT_EQ(driver().Active("NewCatMessage"), false);
    EXPECT_FALSE(SendTextMessage::messageActive);

    // The driver's `player` prints the live state in the save tool's shape, on one line.
    std::ostringstream out;
    ASSERT_TRUE(driver().RunLine("player", out));
    EXPECT_EQ(out.str(), PlayerToJson(player()).Dump() + "\n");
    EXPECT_NE(out.str().find("\"sharedCats\":[" + std::to_string(cat->catId) + "]"),
              std::string::npos);
}

TEST_F(GameTest, OnlyATouchThatBeginsClosesTheNewCatMessage) {
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(2, 0)};
        d.pPlayerActiveCats.Add(2, d.pPlayerAllCats[0]);
    });
    LoadGame();
    ASSERT_TRUE(driver().Press("TopBar"));  // held from before the message opens
    player().OpenCatMessage(2, "Mina");
    driver().Frames(3);
    ASSERT_TRUE(driver().Release());
    driver().Frames(1);
    EXPECT_TRUE(gatolar::PlayerData::catMessage);
    ASSERT_TRUE(driver().TapAt({100, 100}));
    EXPECT_FALSE(gatolar::PlayerData::catMessage);
    EXPECT_EQ(driver().Active("CatMessageMenu"), false);
}

TEST_F(GameTest, VersionNoticeWhenAnotherVersionIsAnnounced) {
    remote().Set("Version", "1.1.0");
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(2, 0)};
        d.pPlayerActiveCats.Add(2, d.pPlayerAllCats[0]);
    });
    LoadGame(1);
    EXPECT_EQ(player().newVersion, "1.1.0");
    EXPECT_EQ(driver().Active("TutorialMenu"), false);
    EXPECT_TRUE(SendTextMessage::messageActive);
    EXPECT_EQ(SendTextMessage::msgText, Tr("SCR_VERSION"));
    EXPECT_EQ(SendTextMessage::msgType, 1);

    // The same version, or none announced: no notice, also when the new-cat message closes.
    for (const char* announced : {"1.0.0", ""}) {
        ResetRequests();
        remote().Clear();
        if (*announced) remote().Set("Version", announced);
        player().OpenCatMessage(2, "Mina");
        driver().Frames(1);
        ASSERT_TRUE(driver().TapAt({100, 100}));
        EXPECT_FALSE(SendTextMessage::messageActive) << announced;
    }
}

TEST_F(GameTest, NewCatsJoinAtTheThresholds) {
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(0, 0), Cat(1, 1)};
        d.pPlayerActiveCats.Add(0, d.pPlayerAllCats[0]);
        d.pPlayerActiveCats.Add(1, d.pPlayerAllCats[1]);
        d.pTotalQuests = 19;
    });
    LoadGame();
    EXPECT_EQ(player().playerAllCats.size(), 2u);
    // 45 passes both 20 and 40: a cat joins in one frame and another in the next.
    player().totalQuests = 45;
    driver().Frames(1);
    EXPECT_EQ(player().playerAllCats.size(), 3u);
    driver().Frames(1);
    EXPECT_EQ(player().playerAllCats.size(), 4u);
    driver().Frames(3);
    EXPECT_EQ(player().playerAllCats.size(), 4u);  // the next one waits for 80

    const PlayerCatPtr newest = player().playerAllCats.back();
    EXPECT_EQ(newest->catSceneId, player().playerActiveScene);
    EXPECT_EQ(driver().Text("NewCatMessage/CMText"), *newest->catName + " " + Tr("MSNMENU_NEWCAT"));
    // No two cats at home share a position, and each new one is drawn.
    std::set<int> positions;
    for (const auto& [id, cat] : player().playerActiveCats) positions.insert(cat->catPosId);
    EXPECT_EQ(positions.size(), 4u);
    EXPECT_EQ(driver().Count("@CatVar"), 4);
}

TEST_F(GameTest, WithEveryCatOwnedNoMoreJoin) {
    Save([](PlayerSaveData& d) {
        CatsAtHome(d, 8);
        d.pTotalQuests = 5000;
    });
    LoadGame(5);
    EXPECT_EQ(player().playerAllCats.size(), 8u);
    EXPECT_FALSE(gatolar::PlayerData::catMessage);
}

TEST_F(GameTest, NewCatAvoidsPositionsHeldInTheOtherScenery) {
    // Cats at home in the garden hold positions 0 to 9; the new cat of the bedroom takes 10 or 11.
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(0, 0, "Mina", 1)};
        d.pPlayerActiveCats.Add(0, d.pPlayerAllCats[0]);
        for (int p = 1; p < 10; ++p) d.pPlayerActiveCats.Add(100 + p, Cat(100 + p, p, "", 1));
        d.pTotalQuests = 5;
    });
    LoadGame();
    ASSERT_EQ(player().playerAllCats.size(), 2u);
    const int pos = player().playerAllCats[1]->catPosId;
    EXPECT_TRUE(pos == 10 || pos == 11) << pos;
    EXPECT_EQ(player().playerAllCats[1]->catSceneId, 0);
}

}  // namespace

namespace {

TEST_F(GameTest, TutorialPagesTurnAndTheLastOneStartsTheGame) {
    StartBackend(std::nullopt);
    LoadGame();
    EXPECT_EQ(driver().Text("TutorialMenu/TutorialSheet/PageText"), "1/4");
    EXPECT_EQ(driver().Active("SetaBack"), false);
    EXPECT_EQ(driver().Active("StartButton"), false);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver().Tap("SetaNext")) << driver().lastError();
    EXPECT_EQ(driver().Text("TutorialMenu/TutorialSheet/PageText"), "4/4");
    EXPECT_EQ(driver().Active("Page4"), true);
    EXPECT_EQ(driver().Active("Page1"), false);
    EXPECT_EQ(driver().Active("SetaNext"), false);
    ASSERT_TRUE(driver().Tap("SetaBack"));
    EXPECT_EQ(driver().Text("TutorialMenu/TutorialSheet/PageText"), "3/4");
    ASSERT_TRUE(driver().Tap("SetaNext"));
    ASSERT_TRUE(driver().Tap("StartButton")) << driver().lastError();
    EXPECT_EQ(driver().Active("TutorialMenu"), false);
    EXPECT_EQ(player().playerAllCats.size(), 1u);
}

}  // namespace
