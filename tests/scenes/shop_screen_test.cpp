// The shop in the main scene, reached and played with taps from crafted saves: the packs, the
// key, the clothes grid, the dialog, the messages and the immediate save.
#include <sstream>
#include <string>

#include "app/menu_button_control.h"
#include "game_fixture.h"
#include "localization/localization_manager.h"
#include "platform/files.h"
#include "shop/shop_menu_control.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

using namespace gametest;

namespace {

// Drives the shop as a player would: Open writes a crafted save, loads the game from it and enters
// the shop, Tap presses objects by path, and Message reads and dismisses the pop-up a purchase
// ends with. Results are then checked in several places: the labels on screen, the live player
// state, and the save file read back through Saved. Open has to come first in a test, since the
// taps and shop() need the loaded scene. The dialog flags are static and shared by all the tests,
// so the constructor resets them.
class ShopScreen : public GameTest {
  protected:
    ShopScreen() {
        // These statics outlive a test. One that ends with the dialog open, as the refused key
        // does, would otherwise leave the flag set, and the next test's presses on a pack would be
        // ignored.
        ShopMenuControl::confirmMenuActive = false;
        ShopMenuControl::resetShopMenu = false;
    }

    // The edit runs after the one cat is placed at home, so it can override that too. The game
    // loads after the save is written; changes made to the save later than this would not reach
    // the running scene.
    void Open(const std::function<void(PlayerSaveData&)>& edit) {
        Save([&edit](PlayerSaveData& d) {
            CatsAtHome(d, 1);
            edit(d);
        });
        LoadGame();
        OpenFromMainMenu("Shop");
    }
    // A fatal assertion leaves this helper but not the calling test, which goes on with its next
    // line. The driver's last error is printed so that the first failed tap can be told from the
    // failures it causes.
    void Tap(const char* path) {
        ASSERT_TRUE(driver().Tap(path)) << path << ": " << driver().lastError();
    }
    // The message pop-up's text once it has opened; a tap closes it.
    std::string Message() {
        // The frame lets the pop-up open before its label is read. The fallback text makes a
        // missing label fail the caller's comparison with something readable.
        driver().Frames(1);
        std::string text = driver().Text("DefaultMessage/CMText").value_or("<no message>");
        EXPECT_TRUE(driver().TapAt({360, 640}));
        return text;
    }
    // When the driver gives no value for a path, this answers false. EXPECT_FALSE on a mistyped
    // path can therefore pass, so keep a positive check of the same path somewhere.
    bool Shown(const char* path) { return driver().Active(path).value_or(false); }
    std::string PlayerLine() {
        std::ostringstream out;
        EXPECT_TRUE(driver().RunLine("player", out));
        return out.str();
    }
    // Reads the file afresh instead of asking player(), so a purchase that changed memory but was
    // never written shows up. On failure the test is marked failed and a default save is returned,
    // which keeps the caller from dereferencing nothing.
    PlayerSaveData Saved() {
        auto data = SaveData::LoadPlayer();
        EXPECT_TRUE(data);
        return data ? *data : PlayerSaveData();
    }
    ShopMenuControl& shop() { return *eng::Object::FindComponent<ShopMenuControl>(); }
};

TEST_F(ShopScreen, TwoHundredCoinsBuyTheCommonPackAndSectionOneStays) {
    Open([](PlayerSaveData& d) { d.pCoins = 200; });
    EXPECT_TRUE(Shown("ButtonsContainer"));
    EXPECT_FALSE(Shown("ShopMenu/Sheet/BackButton"));
    Tap("SBoosterBut");
    EXPECT_TRUE(Shown("BoosterContainer"));
    EXPECT_FALSE(Shown("ButtonsContainer"));
    EXPECT_EQ(driver().Text("ShopBooster/SBPrice"), "200");
    EXPECT_EQ(driver().Text("ShopBoosterGold/SBPrice"), "150");
    EXPECT_EQ(driver().Text("ShopKeys/SBPrice"), "500");

    Tap("ShopBooster");
    EXPECT_TRUE(ShopMenuControl::confirmMenuActive);
    EXPECT_EQ(driver().Text("SCItemName"), "Common Pack");
    EXPECT_EQ(driver().Text("SCItemDescription"), "A pack of 3 random cards.");
    EXPECT_EQ(driver().Text("SCItemPrice"), "200 ?");
    Tap("SCConfirm");

    // At once: the wallet, the player state, the save file.
    EXPECT_EQ(player().playerCoins, 0);
    // The save starts with one common pack, so one purchase makes two.
    EXPECT_EQ(player().playerBooster, 2);
    driver().Frames(1);
    EXPECT_EQ(driver().Text("CoinsText"), "0");
    const std::string line = PlayerLine();
    // The quotes and the comma pin the whole field: without the comma, a count of 20 would match
    // 2, and the closing quote keeps the gold pack's field from matching.
    EXPECT_NE(line.find("\"pCoins\":0,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"pPlayerBooster\":2,"), std::string::npos) << line;
    // Read while the message is still open, which proves that the purchase itself saves and not
    // the closing of the pop-up.
    const PlayerSaveData saved = Saved();
    EXPECT_EQ(saved.pCoins, 0);
    EXPECT_EQ(saved.pPlayerBooster, 2);

    EXPECT_EQ(Message(), Tr("SCR_COMPROU") + " " + Tr("BOOSTER_COMMON") + "!");
    EXPECT_FALSE(ShopMenuControl::confirmMenuActive);
    EXPECT_FALSE(Shown("ShopConfirmMenu"));
    EXPECT_TRUE(Shown("BoosterContainer"));
    EXPECT_EQ(shop().currentShopMenu, 1);
}

TEST_F(ShopScreen, OneCoinShortIsRefusedAndChangesNothing) {
    Open([](PlayerSaveData& d) { d.pCoins = 199; });
    // Taken after loading and before the first tap, so the later comparison of the whole file
    // covers fields that no other check here looks at.
    const auto before = eng::Files::Read(SaveData::Path());
    ASSERT_TRUE(before);
    Tap("SBoosterBut");
    Tap("ShopBooster");
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_NOCOIN") + " ");
    EXPECT_EQ(eng::Files::Read(SaveData::Path()), before);
    EXPECT_EQ(player().playerCoins, 199);
    EXPECT_EQ(player().playerBooster, 1);
    // A refusal leaves the dialog open, unlike a purchase, so it has to be cancelled by hand.
    EXPECT_TRUE(Shown("ShopConfirmMenu"));
    EXPECT_TRUE(ShopMenuControl::confirmMenuActive);
    EXPECT_EQ(Saved().pCoins, 199);
    EXPECT_EQ(driver().Text("CoinsText"), "199");
    // The cancel button closes the dialog; the shop can close again.
    Tap("SCCancel");
    EXPECT_FALSE(Shown("ShopConfirmMenu"));
    EXPECT_FALSE(ShopMenuControl::confirmMenuActive);
}

TEST_F(ShopScreen, TheGoldPackIsPaidInRubies) {
    Open([](PlayerSaveData& d) { d.pRuby = 150; });
    Tap("SBoosterBut");
    Tap("ShopBoosterGold");
    EXPECT_EQ(driver().Text("SCItemPrice"), "150 ?");
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_COMPROU") + " " + Tr("BOOSTER_GOLD") + "!");
    EXPECT_EQ(player().playerRuby, 0);
    EXPECT_EQ(player().playerBoosterGold, 1);
    EXPECT_EQ(Saved().pPlayerBoosterGold, 1);
}

TEST_F(ShopScreen, TheKeyIsRefusedForANewGamesGroupsAndRefunded) {
    // 600 coins cover the key's price of 500, so the refusal comes from the groups and not from
    // the wallet.
    Open([](PlayerSaveData& d) { d.pCoins = 600; });
    // A copy, so that it keeps the old groups even if the purchase changes the player's list.
    const std::vector<int> groups = player().playerPacks;
    Tap("SBoosterBut");
    Tap("ShopKeys");
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_NOKEYS"));
    EXPECT_EQ(player().playerCoins, 600);
    EXPECT_EQ(player().playerPacks, groups);
    EXPECT_TRUE(Shown("ShopConfirmMenu"));
}

TEST_F(ShopScreen, TheFirstKeyUnlocksSixAndTheSecondSeven) {
    Open([](PlayerSaveData& d) {
        d.pCoins = 1000;
        // 6 and 7 are the gaps here, with 8 and 99 already owned. 1000 coins pay for exactly two
        // keys at 500.
        d.pPlayerPacks = {1, 2, 3, 4, 5, 8, 99};
    });
    Tap("SBoosterBut");
    Tap("ShopKeys");
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_LOCK") + " 6!");
    EXPECT_FALSE(Shown("ShopConfirmMenu"));
    Tap("ShopKeys");
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_LOCK") + " 7!");
    EXPECT_EQ(player().playerCoins, 0);
    // The order matters in this comparison: new groups are appended in the order unlocked, not
    // sorted in.
    EXPECT_EQ(player().playerPacks, (std::vector<int>{1, 2, 3, 4, 5, 8, 99, 6, 7}));
    EXPECT_EQ(Saved().pPlayerPacks, (std::vector<int>{1, 2, 3, 4, 5, 8, 99, 6, 7}));
}

TEST_F(ShopScreen, TheHatGridHoldsTenThenNineAfterHatSeven) {
    Open([](PlayerSaveData& d) { d.pRuby = 60; });
    Tap("SRoupasBut");
    EXPECT_TRUE(Shown("RoupaButtonsContainer"));
    Tap("SHatBut");
    EXPECT_TRUE(Shown("ShopItemContainer"));
    // Four tiles fill a page, so ten hats make pages of 4, 4 and 2, hence 1/3 below.
    EXPECT_EQ(driver().Count("#ShopItem"), 4);
    EXPECT_FALSE(Shown("ShopItemContainer/SetaLeft"));
    EXPECT_EQ(driver().Text("ShopItemContainer/PageText"), "1/3");
    Tap("ShopItemContainer/SetaRight");
    EXPECT_EQ(driver().Count("#ShopItem"), 4);
    // Hat 7 is the last of page 2, paid in rubies.
    EXPECT_EQ(driver().Text("#ShopItem[3]/SItemName"),
              RoupasDictionary::hatList.at(7).roupaShop.itemName);
    EXPECT_EQ(driver().Text("#ShopItem[3]/SItemPrice"), "55");
    Tap("ShopItemContainer/SetaRight");
    EXPECT_EQ(driver().Count("#ShopItem"), 2);
    EXPECT_FALSE(Shown("ShopItemContainer/SetaRight"));
    // Back from page 3 to page 2, where index 3, counted from 0, is hat 7 again; page 3 has just
    // two tiles.
    Tap("ShopItemContainer/SetaLeft");
    Tap("#ShopItem[3]");
    EXPECT_EQ(driver().Text("SCItemName"), RoupasDictionary::hatList.at(7).roupaShop.itemName);
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_COMPROU") + " " + Tr("HAT_PIRATA") + "!");
    // 60 rubies less the price of 55.
    EXPECT_EQ(player().playerRuby, 5);
    ASSERT_EQ(player().playerHats.size(), 1u);
    EXPECT_EQ(player().playerHats[0].roupaId, 7);
    EXPECT_EQ(Saved().pHats.size(), 1u);

    // Nine left, from page 1 again: 4, 4 and 1.
    EXPECT_EQ(shop().shopList.size(), 9u);
    EXPECT_EQ(driver().Count("#ShopItem"), 4);
    Tap("ShopItemContainer/SetaRight");
    Tap("ShopItemContainer/SetaRight");
    EXPECT_EQ(driver().Count("#ShopItem"), 1);

    // The back arrow: from a grid to the slots, from the slots to the main menu.
    Tap("ShopMenu/Sheet/BackButton");
    EXPECT_TRUE(Shown("RoupaButtonsContainer"));
    EXPECT_EQ(shop().setaBackMenu, 2);
    Tap("ShopMenu/Sheet/BackButton");
    EXPECT_TRUE(Shown("ButtonsContainer"));
    EXPECT_FALSE(Shown("ShopMenu/Sheet/BackButton"));
}

TEST_F(ShopScreen, AllTailsOwnedLeaveAnEmptyGridWithoutArrows) {
    Open([](PlayerSaveData& d) {
        // Ids 0 to 4 are the whole tail stock; the 4 passed with each is the same for them all and
        // marks the tail slot.
        for (int id = 0; id < 5; ++id) d.pTails.emplace_back(id, 4, false);
    });
    Tap("SRoupasBut");
    Tap("STailBut");
    EXPECT_EQ(driver().Count("#ShopItem"), 0);
    EXPECT_FALSE(Shown("ShopItemContainer/SetaLeft"));
    EXPECT_FALSE(Shown("ShopItemContainer/SetaRight"));
    EXPECT_TRUE(Shown("ShopItemContainer/EmptyText"));
    // The sections with nothing to sell show the same.
    Tap("ShopMenu/Sheet/BackButton");
    Tap("ShopMenu/Sheet/BackButton");
    Tap("SObjetosBut");
    EXPECT_EQ(driver().Count("#ShopItem"), 0);
    EXPECT_TRUE(Shown("ShopItemContainer/EmptyText"));
}

TEST_F(ShopScreen, TheCashSectionHoldsTheRewardPacks) {
    Open([](PlayerSaveData&) {});
    EXPECT_FALSE(Shown("CashContainer"));
    Tap("SCashBut");
    EXPECT_TRUE(Shown("CashContainer"));
    EXPECT_TRUE(Shown("CashContainer/Ruby300"));
    EXPECT_FALSE(Shown("ButtonsContainer"));
    Tap("ShopMenu/Sheet/BackButton");
    EXPECT_FALSE(Shown("CashContainer"));
    EXPECT_TRUE(Shown("ButtonsContainer"));
}

TEST_F(ShopScreen, ASecondTapWhileTheDialogIsOpenIsIgnored) {
    // Rubies enough for the gold pack at 150: had the second press replaced the first, the confirm
    // below would succeed and leave 350.
    Open([](PlayerSaveData& d) { d.pRuby = 500; });
    Tap("SBoosterBut");
    Tap("ShopBooster");
    // The dimmer takes a finger's tap on another tile; a call that gets through is ignored too.
    Tap("ShopBoosterGold");
    // Calls the shop directly, past the dimmer, to show that ShopConfirm itself refuses a second
    // item while the dialog is open.
    shop().ShopConfirm(shop().boosterGold);
    EXPECT_EQ(driver().Text("SCItemName"), Tr("BOOSTER_COMMON"));
    // The confirm button buys what the dialog shows, once.
    Tap("SCConfirm");
    // The coin refusal shows that the common pack was the one confirmed.
    EXPECT_EQ(Message(), Tr("SCR_NOCOIN") + " ");
    EXPECT_EQ(player().playerBoosterGold, 0);
    EXPECT_EQ(player().playerRuby, 500);
}

TEST_F(ShopScreen, TheShopStaysOpenWhileTheDialogIsAndReopensOnItsMainMenu) {
    Open([](PlayerSaveData&) {});
    Tap("SBoosterBut");
    Tap("ShopBooster");
    // Called directly because the dialog is in the way of the close button. The call must leave
    // both the menu and the active index as they were.
    MenuButtonControl::Instance->CloseShopMenu();
    EXPECT_TRUE(Shown("/Canvas/ShopMenu"));
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::SHOPMENUINDEX);
    Tap("SCCancel");
    Tap("ShopMenu/Sheet/CloseButton");
    EXPECT_FALSE(Shown("/Canvas/ShopMenu"));
    // Closing a screen returns to the main menu, whose shop button opens it again.
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::ALLMENUINDEX);
    // The shop was closed in the pack section, so finding the main sections on return shows that
    // the reopening reset it.
    Tap("MainMenu/Sheet/Body/Shop");
    driver().Frames(1);
    EXPECT_TRUE(Shown("ButtonsContainer"));
    EXPECT_FALSE(Shown("BoosterContainer"));
}

}  // namespace

// The packs carry the shop's Portuguese names; a player in English reads them in English, and a
// language chosen while the shop is open names them anew from the next press on.
TEST_F(ShopScreen, ThePacksAreNamedInTheLanguageOfThePress) {
    Open([](PlayerSaveData& d) { d.pCoins = 0; });
    Tap("SBoosterBut");
    Tap("ShopBoosterGold");
    EXPECT_EQ(driver().Text("SCItemName"), "Gold Pack");
    // The dialog has to close first, as a press on another pack is ignored while it is open.
    Tap("SCCancel");
    // No scene is reloaded after this, so the Portuguese texts below must be looked up at the
    // press.
    Quillane::LocalizationManager::ChangeLanguage("pt");
    Tap("ShopBooster");
    EXPECT_EQ(driver().Text("SCItemName"), "Pacote Comum");
    EXPECT_EQ(driver().Text("SCItemDescription"), "Pacote contendo 3 cartas aleatórias.");
    Tap("SCConfirm");
    EXPECT_EQ(Message(), Tr("SCR_NOCOIN") + " ");
}
