// Saving on pause and on quit, and a second run continuing where the first stopped.
#include "core/save_json.h"
#include "game_fixture.h"

using namespace gametest;

namespace {

TEST_F(GameTest, SavedOnPauseAndQuitAndTheNextRunContinues) {
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Cat(3, 0, "Bao")};
        d.pPlayerActiveCats.Add(3, d.pPlayerAllCats[0]);
        d.pTotalQuests = 4;  // a 30-second quest
    });
    LoadGame();
    SendOnQuest(3);
    driver().Seconds(5);
    player().playerCoins = 77;  // changed after the quest's own save

    driver().Pause();
    auto paused = SaveData::LoadPlayer();
    ASSERT_TRUE(paused.has_value());
    EXPECT_EQ(paused->pCoins, 77);
    driver().Resume();

    player().playerRuby = 9;
    driver().Quit();
    const std::string before = PlayerToJson(player()).Dump();
    ASSERT_EQ(SaveToJson(*SaveData::LoadPlayer()).Dump(), before);
    const eng::DateTime stoppedAt = backend().Now();

    // The next run reads the same file and goes on counting the quest down.
    StartBackend(stoppedAt + eng::TimeSpan::FromSeconds(3));
    ResetRequests();
    LoadGame();
    EXPECT_EQ(PlayerToJson(player()).Dump(), before);
    EXPECT_EQ(driver().Active("TutorialMenu"), false);
    OpenQuestPanel();
    // 30 s in all, about 5 s seen in the first run and 3 s between the runs: the rest, a little
    // under 22 s, is what is left to count.
    driver().Seconds(20);
    EXPECT_NE(driver().Text("#BuscaPrefab/TimeText"), "Ok");
    driver().Seconds(2);
    EXPECT_EQ(driver().Text("#BuscaPrefab/TimeText"), "Ok");
}

}  // namespace
