// Save files from elsewhere: cats, clothes or positions the scene does not have, and sceneries
// whose every standing position is held.
#include <set>

#include "core/cat_var.h"
#include "core/save_json.h"
#include "game_fixture.h"

using namespace gametest;

namespace {

TEST_F(GameTest, UnknownCatsClothesAndPositionsAreSkippedAndKept) {
    Save([](PlayerSaveData& d) {
        auto dressed = Cat(0, 0);
        dressed->cHat = true;
        dressed->cHatId = 99;  // no such hat
        dressed->cFace = true;
        dressed->cFaceId = 1;
        d.pPlayerAllCats = {dressed, Cat(42, 1), Cat(2, 40)};  // no row 42, no position 40
        for (const auto& c : d.pPlayerAllCats) d.pPlayerActiveCats.Add(c->catId, c);
    });
    eng::LogCapture log;
    LoadGame();
    const std::string kept = PlayerToJson(player()).Dump();
    EXPECT_EQ(driver().Count("@CatVar"), 1);  // only cat 0 can be drawn
    EXPECT_EQ(driver().Active("@CatVar/Hat"), false);
    EXPECT_EQ(driver().Active("@CatVar/Face"), true);
    EXPECT_TRUE(log.Contains("SceneDisplayControl: cat 42 is not in the catalogue"));
    EXPECT_TRUE(log.Contains("SceneDisplayControl: cat 2 stands on position 40 of 12"));
    EXPECT_TRUE(
        log.Contains("SceneDisplayControl: cat 0 wears Hat 99, which the catalogue does not have"));
    driver().Frames(3);
    EXPECT_EQ(PlayerToJson(player()).Dump(), kept);
}

// Twelve cats at home hold every position of the bedroom (four of them are not in this
// catalogue, so they are not drawn, but their places are taken all the same).
void EveryPositionHeld(PlayerSaveData& d) {
    CatsAtHome(d, 12);
}

TEST_F(GameTest, NoFreePositionMeansNoGoldenCat) {
    Save([](PlayerSaveData& d) {
        EveryPositionHeld(d);
        d.pCatGoldTime = kStart - eng::TimeSpan::FromSeconds(6 * 3600);
    });
    eng::LogCapture log;
    LoadGame();
    EXPECT_EQ(driver().Count("CatGoldFigure"), 0);
    EXPECT_TRUE(log.Contains("CatGold: no free standing position among 12"));
}

TEST_F(GameTest, ACatComingHomeToAFullSceneryTakesTheLeastHeldPosition) {
    Save([this](PlayerSaveData& d) {
        EveryPositionHeld(d);
        d.pPlayerActiveCats.Add(13, Cat(13, 5));  // position 5 holds two cats
        d.pPlayerAllCats.push_back(Cat(12, 0));
        d.pPlayerBusyCats = {12};
        d.pPlayerQuests.Add(
            12, BuscasVar(10, 20, 1, 0, backend().Now() - eng::TimeSpan::FromSeconds(60)));
    });
    LoadGame();
    eng::LogCapture log;
    OpenQuestPanel();
    ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
    ASSERT_TRUE(player().playerActiveCats.ContainsKey(12));
    EXPECT_EQ((*player().playerActiveCats.Find(12))->catPosId, 0);
    EXPECT_TRUE(log.Contains("QuestBusyUpdate: no free standing position among 12"));
}

TEST_F(GameTest, ARecruitToAFullSceneryTakesTheLeastHeldPosition) {
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(0, 0)};
        d.pPlayerActiveCats.Add(0, d.pPlayerAllCats[0]);
        // Cats of another household's save, at home on every other position, 3 twice.
        for (int p = 1; p < 12; ++p) d.pPlayerActiveCats.Add(100 + p, Cat(100 + p, p));
        d.pPlayerActiveCats.Add(200, Cat(200, 3));
        d.pTotalQuests = 5;
    });
    eng::LogCapture log;
    LoadGame();
    ASSERT_EQ(player().playerAllCats.size(), 2u);
    EXPECT_EQ(player().playerAllCats[1]->catPosId, 0);
    EXPECT_TRUE(log.Contains("AddCatHelper: no free standing position among 12"));
}

}  // namespace
