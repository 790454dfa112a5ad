// The wardrobe in the main scene: stepping through the cats, the paged grid of owned clothes,
// dressing and undressing, renaming, and the scenery showing the clothes at once.
#include <string>

#include "app/menu_button_control.h"
#include "core/cat_var.h"
#include "game_fixture.h"
#include "wardrobe/catalogue/roupas_dictionary.h"
#include "wardrobe/wardrobe_menu_control.h"

using namespace gametest;

namespace {

class WardrobeScreen : public GameTest {
  protected:
    // The flag is static, so a value left by an earlier test in the same process would carry over
    // into the next one; it is cleared before each test opens anything.
    WardrobeScreen() { WardrobeMenuControl::updateRoupas = false; }

    // The save's cats, then the wardrobe opened by its button.
    void Open(int cats, int hats = 0) {
        // The whole state goes in through the save and not into the live player, so the wardrobe
        // opens on loaded data. The one body has id 3 and category 2, which gives the body slot a
        // single cell.
        Save([cats, hats](PlayerSaveData& d) {
            CatsAtHome(d, cats);
            // Ids wrap at ten: 13 hats become 0 to 9 and then 0, 1, 2. Repeated ids stay separate
            // entries and each one takes a cell of its own.
            for (int i = 0; i < hats; ++i) d.pHats.emplace_back(i % 10, 1, false);
            d.pBodys = {{3, 2, false}};
        });
        // The order is fixed: the save has to be written before the game loads it, and the menu
        // button is pressed in the loaded scene.
        LoadGame();
        OpenFromMainMenu("Wardrobe");
    }
    // Looked up afresh on each call and not kept by the fixture, so it needs the wardrobe in the
    // scene, which Open sees to.
    WardrobeMenuControl& wardrobe() {
        auto* w = eng::Object::FindComponent<WardrobeMenuControl>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // No answer for the path counts as not shown. EXPECT_FALSE(Shown(...)) therefore also holds
    // when the driver has nothing to report there, not just for an inactive object.
    bool Shown(const char* path) { return driver().Active(path).value_or(false); }
    // A null object or one without an image gives a default sprite, so a missing piece shows up as
    // a failed comparison and not as a crash.
    eng::Sprite SpriteOf(eng::Object* o) {
        auto* image = o ? o->GetComponent<eng::Image>() : nullptr;
        return image ? image->sprite : eng::Sprite();
    }
    // The clothes child of the scenery figure of a cat.
    eng::Object* FigureSlot(int catId, const char* slot) {
        // Figures are matched by the cat's id and not by their order in the scene. The answer is
        // null when no figure carries that id.
        for (CatVar* cat : eng::Object::FindComponents<CatVar>())
            if (cat->catId == catId) return cat->object().FindChild(slot);
        return nullptr;
    }
};

TEST_F(WardrobeScreen, OneCatHidesBothArrows) {
    // With one cat, index 0 is both the first and the last, so there is nothing to step to on
    // either side.
    Open(1);
    EXPECT_TRUE(Shown("/Canvas/WardrobeMenu"));
    EXPECT_EQ(MenuButtonControl::activeMenuIndex, MenuButtonControl::WARDROBEMENUINDEX);
    EXPECT_FALSE(Shown("CatSetaLeft"));
    EXPECT_FALSE(Shown("CatSetaRight"));
    EXPECT_EQ(driver().Text("InputCatName/Text"), "Mina");
    EXPECT_TRUE(Shown("CatObj"));
}

TEST_F(WardrobeScreen, WithoutCatsThereIsNothingToDressOrName) {
    // A household without cats (only a new game before its tutorial has one).
    Open(1, 2);
    // The cats are removed after opening, because Open needs the game loaded first. CatDisplay(0)
    // then redraws the screen for an empty list.
    player().playerAllCats.clear();
    wardrobe().CatDisplay(0);
    EXPECT_FALSE(Shown("CatObj"));
    EXPECT_FALSE(Shown("CatSetaLeft"));
    EXPECT_FALSE(Shown("CatSetaRight"));
    EXPECT_EQ(driver().Text("InputCatName/Text"), "");
    // The two hats are still in the grid and can be tapped, but with no cat to dress the tap must
    // leave every cell without a ring.
    ASSERT_TRUE(driver().Tap("#WDitem")) << driver().lastError();
    EXPECT_EQ(driver().Count("#WDitem/Worn"), 0);
    // The tap itself lands; it is the typing after it that has to be refused.
    ASSERT_TRUE(driver().Tap("InputCatName")) << driver().lastError();
    EXPECT_FALSE(driver().Type("Tom"));  // the field takes no focus
}

TEST_F(WardrobeScreen, ThreeCatsStepWithTheArrowsAndCatFiveShowsTheLast) {
    Open(3);
    // The name changes in the player state after the screen is open, so finding it in the field
    // proves that stepping to a cat reads its current name.
    player().playerAllCats[1]->catName = "Tom";
    EXPECT_FALSE(Shown("CatSetaLeft"));
    EXPECT_TRUE(Shown("CatSetaRight"));
    ASSERT_TRUE(driver().Tap("CatSetaRight")) << driver().lastError();
    EXPECT_EQ(wardrobe().currentCatI, 1);
    EXPECT_EQ(driver().Text("InputCatName/Text"), "Tom");
    EXPECT_TRUE(Shown("CatSetaLeft"));
    EXPECT_TRUE(Shown("CatSetaRight"));
    ASSERT_TRUE(driver().Tap("CatSetaRight")) << driver().lastError();
    EXPECT_EQ(wardrobe().currentCatI, 2);
    EXPECT_TRUE(Shown("CatSetaLeft"));
    EXPECT_FALSE(Shown("CatSetaRight"));

    // Index 5 of three cats is pulled back to 2. The step left then gives 1, which shows that the
    // stored index was corrected as well, since 5 - 1 would be 4.
    wardrobe().CatDisplay(5);
    EXPECT_EQ(wardrobe().currentCatI, 2);
    EXPECT_EQ(wardrobe().currentCat, player().playerAllCats[2]);
    ASSERT_TRUE(driver().Tap("CatSetaLeft")) << driver().lastError();
    EXPECT_EQ(wardrobe().currentCatI, 1);

    // Closing and opening again starts over on the first cat and the hats.
    ASSERT_TRUE(driver().Tap("WardrobeMenu/Sheet/CloseButton")) << driver().lastError();
    EXPECT_FALSE(Shown("/Canvas/WardrobeMenu"));
    ASSERT_TRUE(driver().Tap("MainMenu/Sheet/Body/Wardrobe")) << driver().lastError();
    EXPECT_EQ(wardrobe().currentCatI, 0);
}

TEST_F(WardrobeScreen, ThirteenHatsMakeTwoPagesAndTheLastSitsInTheFirstPlace) {
    Open(1, 13);
    // A page holds twelve cells, so 13 hats split into 12 and 1.
    EXPECT_EQ(driver().Count("#WDitem"), 12);
    // The position is copied before paging, because afterwards the same selector finds the cell of
    // the second page. Comparing the two shows that each page fills its places from the start.
    const eng::Vec2 first = driver().Find("#WDitem[0]")->layout.anchoredPosition;
    EXPECT_FALSE(Shown("ContainerSetaLeft"));
    EXPECT_TRUE(Shown("ContainerSetaRight"));
    EXPECT_EQ(driver().Text("WardrobeMenu/Sheet/PageText"), "1/2");
    ASSERT_TRUE(driver().Tap("ContainerSetaRight")) << driver().lastError();
    EXPECT_EQ(driver().Count("#WDitem"), 1);
    EXPECT_EQ(driver().Find("#WDitem")->layout.anchoredPosition, first);
    EXPECT_TRUE(Shown("ContainerSetaLeft"));
    EXPECT_FALSE(Shown("ContainerSetaRight"));
    EXPECT_EQ(driver().Text("WardrobeMenu/Sheet/PageText"), "2/2");
    // The thirteenth owned hat is hat 2 (owned twice): its icon is in the cell.
    EXPECT_EQ(SpriteOf(driver().Find("#WDitem/Image")),
              RoupasDictionary::hatList.at(2).roupaShop.itemSprite);
}

TEST_F(WardrobeScreen, PagingAfterSwitchingSlotsMovesOnePage) {
    Open(1, 13);
    // Each round rebuilds the grid twice. Anything that piled up with each switch and also
    // answered the arrows would make one tap move more than one page, which the page numbers below
    // would reveal. Pages count from 1.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(driver().Tap("BodyButton")) << driver().lastError();
        EXPECT_EQ(driver().Count("#WDitem"), 1);
        EXPECT_FALSE(Shown("ContainerSetaRight"));
        ASSERT_TRUE(driver().Tap("HatButton")) << driver().lastError();
        EXPECT_EQ(driver().Count("#WDitem"), 12);
    }
    ASSERT_TRUE(driver().Tap("ContainerSetaRight")) << driver().lastError();
    EXPECT_EQ(wardrobe().roupasPage.currentPage, 2);
    ASSERT_TRUE(driver().Tap("ContainerSetaLeft")) << driver().lastError();
    EXPECT_EQ(wardrobe().roupasPage.currentPage, 1);
    EXPECT_EQ(driver().Count("#WDitem"), 12);
}

TEST_F(WardrobeScreen, TheWornHatComesOffAndAnotherGoesOn) {
    Open(1, 3);
    PlayerCat& cat = *player().playerAllCats[0];
    // The same child object serves for all hats: it is switched on and off and its sprite is
    // exchanged, so this pointer stays good for the whole test.
    eng::Object* hat = wardrobe().catObj->FindChild("Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_FALSE(hat->activeSelf());

    // With three hats the ids are 0, 1, 2, so a cell's index is also the id of its hat.
    ASSERT_TRUE(driver().Tap("#WDitem[1]")) << driver().lastError();
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 1);
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_EQ(SpriteOf(hat), RoupasDictionary::hatList.at(1).idleSprite);
    // Its cell is ringed, and only its cell.
    EXPECT_TRUE(Shown("#WDitem[1]/Worn"));
    EXPECT_EQ(driver().Count("#WDitem/Worn"), 1);

    ASSERT_TRUE(driver().Tap("#WDitem[1]")) << driver().lastError();
    EXPECT_FALSE(cat.cHat);
    // Undressing clears the flag and leaves the id, so only the flag says whether a hat is worn.
    EXPECT_EQ(cat.cHatId, 1);
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(driver().Count("#WDitem/Worn"), 0);

    ASSERT_TRUE(driver().Tap("#WDitem[2]")) << driver().lastError();
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(cat.cHatId, 2);
    // Hat 0 replaces hat 2 in one tap, without taking that one off first. Id 0 is a real garment,
    // so it cannot be used to mean a bare head.
    ASSERT_TRUE(driver().Tap("#WDitem[0]")) << driver().lastError();
    EXPECT_EQ(cat.cHatId, 0);
    EXPECT_EQ(SpriteOf(hat), RoupasDictionary::hatList.at(0).idleSprite);

    // The body slot dresses the body and leaves the hat on.
    ASSERT_TRUE(driver().Tap("BodyButton")) << driver().lastError();
    ASSERT_TRUE(driver().Tap("#WDitem")) << driver().lastError();
    EXPECT_TRUE(cat.cBody);
    EXPECT_EQ(cat.cBodyId, 3);
    EXPECT_TRUE(cat.cHat);
    EXPECT_EQ(SpriteOf(wardrobe().catObj->FindChild("Body")),
              RoupasDictionary::bodyList.at(3).idleSprite);
}

TEST_F(WardrobeScreen, TheSceneryShowsTheClothesAtOnceAwakeAndAsleep) {
    Open(2, 2);
    ASSERT_TRUE(driver().Tap("#WDitem[1]")) << driver().lastError();
    ASSERT_TRUE(driver().Tap("BodyButton")) << driver().lastError();
    ASSERT_TRUE(driver().Tap("#WDitem")) << driver().lastError();
    // No frame more than the taps' own.
    const RoupinhaClass& hat = RoupasDictionary::hatList.at(1);
    const RoupinhaClass& body = RoupasDictionary::bodyList.at(3);
    for (bool asleep : {false, true}) {
        // Both passes redraw the figure of cat 0 and look its children up again afterwards. The
        // clothes stay the same and only the sprite changes, from the idle one to the sleeping
        // one.
        ASSERT_TRUE(DrawCatAs(0, asleep));
        eng::Object* figureHat = FigureSlot(0, "Hat");
        eng::Object* figureBody = FigureSlot(0, "Body");
        ASSERT_NE(figureHat, nullptr);
        EXPECT_TRUE(figureHat->activeSelf()) << asleep;
        EXPECT_TRUE(figureBody->activeSelf()) << asleep;
        EXPECT_EQ(SpriteOf(figureHat), asleep ? hat.sleepSprite : hat.idleSprite);
        EXPECT_EQ(SpriteOf(figureBody), asleep ? body.sleepSprite : body.idleSprite);
        EXPECT_FALSE(FigureSlot(1, "Hat")->activeSelf());  // the other cat stays bare
    }
    // Taken off in the wardrobe, gone from the scenery.
    ASSERT_TRUE(driver().Tap("#WDitem")) << driver().lastError();
    EXPECT_FALSE(FigureSlot(0, "Body")->activeSelf());
    EXPECT_TRUE(FigureSlot(0, "Hat")->activeSelf());
}

TEST_F(WardrobeScreen, ANameTypedInTheFieldRenamesTheCatAsTyped) {
    Open(2);
    ASSERT_TRUE(driver().Tap("CatSetaRight")) << driver().lastError();
    ASSERT_TRUE(driver().Tap("InputCatName")) << driver().lastError();
    // Four presses empty the field of the saved name, \"Mina\"; with fewer, the rest of it would
    // stay in front of the typed text.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver().PressKey(eng::Key::Backspace));
    // The leading space would expose trimming, the length would expose a limit, and the accent,
    // emoji and Chinese character would expose text that is handled byte by byte.
    const std::string name = " Zé 🐱 猫 Bartholomew the Magnificent of the Northern Rooftops";
    ASSERT_TRUE(driver().Type(name)) << driver().lastError();
    ASSERT_TRUE(driver().PressKey(eng::Key::Enter));
    EXPECT_EQ(player().playerAllCats[1]->catName, name);
    EXPECT_EQ(player().playerAllCats[0]->catName, "Mina");
    EXPECT_EQ(driver().Text("InputCatName/Text"), name);
    // Renaming is not saved by itself.
    const auto saved = SaveData::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pPlayerAllCats[1]->catName, "Mina");
}

}  // namespace
