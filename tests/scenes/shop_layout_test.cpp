// Every press target of the wardrobe and of each shop section a player can reach is big enough
// for a thumb (96 x 96), inside the 24-pixel margins, and 16 pixels clear of the others.
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "shop/shop_menu_control.h"
#include "wardrobe/wardrobe_menu_control.h"

using namespace gametest;

namespace {

class ScreenLayout : public GameTest {
  protected:
    ScreenLayout() {
        // These flags are static and outlive a test's scene, so they are put back before LoadGame;
        // otherwise a dialog left open by an earlier test could carry over into this one.
        WardrobeMenuControl::updateRoupas = false;
        ShopMenuControl::confirmMenuActive = false;
        ShopMenuControl::resetShopMenu = false;
        Save([](PlayerSaveData& d) {
            CatsAtHome(d, 3);
            // Ids 0 to 9 once and 0 to 2 again make thirteen entries, one more than the twelve
            // cells the wardrobe test counts, so the hats need a second page.
            for (int id = 0; id < 10; ++id) d.pHats.emplace_back(id, 1, false);
            for (int id = 0; id < 3; ++id) d.pHats.emplace_back(id, 1, false);
        });
        LoadGame();
    }
    ShopMenuControl& shop() { return *eng::Object::FindComponent<ShopMenuControl>(); }
    void Tap(const char* path) {
        // A failure here ends only this helper, not the calling test, so the message names the
        // path that could not be pressed.
        ASSERT_TRUE(driver().Tap(path)) << path << ": " << driver().lastError();
        // Gives the screen time to settle before its rectangles are measured.
        driver().Seconds(0.3);
    }

    // The live press targets under `root`: buttons and editable texts.
    static void ExpectThumbSized(const char* root) {
        eng::Object* top = eng::Object::Find(root);
        ASSERT_NE(top, nullptr) << root;
        std::vector<eng::Selectable*> targets;
        // The search covers the whole scene, so targets of other screens are dropped by ancestry.
        for (auto* s : eng::Object::FindComponents<eng::Selectable>())
            if (s->object().IsDescendantOf(top)) targets.push_back(s);
        // With no targets the loop below would pass without checking anything.
        ASSERT_FALSE(targets.empty());
        std::vector<std::pair<std::string, eng::Rect>> seen;
        for (eng::Selectable* s : targets) {
            const eng::Rect r = s->object().ScreenRect();
            SCOPED_TRACE(s->object().Path());
            EXPECT_GE(r.Width(), 96.0f);
            EXPECT_GE(r.Height(), 96.0f);
            EXPECT_GE(r.min.x, 24.0f);
            EXPECT_GE(r.min.y, 24.0f);
            EXPECT_LE(r.max.x, eng::kCanvasWidth - 24.0f);
            EXPECT_LE(r.max.y, eng::kCanvasHeight - 24.0f);
            for (const auto& [other, o] : seen) {
                // A gap of 16 along one axis is enough. If one target ends at x = 120, a neighbour
                // starting at 136 passes; one starting at 135 passes only with a vertical gap of
                // 16.
                const bool apart = r.min.x >= o.max.x + 16 || o.min.x >= r.max.x + 16 ||
                                   r.min.y >= o.max.y + 16 || o.min.y >= r.max.y + 16;
                EXPECT_TRUE(apart) << "too close to " << other;
            }
            // Added after the comparison, so a target is never measured against itself and each
            // pair is checked once.
            seen.emplace_back(s->object().Path(), r);
        }
    }
};

TEST_F(ScreenLayout, TheWardrobesTargetsAreThumbSized) {
    OpenFromMainMenu("Wardrobe");
    Tap("CatSetaRight");  // both cat arrows and both page arrows on show
    Tap("ContainerSetaRight");
    Tap("ContainerSetaLeft");
    ASSERT_EQ(driver().Count("#WDitem"), 12);
    ExpectThumbSized("WardrobeMenu");
}

TEST_F(ScreenLayout, EveryShopSectionsTargetsAreThumbSized) {
    player().playerHats.clear();  // ten hats for sale, over three pages
    OpenFromMainMenu("Shop");
    {
        SCOPED_TRACE("sections");
        ExpectThumbSized("ShopMenu");
    }
    struct Step {
        const char* name;
        std::vector<const char*> taps;
    };
    // For the hats, one press of the right arrow leads to the second of three pages, which has
    // neighbours on both sides.
    for (const Step& step : {Step{"packs", {"SBoosterBut"}},
                             {"slots", {"SRoupasBut"}},
                             {"hats", {"SRoupasBut", "SHatBut", "ShopItemContainer/SetaRight"}},
                             {"cash", {"SCashBut"}}}) {
        SCOPED_TRACE(step.name);
        // Each step's taps start from the list of sections, while the step before leaves its own
        // section open.
        shop().ChooseShopMenu(0);
        for (const char* path : step.taps) Tap(path);
        ExpectThumbSized("ShopMenu");
    }
    SCOPED_TRACE("dialog");
    shop().ChooseShopMenu(3);
    Tap("#ShopItem");
    // Only targets under the dialog are compared with each other; the shop's buttons beneath it do
    // not count as neighbours.
    ExpectThumbSized("ShopConfirmMenu");
}

// A name of three lines ("Capacete de Astronauta") stays between the picture and the price.
TEST_F(ScreenLayout, AShopItemsNameKeepsClearOfItsPictureAndPrice) {
    player().playerHats.clear();
    OpenFromMainMenu("Shop");
    Tap("SRoupasBut");
    Tap("SHatBut");
    // A failed search becomes an empty list, which the assertion below reports.
    const std::vector<eng::Object*> cells =
        driver().FindAll("#ShopItem").value_or(std::vector<eng::Object*>{});
    ASSERT_FALSE(cells.empty());
    for (eng::Object* cell : cells) {
        SCOPED_TRACE(cell->FindChild("SItemName")->GetComponent<eng::Text>()->text);
        const eng::Rect name = cell->FindChild("SItemName")->ScreenRect();
        const eng::Rect picture = cell->FindChild("SItemImage")->ScreenRect();
        const eng::Rect price = cell->FindChild("SItemPrice")->ScreenRect();
        // Screen y grows upwards, so from the top come picture, name and price; edges may touch
        // but not overlap.
        EXPECT_LE(name.max.y, picture.min.y);
        EXPECT_GE(name.min.y, price.max.y);
    }
}

}  // namespace
