// The wardrobe and the shop in each language, reached with taps as a player reaches them: a
// dressed cat with a very long name, the shop's sections, its packs, a page of hats and the
// dialog. The pictures go to screenshots/ in the build folder, to be looked at.
#include "screenshot_fixture.h"
#include "shop/shop_menu_control.h"
#include "wardrobe/wardrobe_menu_control.h"

using namespace gametest;

namespace {

class ShopScreenshots : public Screenshots {
  protected:
    ~ShopScreenshots() override { Quillane::LocalizationManager::instance.reset(); }
    void Tap(const char* path) {
        ASSERT_TRUE(driver().Tap(path)) << path << ": " << driver().lastError();
    }
};

TEST_F(ShopScreenshots, WardrobeAndShopInEachLanguage) {
    for (const std::string code : {"pt", "en"}) {
        SCOPED_TRACE(code);
        StartBackend(kStart);
        ResetRequests();
        WardrobeMenuControl::updateRoupas = false;
        ShopMenuControl::confirmMenuActive = false;
        ShopMenuControl::resetShopMenu = false;
        Save([](PlayerSaveData& d) {
            auto cat = Cat(3, 0, "Sir Bartholomew Wigglesworth von Purrington III, Ñandú 🐱");
            cat->cHat = cat->cBody = cat->cFace = cat->cTail = true;
            cat->cHatId = 7;
            cat->cBodyId = 5;
            cat->cFaceId = 1;
            cat->cTailId = 4;
            d.pPlayerAllCats = {cat, Cat(5, 1, "Mia")};
            d.pPlayerActiveCats.Add(3, d.pPlayerAllCats[0]);
            d.pPlayerActiveCats.Add(5, d.pPlayerAllCats[1]);
            for (int id : {7, 0, 3, 5, 9}) d.pHats.emplace_back(id, 1, false);
            d.pBodys = {{5, 2, false}};
            d.pFaces = {{1, 3, false}};
            d.pTails = {{4, 4, false}};
            d.pCoins = 1234;
            d.pRuby = 321;
        });
        // Before the scene: the clothes take their names in the language of the scene's start.
        Quillane::LocalizationManager::ChangeLanguage(code);
        LoadGame();

        OpenFromMainMenu("Wardrobe");
        EXPECT_EQ(driver().Count("#WDitem"), 5);
        Take("wardrobe_" + code + ".png");
        Tap("WardrobeMenu/Sheet/CloseButton");
        driver().Seconds(0.5);

        OpenFromMainMenu("Shop");
        Take("shop_sections_" + code + ".png");
        Tap("SBoosterBut");
        Take("shop_packs_" + code + ".png");
        Tap("ShopMenu/Sheet/BackButton");
        Tap("SRoupasBut");
        Tap("SHatBut");
        EXPECT_EQ(driver().Count("#ShopItem"), 4);
        Take("shop_hats_" + code + ".png");
        Tap("#ShopItem[1]");
        EXPECT_EQ(driver().Text("SCItemName"), Tr("HAT_CHIFRE"));
        Take("shop_dialog_" + code + ".png");
    }
}

}  // namespace
