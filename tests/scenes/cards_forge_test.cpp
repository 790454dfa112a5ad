// The forge as a player meets it: the list of spare cards, its pages, the choice and the reward.
#include "cards/craft_menu_control.h"
#include "cards_fixture.h"
#include "ui/ui_parts.h"

using namespace gametest;

namespace {

class ForgeTest : public CardsTest {
  protected:
    CraftMenuControl& forge() { return *eng::Object::FindComponent<CraftMenuControl>(); }
    std::vector<eng::Object*> Listed() { return eng::Object::FindAllWithTag("CraftCardPrefab"); }
    static std::string Label(eng::Object* card, const char* child) {
        return card->FindChild(child)->GetComponent<eng::Text>()->text;
    }
    // The forge button's fill: the primary colour while a card can be forged, else the grey of a
    // button that does nothing.
    eng::Color ForgeFill() {
        return eng::Object::Find("CraftMenu/Sheet/ForjarButton")->GetComponent<eng::Panel>()->color;
    }
    void Choose(int index) {
        ASSERT_TRUE(driver().Tap("!OpenSelectCard"));
        driver().Frames(2);
        ASSERT_TRUE(driver().Tap("#CraftCardPrefab[" + std::to_string(index) + "]"))
            << driver().lastError();
        driver().Frames(2);
    }
    // Forges the chosen card and closes the reward message with a tap; what it paid.
    std::pair<int, int> Forge() {
        const int coins = player().playerCoins, rubies = player().playerRuby;
        EXPECT_TRUE(driver().Tap("!ForjarCarta"));
        driver().Seconds(1.2);
        EXPECT_TRUE(Shown("CraftMenu/MessageMenu/CoinsMessage"));
        const std::pair<int, int> paid{player().playerCoins - coins, player().playerRuby - rubies};
        EXPECT_EQ(Text("CMCoinValue"), std::to_string(paid.first + paid.second));
        EXPECT_TRUE(driver().TapAt({360, 120}));
        driver().Frames(2);
        EXPECT_FALSE(Shown("CraftMenu/MessageMenu"));
        return paid;
    }
};

TEST_F(ForgeTest, NothingOwnedTwiceKeepsTheSelectionClosed) {
    Start({{0, 1}, {5, 1}});
    OpenScreen("!OpenCraftMenu");
    ASSERT_TRUE(driver().Tap("!OpenSelectCard"));
    EXPECT_FALSE(Shown("CraftMenu/Sheet/CardSelect"));
    EXPECT_TRUE(Listed().empty());
    // The forge button does nothing either; the line under the card says why.
    ASSERT_TRUE(driver().Tap("CraftMenu/Sheet/ForjarButton"));
    driver().Seconds(1.2);
    EXPECT_FALSE(Shown("CraftMenu/MessageMenu"));
    EXPECT_EQ(Copies(0), 1);
    EXPECT_EQ(Text("CraftMenu/Sheet/Hint"), Tr("FORGE_EMPTY"));
    EXPECT_EQ(ForgeFill(), ui::kDisabled);
}

TEST_F(ForgeTest, SevenSpareCardsMakeTwoPagesAndEachPressMovesOnePage) {
    Start({{30, 2}, {1, 3}, {2, 2}, {3, 2}, {4, 5}, {5, 2}, {6, 2}, {7, 1}});
    OpenScreen("!OpenCraftMenu");
    // Opened three times: the arrows must still move one page a press.
    for (int open = 0; open < 3; ++open) {
        ASSERT_TRUE(driver().Tap("!OpenSelectCard"));
        driver().Frames(2);
    }
    EXPECT_TRUE(Shown("CraftMenu/Sheet/CardSelect"));
    EXPECT_EQ(forge().repeatedCardsList, (std::vector<int>{1, 2, 3, 4, 5, 6, 30}));
    ASSERT_EQ(Listed().size(), 6u);
    EXPECT_EQ(Label(Listed()[0], "CardNumber"), "002");
    EXPECT_EQ(Label(Listed()[0], "CardCopiesNumber"), "2x");
    EXPECT_EQ(Label(Listed()[1], "CardCopiesNumber"), "1x");
    EXPECT_EQ(Label(Listed()[3], "CardCopiesNumber"), "4x");
    EXPECT_TRUE(Shown("CardSelect/SetaRight"));
    EXPECT_FALSE(Shown("CardSelect/SetaLeft"));
    // Left to right, top to bottom, a third of the width and a quarter of the height apart.
    const eng::Object* box = driver().Find("CardSelect/CardContainer");
    const float w = box->Width(), h = box->Height();
    const eng::Vec2 places[] = {{-w / 3, h / 4},  {0, h / 4},  {w / 3, h / 4},
                                {-w / 3, -h / 4}, {0, -h / 4}, {w / 3, -h / 4}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Listed()[i]->layout.anchoredPosition.x, places[i].x) << i;
        EXPECT_FLOAT_EQ(Listed()[i]->layout.anchoredPosition.y, places[i].y) << i;
    }

