// The shop's rules on the player state: the price list, the key, the clothes on offer, the
// sections and the back arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "localization/localization_manager.h"
#include "platform/log.h"
#include "shop/catalogue/shop_rules.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

using namespace shop_rules;

namespace {

// Expected messages are put together from the same translations the shop uses, so the tests do not
// depend on the language in force.
std::string Tr(const char* key) {
    return Quillane::LocalizationManager::GetTranslationText(key);
}

const ShopItemClass kCommonPack(0, 0, "Pacote Comum", "", 200, "coin", {});
const ShopItemClass kGoldPack(1, 0, "Pacote Dourado", "", 150, "ruby", {});
const ShopItemClass kKey(3, 10, "Chave", "", 500, "coin", {});

class ShopRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // The capture lasts until SetUp ends and covers the building of the tables. The dictionary
        // is a temporary, but the tables it fills are static and outlive it.
        eng::LogCapture quiet;
        RoupasDictionary().OnCreate();
    }
    // Keeps the order of the list, so comparing ids also checks the order in which clothes are
    // offered.
    static std::vector<int> Ids(const std::vector<ShopItemClass>& list) {
        std::vector<int> ids;
        for (const auto& i : list) ids.push_back(i.itemId);
        return ids;
    }
    // Currency and price are handed over separately from the item; here they are the item's own.
    static Purchase BuyItem(PlayerState& p, const ShopItemClass& item) {
        return Buy(p, item.itemCurrency, item.itemPrice, item);
    }
    // Made anew for each test with a new game's defaults, among them one common booster and the
    // packs 1 to 8 and 99.
    PlayerState player;
};

TEST_F(ShopRules, TheMessagesAreTranslated) {
    for (const char* key : {"SCR_NOCOIN", "SCR_NORUBY", "SCR_NOKEYS", "SCR_LOCK", "SCR_COMPROU"})
        EXPECT_NE(Tr(key), key);
}

TEST_F(ShopRules, ACommonPackTakesTheLastCoinAndOneCoinShortIsRefused) {
    player.playerCoins = 200;
    Purchase p = BuyItem(player, kCommonPack);
    EXPECT_TRUE(p.bought);
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.message, Tr("SCR_COMPROU") + " Pacote Comum!");
    EXPECT_EQ(player.playerCoins, 0);
    // The new game's single booster plus the one bought.
    EXPECT_EQ(player.playerBooster, 2);

    PlayerState before;
    // One coin below the price of 200. The copy kept in before shows that a refusal leaves the
    // boosters alone too.
    before.playerCoins = 199;
    PlayerState poor = before;
    p = BuyItem(poor, kCommonPack);
    EXPECT_FALSE(p.bought);
    EXPECT_EQ(p.type, 0);
    EXPECT_EQ(p.message, Tr("SCR_NOCOIN") + " ");
    EXPECT_EQ(poor.playerCoins, 199);
    EXPECT_EQ(poor.playerBooster, before.playerBooster);
}

TEST_F(ShopRules, TheGoldPackIsPaidInRubies) {
    player.playerRuby = 150;
    // The coins would be plenty, but they must stay at 1000: the item's currency alone decides
    // which purse pays.
    player.playerCoins = 1000;
    Purchase p = BuyItem(player, kGoldPack);
    EXPECT_TRUE(p.bought);
    EXPECT_EQ(player.playerRuby, 0);
    EXPECT_EQ(player.playerCoins, 1000);
    EXPECT_EQ(player.playerBoosterGold, 1);
    EXPECT_EQ(player.playerBooster, 1);

    // The first pack took all 150 rubies, so the second is refused in spite of the 1000 coins.
    p = BuyItem(player, kGoldPack);
    EXPECT_FALSE(p.bought);
    EXPECT_EQ(p.message, Tr("SCR_NORUBY") + " ");
    EXPECT_EQ(player.playerBoosterGold, 1);
}

