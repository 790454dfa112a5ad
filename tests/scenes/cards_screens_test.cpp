// The booster screen and the Planet Cat as a player meets them.
#include "cards/catalogue/cards_dictionary.h"
#include "cards/special_card_control.h"
#include "cards_fixture.h"

using namespace gametest;

namespace {

// Parent of the three slots. The tests reach one slot by appending "/CardOpen1" to "/CardOpen3",
// and its parts by a further name such as "/CardNumber".
constexpr const char* kSlots = "BoosterMenu/Sheet/CardsOpen";

TEST_F(CardsTest, APackOpensIntoCardsAndClosesOnlyWhenTheAnimationHasEndedAndNoCardIsBig) {
    // No cards owned and two common packs: every copy counted later came out of the pack, and one
    // pack is left for the counter checks.
    Start({}, 2);
    OpenScreen("!OpenBoosterMenu");
    EXPECT_EQ(Text("BoosterNumber"), "2x");
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    EXPECT_EQ(player().playerBooster, 1);
    // The screen holds its own pack count beside the player's, and opening a pack has to lower
    // both from 2 to 1.
    EXPECT_EQ(BoosterMenuControl::Instance->playerBooster, 1);
    EXPECT_FALSE(Shown("BoosterMenu/Sheet/DefaultMenu"));
    // Two cards and a prize, or three cards.
    const int given = TotalCopies();
    // The prize takes a card's place, so two copies mean that the middle slot holds a prize. Which
    // of the two happens is left to chance, so the test accepts both.
    EXPECT_TRUE(given == 3 || given == 2) << given;
    // Mid-animation the back arrow waits.
    ASSERT_TRUE(driver().Tap("!SetaBack"));
    // The tap itself lands, so only the screen's state can show that it was ignored: the arrow is
    // still there and the closed view has not come back.
    EXPECT_TRUE(Shown("BoosterMenu/Sheet/BackButton"));
    EXPECT_FALSE(Shown("BoosterMenu/Sheet/DefaultMenu"));
    driver().Seconds(1.5);
    EXPECT_TRUE(BoosterMenuControl::boosterFinished);

    // A card enlarged keeps the pack open.
    ASSERT_TRUE(driver().Tap(std::string(kSlots) + "/CardOpen1"));
    driver().Seconds(0.3);
    // The next check means something only while a card is enlarged. With the animation over and no
    // big card, the same arrow would close the pack.
    ASSERT_TRUE(CardView::cardBigView);
    ASSERT_TRUE(driver().Tap("!SetaBack"));
    EXPECT_FALSE(Shown("BoosterMenu/Sheet/DefaultMenu"));
    // The enlarged copy sits over the middle of the slots; a tap there sends it back.
    ASSERT_TRUE(driver().TapAt(driver().Find(kSlots)->WorldPosition()));
    driver().Seconds(0.3);
    EXPECT_FALSE(CardView::cardBigView);
    // The enlarged copy was an extra object among the slots; once it has gone back, only the three
    // slots are left.
    EXPECT_EQ(driver().Find(kSlots)->ChildCount(), 3u);

    // Same tap as the two that were ignored, now with both conditions met.
    ASSERT_TRUE(driver().Tap("!SetaBack"));
    EXPECT_TRUE(Shown("BoosterMenu/Sheet/DefaultMenu"));
    EXPECT_FALSE(Shown("BoosterMenu/Sheet/BackButton"));
    EXPECT_FALSE(BoosterMenuControl::boosterOpening);
}

TEST_F(CardsTest, TheSlotsShowTheCardsGivenAndTheMiddleOneAPrize) {
    // Enough packs that the middle slot turns into a prize now and then.
    Start({}, 40);
    OpenScreen("!OpenBoosterMenu");
    int prizes = 0;
    for (int pack = 0; pack < 40; ++pack) {
        const int coins = player().playerCoins, rubies = player().playerRuby;
        // Cards pile up over the 40 packs, so each pack is judged by the difference in copies. The
        // wallet is read before the opening for the same reason.
        const int before = TotalCopies();
        ASSERT_TRUE(driver().Tap("!OpenBooster"));
        driver().Seconds(1.5);
        const int given = TotalCopies() - before;
        // Only slot 2 can turn into a prize; the outer two show a card number in every pack.
        for (int slot : {1, 3}) {
            const std::string path = std::string(kSlots) + "/CardOpen" + std::to_string(slot);
            EXPECT_TRUE(Shown((path + "/CardNumber").c_str()));
        }
        const std::string middle = std::string(kSlots) + "/CardOpen2";
        if (given == 2) {
            ++prizes;
            EXPECT_FALSE(Shown((middle + "/CardNumber").c_str()));
            // The frame tells which prize was drawn, and the slot's name line carries its amount
            // instead of a card name.
            const std::string frame =
                driver().Find(middle + "/CardFrame")->GetComponent<eng::Image>()->sprite.path();
            const std::string amount = Text((middle + "/CardName").c_str());
            // The prize is paid once the animation is over, with its message.
            if (frame == "Sprites/FrameRuby") {
                EXPECT_EQ(amount, "10");
                EXPECT_EQ(player().playerRuby, rubies + 10);
            } else if (frame == "Sprites/FrameCoin") {
                EXPECT_EQ(amount, "100");
                EXPECT_EQ(player().playerCoins, coins + 100);
            } else {
                EXPECT_EQ(frame, "Sprites/FrameBooster");
                EXPECT_EQ(amount, "1");
            }
            EXPECT_TRUE(SendTextMessage::coinMessageActive);
            // A tap anywhere closes the message.
            driver().Frames(2);
            ASSERT_TRUE(driver().TapAt({360, 200}));
            driver().Frames(2);
            EXPECT_FALSE(SendTextMessage::coinMessageActive);
        } else {
            ASSERT_EQ(given, 3);
            EXPECT_TRUE(Shown((middle + "/CardNumber").c_str()));
        }
        ASSERT_TRUE(driver().Tap("!SetaBack"));
        driver().Frames(2);
        // The elements may come together along the way.
        if (Shown("SpecialCard/SpecialMenu")) {
            // Closed here so that the loop goes on from the booster screen with the next pack.
            ASSERT_TRUE(driver().Tap("!CloseSpecialMenu"));
        }
    }
    // Without this, a run in which no prize came up would pass with the whole prize branch
    // unchecked.
    EXPECT_GT(prizes, 0);
}

TEST_F(CardsTest, AGoldPackGivesCardsNotOwnedAndNoPrize) {
    // Two different cards owned, no common pack and one gold pack.
    Start({{0, 1}, {1, 1}}, 0, 1);
    OpenScreen("!OpenBoosterMenu");
    // The screen opens on the common packs; the gold ones are one step to the right, and there the
    // right arrow disappears.
    ASSERT_TRUE(driver().Tap("BoosterMenu/Sheet/DefaultMenu/SetaRight"));
    EXPECT_TRUE(Shown("BoosterMenu/Sheet/DefaultMenu/SetaLeft"));
    EXPECT_FALSE(Shown("BoosterMenu/Sheet/DefaultMenu/SetaRight"));
    EXPECT_EQ(Text("BoosterNumber"), "1x");
    const auto before = player().playerCards;
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    EXPECT_EQ(player().playerBoosterGold, 0);
    // The two owned at the start plus three new ones. As cards 0 and 1 stay at one copy and each
    // new id has exactly one, the pack gave three different cards.
    EXPECT_EQ(TotalCopies(), 5);
    for (const auto& [id, count] : player().playerCards)
        if (!before.ContainsKey(id)) {
            EXPECT_EQ(count, 1);
        }
    EXPECT_EQ(Copies(0), 1);
    EXPECT_EQ(Copies(1), 1);
}

TEST_F(CardsTest, APackWithNothingToDrawStaysInHand) {
    // The empty last argument leaves the pack nothing to draw from, so the opening must stop
    // before it takes the pack or changes the view.
    Start({}, 1, 0, {});
    OpenScreen("!OpenBoosterMenu");
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    EXPECT_EQ(player().playerBooster, 1);
    EXPECT_TRUE(player().playerCards.empty());
    EXPECT_TRUE(Shown("BoosterMenu/Sheet/DefaultMenu"));
    EXPECT_FALSE(BoosterMenuControl::boosterOpening);
    // And with no pack at all, nothing happens either.
    Start({}, 0);
    OpenScreen("!OpenBoosterMenu");
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    EXPECT_EQ(player().playerBooster, 0);
    EXPECT_TRUE(Shown("BoosterMenu/Sheet/DefaultMenu"));
}

TEST_F(CardsTest, TheKindIsNamedAndAnEmptyHandSaysWhereToGetPacks) {
    constexpr const char* kKind = "BoosterMenu/Sheet/DefaultMenu/BoosterKind";
    constexpr const char* kHint = "BoosterMenu/Sheet/DefaultMenu/NoBoosterHint";
    Start({}, 1, 0);
    OpenScreen("!OpenBoosterMenu");
    EXPECT_EQ(Text(kKind), Tr("BOOSTER_COMMON"));
    EXPECT_FALSE(Shown(kHint));
    Open("BoosterMenu/Sheet/DefaultMenu/SetaRight");
    EXPECT_EQ(Text(kKind), Tr("BOOSTER_GOLD"));
    // The hint follows the kind on show, not the whole hand: a common pack is still there, but no
    // gold one.
    EXPECT_TRUE(Shown(kHint));
    EXPECT_EQ(Text(kHint), Tr("BOOSTER_NONE"));
    Open("BoosterMenu/Sheet/DefaultMenu/SetaLeft");
    EXPECT_EQ(Text(kKind), Tr("BOOSTER_COMMON"));
    EXPECT_FALSE(Shown(kHint));

    // The last pack opened: back on the closed view, the hand is empty.
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    driver().Seconds(1.5);
    ASSERT_TRUE(driver().Tap("!SetaBack"));
    driver().Frames(2);
    EXPECT_EQ(Text("BoosterNumber"), "0x");
    EXPECT_TRUE(Shown(kHint));

    // A pack bought in the meantime: the screen opened again has it in hand, and no hint.
    ASSERT_TRUE(driver().Tap("!CloseBoosterMenu"));
    ASSERT_TRUE(driver().Tap("MainMenu/Sheet/CloseButton"));
    driver().Seconds(0.4);
    // Set on the player directly, behind the screen's back, so the reopened screen shows 1x only
    // if it reads the hand afresh.
    player().playerBooster = 1;
    OpenScreen("!OpenBoosterMenu");
    EXPECT_EQ(Text("BoosterNumber"), "1x");
    EXPECT_FALSE(Shown(kHint));
}

TEST_F(CardsTest, ThePlanetCatIsGrantedOnceTheElementsAreOwned) {
    // Cards 8 to 12 are the elements, one copy of each. The two packs serve for the granting and
    // for the check that it does not happen twice.
    Start({{8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}}, 2);
    OpenScreen("!OpenBoosterMenu");
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    driver().Seconds(1.5);
    // Owning the elements is not enough while the pack is still open; the special menu appears
    // only after the back arrow closes it.
    EXPECT_FALSE(Shown("SpecialCard/SpecialMenu"));
    ASSERT_TRUE(driver().Tap("!SetaBack"));
    driver().Frames(2);
    EXPECT_TRUE(Shown("SpecialCard/SpecialMenu/GatoPlaneta"));
    EXPECT_EQ(Copies(CardsDictionary::PLANETCATID), 1);
    ASSERT_TRUE(driver().Tap("!CloseSpecialMenu"));
    EXPECT_FALSE(Shown("SpecialCard/SpecialMenu"));

    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    driver().Seconds(1.5);
    ASSERT_TRUE(driver().Tap("!SetaBack"));
    driver().Frames(2);
    // The elements are still owned, but the Planet Cat is too, so closing a second pack brings no
    // menu.
    EXPECT_FALSE(Shown("SpecialCard/SpecialMenu"));
}

TEST_F(CardsTest, ClosingDuringAnOpeningOnlyEndsTheOpening) {
    Start({}, 1);
    OpenScreen("!OpenBoosterMenu");
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    // No time passes after the opening, so this press falls in the middle of the animation. It
    // ends the opening and leaves the screen up; the second press closes the screen.
    ASSERT_TRUE(driver().Tap("!CloseBoosterMenu"));
    EXPECT_TRUE(Shown("BoosterMenu"));
    EXPECT_FALSE(BoosterMenuControl::boosterOpening);
    ASSERT_TRUE(driver().Tap("!CloseBoosterMenu"));
    EXPECT_FALSE(Shown("BoosterMenu"));
}

}  // namespace