    ASSERT_TRUE(driver().Tap("CardSelect/SetaRight"));
    driver().Frames(2);
    EXPECT_EQ(forge().pageCards.currentPage, 2);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Label(Listed()[0], "CardNumber"), "031");
    EXPECT_FALSE(Shown("CardSelect/SetaRight"));
    EXPECT_TRUE(Shown("CardSelect/SetaLeft"));
    ASSERT_TRUE(driver().Tap("CardSelect/SetaLeft"));
    driver().Frames(2);
    EXPECT_EQ(forge().pageCards.currentPage, 1);
    EXPECT_EQ(Listed().size(), 6u);
}

TEST_F(ForgeTest, ChoosingAThenBForgesOnlyBAndTheLastSpareLeavesTheList) {
    Start({{2, 2}, {5, 3}});
    OpenScreen("!OpenCraftMenu");
    Choose(0);  // card 2
    EXPECT_FALSE(Shown("CraftMenu/Sheet/CardSelect"));
    EXPECT_EQ(Text("CardWhiteSelect/CardNumber"), "003");
    EXPECT_FALSE(Shown("CardWhiteSelect/CardCopiesNumber"));
    Choose(1);  // card 5
    EXPECT_EQ(Text("CardWhiteSelect/CardNumber"), "006");
    const auto [coins, rubies] = Forge();
    EXPECT_EQ(Copies(2), 2);
    EXPECT_EQ(Copies(5), 2);
    // An ordinary card pays at most 100 coins or 20 rubies, never both.
    EXPECT_TRUE((coins > 0 && coins <= 100 && rubies == 0) || (coins == 0 && rubies == 20))
        << coins << " " << rubies;
    EXPECT_EQ(driver().Find("CardWhiteSelect/CardFrame")->GetComponent<eng::Image>()->sprite.path(),
              "Sprites/CardWhite");
    // The button forgets the card once it is forged.
    EXPECT_TRUE(driver().Tap("CraftMenu/Sheet/ForjarButton"));
    driver().Seconds(1.2);
    EXPECT_EQ(Copies(5), 2);
    EXPECT_FALSE(Shown("CraftMenu/MessageMenu"));

    // Card 2 with two copies: forging it leaves one, and it leaves the list.
    Choose(0);
    Forge();
    EXPECT_EQ(Copies(2), 1);
    ASSERT_TRUE(driver().Tap("!OpenSelectCard"));
    driver().Frames(2);
    EXPECT_EQ(forge().repeatedCardsList, (std::vector<int>{5}));
}

TEST_F(ForgeTest, ALegendaryCardPaysFiftyRubies) {
    Start({{88, 2}});
    OpenScreen("!OpenCraftMenu");
    EXPECT_EQ(Text("CraftMenu/Sheet/Hint"), Tr("FORGE_CHOOSE"));
    EXPECT_EQ(ForgeFill(), ui::kPrimary);
    Choose(0);
    const auto [coins, rubies] = Forge();
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(rubies, 50);
    EXPECT_EQ(Copies(88), 1);
    // Its only spare forged, the hint says there is none left.
    EXPECT_EQ(Text("CraftMenu/Sheet/Hint"), Tr("FORGE_EMPTY"));
    EXPECT_EQ(ForgeFill(), ui::kDisabled);
}

}  // namespace