TEST_F(ShopRules, ANewGamesGroupsRefuseTheKeyAndRefundIt) {
    player.playerCoins = 700;
    // Groups 6 and 7 are already held here, which leaves the key nothing to unlock. The coins end
    // at 700 and not at 200, and no group is added.
    ASSERT_EQ(player.playerPacks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 99}));
    Purchase p = BuyItem(player, kKey);
    EXPECT_FALSE(p.bought);
    EXPECT_EQ(p.type, 0);
    EXPECT_EQ(p.message, Tr("SCR_NOKEYS"));
    EXPECT_EQ(player.playerCoins, 700);
    EXPECT_EQ(player.playerPacks.size(), 9u);
}

TEST_F(ShopRules, KeysUnlockSixThenSevenThenAreRefused) {
    // Groups 6 and 7 are missing. 1100 coins pay for two keys at 500 each and leave 100, too
    // little for a third.
    player.playerPacks = {1, 2, 3, 4, 5, 8, 99};
    player.playerCoins = 1100;
    Purchase p = BuyItem(player, kKey);
    EXPECT_TRUE(p.bought);
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.message, Tr("SCR_LOCK") + " 6!");
    // An unlocked group goes to the end of the list, which is not kept sorted.
    EXPECT_EQ(player.playerPacks.back(), 6);
    EXPECT_EQ(player.playerCoins, 600);

    p = BuyItem(player, kKey);
    EXPECT_TRUE(p.bought);
    EXPECT_EQ(p.message, Tr("SCR_LOCK") + " 7!");
    EXPECT_EQ(player.playerPacks.back(), 7);
    EXPECT_EQ(player.playerCoins, 100);

    // Too poor for a third: the coins are checked before the groups.
    p = BuyItem(player, kKey);
    EXPECT_EQ(p.message, Tr("SCR_NOCOIN") + " ");
    // Now the price can be paid and the refusal comes from the groups. The 500 coins must still be
    // there afterwards.
    player.playerCoins = 500;
    p = BuyItem(player, kKey);
    EXPECT_FALSE(p.bought);
    EXPECT_EQ(p.message, Tr("SCR_NOKEYS"));
    EXPECT_EQ(player.playerCoins, 500);
    EXPECT_EQ(player.playerPacks.size(), 9u);
}

TEST_F(ShopRules, AKeyWithOnlySevenHeldUnlocksSix) {
    // Group 6 is looked for before 7, and already having 7 does not hide the gap. The 6 lands
    // behind it, giving 1, 7, 6.
    player.playerPacks = {1, 7};
    player.playerCoins = 500;
    EXPECT_EQ(BuyItem(player, kKey).message, Tr("SCR_LOCK") + " 6!");
    EXPECT_EQ(player.playerPacks, (std::vector<int>{1, 7, 6}));
}

