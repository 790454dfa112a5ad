// The duel played through the driver on the virtual clock: the guardians' strikes, the answers,
// the hearts across houses, and what every way out leaves in the save file.
#include <string>
#include <vector>

#include "duel_fixture.h"
#include "minigame/zodiac_map_progress.h"
#include "platform/audio.h"
#include "platform/preferences.h"

namespace duel_test {
namespace {

using duel::kHigh;
using duel::kLow;
using duel::kMedium;

// A message card of the kit shown with its dimmer just beneath it.
void ExpectDimmedBeneath(eng::Driver& driver, const std::string& card) {
    // The dimmer is found by naming convention: the card's name followed by "Shade".
    eng::Object* c = driver.Find(card);
    eng::Object* shade = driver.Find(card + "Shade");
    // Guards the pointers used below. It ends just this helper, so the calling test goes on after
    // a failure.
    ASSERT_TRUE(c && shade) << card;
    EXPECT_TRUE(c->ActiveInHierarchy());
    EXPECT_TRUE(shade->ActiveInHierarchy());
    // Later siblings are drawn over earlier ones, so one index lower is directly behind the card,
    // with nothing between the two.
    EXPECT_EQ(shade->SiblingIndex(), c->SiblingIndex() - 1);
}

TEST_F(DuelTest, TheDuelsMusicFollowsTheMusicSetting) {
    struct Case {
        int setting;  // -1: never set
        float volume;
    };
    // The starting volume of 0.5 differs from both set values, so the last case can tell "left
    // alone" from "turned fully on or off".
    for (const Case c : {Case{1, 1.0f}, Case{0, 0.0f}, Case{-1, 0.5f}}) {
        SCOPED_TRACE(c.setting);
        // Preferences outlive the scene; without this the last case would still see the 0 saved by
        // the one before.
        eng::Preferences::DeleteKey("MusicVolume");
        if (c.setting >= 0) eng::Preferences::SetInt("MusicVolume", c.setting);
        // Without the setting the volume stays as it was.
        eng::MusicPlayer::Current().SetVolume(0.5f);
        // The setting is taken up as the scene starts, so both the preference and the volume must
        // be in place before loading.
        eng::Scenes::Load(kDuelScene);
        driver().Frames(2);
        EXPECT_EQ(eng::MusicPlayer::Current().Playing(), "Music/Duel");
        EXPECT_FLOAT_EQ(eng::MusicPlayer::Current().GetVolume(), c.volume);
    }
}

// The buttons in front (under these views and the exit): at least 96 x 96, inside the 24-pixel
// margins, and 16 pixels clear of one another.
void ExpectThumbSized(std::vector<std::string> views) {
    // The exit lies outside the views passed in but shares the screen with them, so it is measured
    // every time.
    views.push_back("exit");
    std::vector<eng::Rect> rects;
    for (eng::Button* b : eng::Object::FindComponents<eng::Button>()) {
        bool inFront = false;
        for (const std::string& v : views)
            inFront = inFront || b->object().IsDescendantOf(eng::Object::Find(v)) ||
                      b->object().name() == v;
        if (!inFront) continue;
        const eng::Rect r = b->object().ScreenRect();
        SCOPED_TRACE(b->object().Path());
        EXPECT_GE(r.Width(), 96.0f);
        EXPECT_GE(r.Height(), 96.0f);
        EXPECT_GE(r.min.x, 24.0f);
        EXPECT_GE(r.min.y, 24.0f);
        EXPECT_LE(r.max.x, eng::kCanvasWidth - 24.0f);
        EXPECT_LE(r.max.y, eng::kCanvasHeight - 24.0f);
        for (const eng::Rect& o : rects) {
            // Being 16 pixels clear along one axis is enough. If one button ends at x = 200, a
            // neighbour in the same row must start at 216 or later.
            const bool apart = r.min.x >= o.max.x + 16 || o.min.x >= r.max.x + 16 ||
                               r.min.y >= o.max.y + 16 || o.min.y >= r.max.y + 16;
            EXPECT_TRUE(apart);
        }
        // Stored after the comparisons, so a button is not compared with itself and each pair is
        // checked once.
        rects.push_back(r);
    }
}

TEST_F(DuelTest, EveryButtonIsBigEnoughForAThumb) {
    eng::Scenes::Load(kDuelScene);
    driver().Frames(2);
    {
        SCOPED_TRACE("instructions");
        ExpectThumbSized({"tutorial"});
    }
    ASSERT_TRUE(driver().Tap("tutorial/Sheet/StartButton"));
    // Waiting for the strike carries the duel past the map, so that the arena with its attack
    // buttons is in front.
    ASSERT_NE(WaitForStrike(), 0);
    EXPECT_EQ(eng::Object::FindComponents<eng::Button>().size(), 4u);  // exit and the attacks
    ExpectThumbSized({"arena"});
}

TEST_F(DuelTest, AriesStartingAtHighOpensWithLowAndClimbsTheCycle) {
    StartDuel();
    EXPECT_EQ(core().enemyId, 1);
    EXPECT_EQ(core().currentEnemy, "aries");
    EXPECT_EQ(*driver().Text("arena/EnemyName"), "Aries");
    // enemyAtk holds the last strike and this guardian steps up from it, so High wraps round to
    // Low, followed by Medium and High.
    core().enemyAtk = kHigh;
    // Five seconds on the map and five in the arena before the first strike.
    driver().Seconds(9.9);
    EXPECT_FALSE(core().currentEnemyButton->activeSelf());
    std::vector<int> strikes;
    // The first round is played by hand rather than with WinRound, because the indicator's picture
    // has to be read while the strike still stands.
    const int first = WaitForStrike();
    strikes.push_back(first);
    EXPECT_EQ(core().currentEnemyButton->GetComponent<eng::Image>()->sprite.path(),
              "Minigames/12casas/enemyDown");
    TapAttack(Beating(first));
    WaitForResolution();
    // With these two the guardian has lost three rounds, which uses up its three health points.
    for (int i = 0; i < 2; ++i) strikes.push_back(WinRound());
    EXPECT_EQ(strikes, (std::vector<int>{kLow, kMedium, kHigh}));
}

TEST_F(DuelTest, CancerStartingAtLowStrikesMediumHighLowMedium) {
    StartDuel();
    for (int house = 1; house <= 3; ++house) ASSERT_TRUE(BeatHouse()) << "house " << house;
    ASSERT_EQ(core().currentEnemy, "cancer");
    // Set as soon as the fourth house is ready, before its first strike is chosen. The cycle
    // therefore continues with Medium, then High, Low and Medium again.
    core().enemyAtk = kLow;
    std::vector<int> strikes;
    for (int i = 0; i < 4; ++i) strikes.push_back(WinRound());
    EXPECT_EQ(strikes, (std::vector<int>{kMedium, kHigh, kLow, kMedium}));
}

TEST_F(DuelTest, IdleFramesSwapUntilTheStrike) {
    StartDuel();
    // Looks the component up on every call, so it reports the picture shown at that moment.
    auto frame = [](const eng::Ref<eng::Object>& o) {
        return o->GetComponent<eng::Image>()->sprite.path();
    };
    const std::string knight = "Minigames/12Casas/bronze/bronze_";
    const std::string aries = "Minigames/12Casas/aries/aries_";
    EXPECT_EQ(frame(core().playerObj), knight + "idle1");
    EXPECT_EQ(frame(core().enemyObj), aries + "idle1");
    // One swap has happened by 0.4 seconds and a second by 0.75, which brings the first picture
    // back.
    driver().Seconds(0.4);
    EXPECT_EQ(frame(core().playerObj), knight + "idle2");
    EXPECT_EQ(frame(core().enemyObj), aries + "idle2");
    driver().Seconds(0.35);
    EXPECT_EQ(frame(core().playerObj), knight + "idle1");
    core().enemyAtk = kLow;
    // Starting from Low the next strike is Medium, which is why the attack pictures below carry an
    // M.
    ASSERT_EQ(WaitForStrike(), kMedium);
    driver().Seconds(1);
    // The guardian holds its strike while the knight goes on breathing.
    EXPECT_EQ(frame(core().enemyObj), aries + "atkM1");
    EXPECT_EQ(frame(core().enemyBigObj), aries + "atkM1");
    TapAttack(kLow);
    EXPECT_EQ(frame(core().playerObj), knight + "atkL1");
    // Longer than two idle swaps took above, so an idle picture would have shown by now if the
    // press had not stopped the breathing.
    driver().Seconds(0.8);
    EXPECT_EQ(frame(core().playerObj), knight + "atkL1");
    // 1.8 of the 2.5 seconds have gone, so the round is resolved about 0.7 seconds later. The
    // press does not end the window early.
    ASSERT_TRUE(WaitForResolution());
    EXPECT_EQ(frame(core().enemyObj), aries + "dmg");
}

TEST_F(DuelTest, TheWindowShrinksWithTheGuardiansDifficulty) {
    struct Case {
        int house;
        double window;
    };
    for (const Case c : {Case{1, 2.5}, Case{4, 2.5}, Case{7, 2.0}, Case{9, 1.5}, Case{11, 1.2}}) {
        SCOPED_TRACE(c.house);
        // Loads the scene again for each case, so core() has to be asked anew: a reference kept
        // from the last case would point into the old scene.
        StartDuel();
        // Jumps straight to the house instead of beating those before it.
        core().CreateEnemy(c.house);
        ASSERT_NE(WaitForStrike(), 0);
        // The window is bracketed by a tenth of a second on either side: for house 9 the round is
        // still open at 1.4 seconds and being resolved at 1.6.
        driver().Seconds(c.window - 0.1);
        EXPECT_FALSE(core().atkResolving);
        EXPECT_TRUE(core().currentEnemyButton->activeSelf());
        driver().Seconds(0.2);
        EXPECT_TRUE(core().atkResolving);
        EXPECT_FALSE(core().currentEnemyButton->activeSelf());
    }
}

// One round against Aries with the strike fixed beforehand and the presses given in order; the
// first group of presses comes before the strike is shown, the second inside the window.
struct RoundCase {
    const char* what;
    int strike;
    std::vector<int> before;
    std::vector<int> during;
    // Health left after one round, from 4 for the player and 3 for Aries. The loser gives up one
    // point, and equal heights cost neither side anything.
    int playerHealth;
    int enemyHealth;
};

// Low beats Medium, Medium beats High and High beats Low. The last press counts, a press made
// before the strike is still valid, and no press loses to any height.
TEST_F(DuelTest, WhatARoundCosts) {
    const RoundCase cases[] = {
        {"medium pressed before a high strike", kHigh, {kMedium}, {}, 4, 2},
        {"low then high against low counts as high", kLow, {}, {kLow, kHigh}, 4, 2},
        {"high then low against low counts as low", kLow, {}, {kHigh, kLow}, 4, 3},
        {"no press against low", kLow, {}, {}, 3, 3},
        {"no press against medium", kMedium, {}, {}, 3, 3},
        {"no press against high", kHigh, {}, {}, 3, 3},
        {"medium against low", kLow, {}, {kMedium}, 3, 3},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartDuel();
        // The easy guardian strikes the height after the last one.
        core().enemyAtk = c.strike == kLow ? kHigh : c.strike - 1;
        // Past the five seconds on the map and two into the five in the arena, so the early
        // presses land on visible buttons about three seconds before the strike.
        driver().Seconds(7);
        for (int atk : c.before) TapAttack(atk);
        ASSERT_EQ(WaitForStrike(), c.strike);
        for (int atk : c.during) TapAttack(atk);
        ASSERT_TRUE(WaitForResolution());
        EXPECT_EQ(core().playerHealth, c.playerHealth);
        EXPECT_EQ(core().enemyHealth, c.enemyHealth);
        // The bar is compared as well, since it is a separate value that has to be kept in step
        // with the health.
        EXPECT_EQ(core().enemyHealthBar->value(), static_cast<float>(c.enemyHealth));
    }
}

TEST_F(DuelTest, PressesDuringTheResolutionAreIgnored) {
    StartDuel();
    // Returns as the resolution begins, so the presses below fall inside it.
    ASSERT_NE(LoseRound(), 0);
    MG12CasasCore& c = core();
    // A copy, not a reference, so that a picture changed by a press would differ from it.
    const eng::Sprite hurt = c.playerObj->GetComponent<eng::Image>()->sprite;
    EXPECT_EQ(hurt.path(), "Minigames/12Casas/bronze/bronze_dmg");
    TapAttack(kHigh);
    driver().Seconds(0.5);
    TapAttack(kLow);
    EXPECT_EQ(c.playerAtk, 0);
    EXPECT_FALSE(c.playerAtacking);
    // The plain picture; a press that counts switches the button to btn_atkH2, as the end of this
    // test shows.
    EXPECT_EQ(c.btnAtkHigh->GetComponent<eng::Image>()->sprite.path(),
              "Minigames/12casas/btn_atkH");
    EXPECT_EQ(c.playerObj->GetComponent<eng::Image>()->sprite, hurt);
    EXPECT_EQ(c.playerHealth, 3);
    // Once the round is over the buttons answer again.
    driver().Seconds(1.1);
    // 1.6 seconds after the resolution began it is over.
    EXPECT_FALSE(c.atkResolving);
    TapAttack(kHigh);
    EXPECT_EQ(c.playerAtk, kHigh);
    EXPECT_EQ(c.btnAtkHigh->GetComponent<eng::Image>()->sprite.path(),
              "Minigames/12casas/btn_atkH2");
}

TEST_F(DuelTest, HeartsLostToAriesAreStillLostAgainstTaurus) {
    StartDuel();
    // Two rounds lost leave two of the four hearts, and winning the house gives none back.
    LoseRound();
    LoseRound();
    ASSERT_TRUE(BeatHouse());
    MG12CasasCore& c = core();
    EXPECT_EQ(c.currentEnemy, "taurus");
    EXPECT_EQ(c.playerHealth, 2);
    // Hearts empty from the last one backwards.
    const char* expected[] = {"Minigames/HeartFull", "Minigames/HeartFull", "Minigames/HeartEmpty",
                              "Minigames/HeartEmpty"};
    eng::Image* hearts[] = {c.playerHeart1.Get(), c.playerHeart2.Get(), c.playerHeart3.Get(),
                            c.playerHeart4.Get()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hearts[i]->sprite.path(), expected[i]) << "heart " << i;
    // The map shows the climb to the second house, with the coin message over it.
    EXPECT_GT(c.mapaZodiaco->SiblingIndex(), c.arena->SiblingIndex());
    // This parameter tells the animation which house the icon climbs to; it must match the new
    // guardian's number.
    EXPECT_EQ(c.playerIcon->GetComponent<eng::AnimationController>()->GetInt("enemyID"), 2);
    driver().Frames(2);
    EXPECT_TRUE(SendTextMessage::coinMessageActive);
    EXPECT_EQ(*driver().Text("MessagePanel/CoinsMessage/CMCoinValue"), "5");
    // Over the map with its dimmer just beneath it, as every message pop-up.
    ExpectDimmedBeneath(driver(), "MessagePanel");
    EXPECT_GT(driver().Find("MessagePanelShade")->SiblingIndex(), c.mapaZodiaco->SiblingIndex());
    // Aries's house is dimmed on the map, Taurus's is bright.
    EXPECT_EQ(driver().Find("mapaZodiaco/House1")->GetComponent<eng::Image>()->color,
              ZodiacMapProgress::kBeatenTint);
    EXPECT_EQ(driver().Find("mapaZodiaco/House2")->GetComponent<eng::Image>()->color,
              eng::Color::White());
    // No save was made beforehand, so the purse starts at 100, and beating Aries adds 5.
    EXPECT_EQ(*driver().Text("arena/coinsText"), "105");
}

TEST_F(DuelTest, ACoinMessageTappedAwayLeavesTheNextHousesMessageOpen) {
    StartDuel();
    ASSERT_TRUE(BeatHouse());
    driver().Frames(2);
    ASSERT_TRUE(SendTextMessage::coinMessageActive);
    // The tap lands on the map's title, not on the message, and still closes it.
    ASSERT_TRUE(driver().Tap("mapaZodiaco/Title")) << driver().lastError();
    EXPECT_FALSE(SendTextMessage::coinMessageActive);
    // Waits beyond the three seconds after which the message would have closed by itself. A
    // closing request left over from it would shut the next house's message too early.
    driver().Seconds(3.5);
    EXPECT_FALSE(SendTextMessage::closeCoinMSG);
    ASSERT_TRUE(BeatHouse());
    // One second into the second message; with the 2.1 below it makes 3.1, just past its three
    // seconds.
    driver().Seconds(1);
    EXPECT_TRUE(SendTextMessage::coinMessageActive);
    // Left alone, it closes by itself after three seconds.
    driver().Seconds(2.1);
    EXPECT_FALSE(SendTextMessage::coinMessageActive);
}

TEST_F(DuelTest, ADefeatAtTheThirdHouseSavesTheStartingBalancePlusTen) {
    SaveCoins(250);
    StartDuel();
    EXPECT_EQ(*driver().Text("arena/coinsText"), "250");
    ASSERT_TRUE(BeatHouse());
    ASSERT_TRUE(BeatHouse());
    ASSERT_EQ(core().currentEnemy, "gemini");
    // BeatHouse wins all its rounds, so the player arrives with four hearts and needs four
    // defeats.
    for (int heart = 0; heart < 4; ++heart) ASSERT_NE(LoseRound(), 0);
    // Lets the last resolution finish, after which the defeat is shown.
    driver().Seconds(1.6);
    EXPECT_EQ(core().playerObj->GetComponent<eng::Image>()->sprite.path(),
              "Minigames/12Casas/bronze/bronze_dead");
    // 250 plus 5 for each of the two houses beaten. It is already saved while the defeat screen is
    // up, before the game scene returns.
    EXPECT_EQ(SavedCoins(), 260);
    EXPECT_EQ(driver().Active("playerLostScreen"), true);
    ExpectDimmedBeneath(driver(), "playerLostScreen");
    driver().Seconds(5.1);
    EXPECT_EQ(driver().SceneName(), kGameScene);
}

TEST_F(DuelTest, ClearingAllTwelveHousesSavesTheStartingBalancePlus110) {
    SaveCoins(250);
    StartDuel();
    for (int house = 1; house <= 12; ++house) {
        ASSERT_TRUE(BeatHouse()) << "house " << house;
        // Sagittarius alone is drawn large, with its own indicator.
        if (house == 8) {
            EXPECT_TRUE(core().enemyBigObj->activeSelf());
            EXPECT_FALSE(core().enemyObj->activeSelf());
            EXPECT_EQ(core().currentEnemyButton.Get(), core().enemyBigButton.Get());
        }
    }
    // One past the last house, which is how BeatHouse recognises the final victory too.
    EXPECT_EQ(core().enemyId, 13);
    EXPECT_EQ(core().playerHealth, 4);
    EXPECT_TRUE(core().playerIcon->GetComponent<eng::AnimationController>()->GetBool("playerWin"));
    // Twelve houses at 5 coins make 60. The reward for winning the whole duel is not in the file
    // yet.
    EXPECT_EQ(SavedCoins(), 310);
    driver().Seconds(2.1);
    EXPECT_EQ(driver().Active("playerWonScreen"), true);
    ExpectDimmedBeneath(driver(), "playerWonScreen");
    // The win screen comes with another 50, so the total gain is 110.
    EXPECT_EQ(SavedCoins(), 360);
    driver().Seconds(5);
    EXPECT_EQ(driver().SceneName(), kGameScene);
}

TEST_F(DuelTest, TheExitDuringTheWinScreenKeepsTheWinReward) {
    SaveCoins(250);
    StartDuel();
    for (int house = 1; house <= 12; ++house) ASSERT_TRUE(BeatHouse()) << "house " << house;
    // Long enough for the win screen to appear and the reward to be saved, but short of the
    // automatic return to the game.
    driver().Seconds(2.5);
    ASSERT_EQ(driver().Active("playerWonScreen"), true);
    ASSERT_TRUE(driver().Tap("exit")) << driver().lastError();
    EXPECT_EQ(driver().SceneName(), kGameScene);
    // Neither 310 nor 410: leaving must not write back the balance from before the reward, nor pay
    // it twice.
    EXPECT_EQ(SavedCoins(), 360);
}

TEST_F(DuelTest, GoingToTheBackgroundOrQuittingSavesTheCoinsWonSoFar) {
    SaveCoins(40);
    StartDuel();
    ASSERT_TRUE(BeatHouse());
    driver().Pause();
    // 40 plus 5 for one house, read while the game is still in the background.
    EXPECT_EQ(SavedCoins(), 45);
    driver().Resume();
    ASSERT_TRUE(BeatHouse());
    driver().Quit();
    // The duel went on after the pause from the same balance: two houses won add 10, and the first
    // 5 are not counted again.
    EXPECT_EQ(SavedCoins(), 50);
}

TEST_F(DuelTest, TheExitMidDuelSavesTheCoinsWonSoFar) {
    SaveCoins(40);
    StartDuel();
    ASSERT_TRUE(BeatHouse());
    // The exit stays on top of the map, the coin message and the arena.
    driver().Frames(1);
    eng::Object* exit = core().exit.Get();
    // The last child is drawn on top. The count is cast so that it compares with the signed
    // sibling index.
    EXPECT_EQ(exit->SiblingIndex(), static_cast<int>(exit->parent()->ChildCount()) - 1);
    ASSERT_TRUE(driver().Tap("exit")) << driver().lastError();
    EXPECT_EQ(driver().SceneName(), kGameScene);
    // The balance is saved by the time the tap returns, with no further frames run.
    EXPECT_EQ(SavedCoins(), 45);
}

}  // namespace
}  // namespace duel_test