TEST_F(ShopRules, TheHatGridOffersTenThenNineAfterHatSeven) {
    auto offer = Offer(player, 1);
    // While no hat is owned, the position in the offer equals the hat's id, which is why offer[7]
    // below is hat 7.
    EXPECT_EQ(Ids(offer), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(offer[7].itemPrice, 55);
    ASSERT_EQ(offer[7].itemCurrency, "ruby");
    player.playerRuby = 60;
    Purchase p = BuyItem(player, offer[7]);
    EXPECT_TRUE(p.bought);
    EXPECT_EQ(p.message, Tr("SCR_COMPROU") + " " + Tr("HAT_PIRATA") + "!");
    EXPECT_EQ(player.playerRuby, 5);
    EXPECT_EQ(player.playerHats, (std::vector<PlayerRoupaClass>{{7, 1, false}}));
    // The offer is asked for again, since the list taken earlier does not change with the
    // purchase. Id 7 drops out and the others keep their order.
    EXPECT_EQ(Ids(Offer(player, 1)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
}

TEST_F(ShopRules, EachSlotOffersOnlyWhatIsNotOwned) {
    // All five tails are owned, against two of the eight bodies and one of the two faces. The
    // order of the owned list and the flag in its entries make no difference to the offer.
    player.playerTails = {{0, 4, false}, {1, 4, false}, {2, 4, true}, {3, 4, false}, {4, 4, false}};
    player.playerBodys = {{5, 2, false}, {0, 2, false}};
    player.playerFaces = {{1, 3, false}};
    EXPECT_TRUE(Offer(player, 4).empty());
    EXPECT_EQ(Ids(Offer(player, 2)), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(Ids(Offer(player, 3)), (std::vector<int>{0}));
    // An owned hat does not hide the body of the same id.
    player.playerHats = {{1, 1, false}};
    EXPECT_EQ(Ids(Offer(player, 2)), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    // Only categories 1 to 4 are clothes; for other numbers the offer is empty.
    for (int category : {0, 5, 6, 10}) EXPECT_TRUE(Offer(player, category).empty()) << category;
}

TEST_F(ShopRules, BoughtClothesJoinTheirSlotsList) {
    player.playerCoins = 1000;
    player.playerRuby = 1000;
    for (int category : {2, 3, 4}) {
        // Copied out, so the item does not depend on the list it came from while the purchase
        // changes what is on offer.
        const ShopItemClass item = Offer(player, category).front();
        ASSERT_TRUE(BuyItem(player, item).bought);
    }
    EXPECT_EQ(player.playerBodys, (std::vector<PlayerRoupaClass>{{0, 2, false}}));
    EXPECT_EQ(player.playerFaces, (std::vector<PlayerRoupaClass>{{0, 3, false}}));
    EXPECT_EQ(player.playerTails, (std::vector<PlayerRoupaClass>{{0, 4, false}}));
    EXPECT_TRUE(player.playerHats.empty());
    // Two of the three garments cost coins and one costs rubies: 1000 - 150 - 120 leaves 730
    // coins, and 1000 - 50 leaves 950 rubies.
    EXPECT_EQ(player.playerCoins, 1000 - 150 - 120);
    EXPECT_EQ(player.playerRuby, 1000 - 50);
}

TEST_F(ShopRules, SectionsShowTheirPartsAndTheBackArrowReturns) {
    // One row per section: the parts that are visible, the category that fills the grid (-1 where
    // there is no grid) and the section the back arrow leads to.
    struct Case {
        int section;
        bool buttons, packs, slots, grid, cash, back;
        int fill;
        int backTo;
    };
    // Sections 3 to 6 are the clothes slots: they fill the grid with category section - 2, so
    // section 5 shows category 3, and go back to section 2. Sections 7 and 8 break that pattern
    // with categories 6 and 5, and go back to 0.
    for (const Case& c : {Case{0, true, false, false, false, false, false, -1, 0},
                          {1, false, true, false, false, false, true, -1, 0},
                          {2, false, false, true, false, false, true, -1, 0},
                          {3, false, false, false, true, false, true, 1, 2},
                          {4, false, false, false, true, false, true, 2, 2},
                          {5, false, false, false, true, false, true, 3, 2},
                          {6, false, false, false, true, false, true, 4, 2},
                          {7, false, false, false, true, false, true, 6, 0},
                          {8, false, false, false, true, false, true, 5, 0},
                          {9, false, false, false, false, true, true, -1, 0}}) {
        const SectionView v = SectionOf(c.section);
        EXPECT_EQ(v.sectionButtons, c.buttons) << c.section;
        EXPECT_EQ(v.packs, c.packs) << c.section;
        EXPECT_EQ(v.slotButtons, c.slots) << c.section;
        EXPECT_EQ(v.grid, c.grid) << c.section;
        EXPECT_EQ(v.cash, c.cash) << c.section;
        EXPECT_EQ(v.backArrow, c.back) << c.section;
        EXPECT_EQ(v.fillCategory, c.fill) << c.section;
        EXPECT_EQ(BackTarget(c.section), c.backTo) << c.section;
    }
    EXPECT_EQ(GridOf(1).PerPage(), 4);
    EXPECT_EQ(GridOf(5).PerPage(), 4);
    EXPECT_EQ(GridOf(6).PerPage(), 0);
}

TEST_F(ShopRules, PricesReadAsDecimalNumbers) {
    EXPECT_EQ(PriceText(500), "500");
    EXPECT_EQ(DialogPriceText(55), "55 ?");
}

}  // namespace
