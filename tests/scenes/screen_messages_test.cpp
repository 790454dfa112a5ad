// The message pop-ups that the screens open over themselves look and behave as the room's do: the
// kit's rounded card over a dimmer of the whole screen, words readable on the card, and a tap that
// closes the message without pressing what lies beneath.
#include <functional>
#include <string>

#include "cards/craft_menu_control.h"
#include "cards_fixture.h"
#include "options/options_menu.h"
#include "platform/panel.h"
#include "shop/shop_menu_control.h"
#include "ui/ui_parts.h"

using namespace gametest;

namespace {

class ScreenMessages : public CardsTest {
  public:
    using CardsTest::driver;
    using CardsTest::OpenFromMainMenu;
    using CardsTest::OpenScreen;
    using CardsTest::Save;
    using CardsTest::Start;
    using GameTest::LoadGame;

    ScreenMessages() {
        ShopMenuControl::confirmMenuActive = false;
        ShopMenuControl::resetShopMenu = false;
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(driver().Tap(path)) << path << ": " << driver().lastError();
        driver().Frames(2);
    }
};

// Where each text of the card is drawn: on the nearest card-coloured picture above it.
void ExpectReadable(eng::Object* o, eng::Color on) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* panel = o->GetComponent<eng::Panel>()) on = panel->color;
    if (auto* text = o->GetComponent<eng::Text>(); text && !text->text.empty()) {
        EXPECT_GE(ui::ContrastRatio(text->color, on), ui::kReadableContrast)
            << o->name() << " \"" << text->text << "\"";
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) ExpectReadable(o->Child(i), on);
}

struct Message {
    const char* what;
    const char* card;
    std::function<void(ScreenMessages&)> open;  // from the room, as a player gets there
    const char* beneath;  // a button of the screen under the message, where the closing tap goes
    const char* stays;    // what that button would have closed
};

TEST_F(ScreenMessages, OnTheKitsCardOverADimmerReadableAndClosedByATapThatPressesNothing) {
    const auto shop = [](int coins) {
        return [coins](ScreenMessages& t) {
            t.Save([coins](PlayerSaveData& d) {
                CatsAtHome(d, 1);
                d.pCoins = coins;
            });
            t.LoadGame();
            t.OpenFromMainMenu("Shop");
            t.Press("SBoosterBut");
            t.Press("ShopBooster");
            t.Press("SCConfirm");
        };
    };
    const Message cases[] = {
        {"a purchase in the shop", "MessagePanel", shop(200), "ShopMenu/Sheet/CloseButton",
         "ShopMenu"},
        // The red of a refusal, with the confirmation still open beneath.
        {"a refusal in the shop", "MessagePanel", shop(10), "SCCancel", "ShopConfirmMenu"},
        {"a forged card's reward", "CraftMenu/MessageMenu",
         [](ScreenMessages& t) {
             t.Start({{4, 2}});
             t.OpenScreen("!OpenCraftMenu");
             t.Press("!OpenSelectCard");
             t.Press("#CraftCardPrefab");
             t.Press("CraftMenu/Sheet/ForjarButton");
         },
         "CraftMenu/Sheet/CloseButton", "CraftMenu"},
        {"a code's coins on the options", "MessageMenu",
         [](ScreenMessages& t) {
             t.Start({});
             t.OpenFromMainMenu("Options");
             eng::Object::FindComponent<OptionsMenu>()->OpenCoinMessage(1, 50);
         },
         "OptionsMenu/Sheet/CloseButton", "OptionsMenu"},
    };
    for (const Message& c : cases) {
        SCOPED_TRACE(c.what);
        StartBackend(std::nullopt);
        ResetRequests();
        ShopMenuControl::confirmMenuActive = false;
        c.open(*this);
        driver().Seconds(1.2);  // the forge's animation has run and the dimmer has faded in

        eng::Object* card = driver().Find(c.card);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->ActiveInHierarchy());
        const auto* picture = card->GetComponent<eng::Panel>();
        ASSERT_NE(picture, nullptr) << "not the kit's card";
        EXPECT_EQ(picture->cornerRadius, 32.0f);
        EXPECT_EQ(card->layout.size.x, 560.0f);
        eng::Object* shade = card->parent()->FindChild(card->name() + "Shade");
        ASSERT_NE(shade, nullptr) << "no dimmer comes with it";
        EXPECT_TRUE(shade->ActiveInHierarchy());
        EXPECT_EQ(shade->SiblingIndex(), card->SiblingIndex() - 1);
        EXPECT_EQ(shade->GetComponent<eng::Graphic>()->color, ui::kShade);
        EXPECT_TRUE(shade->ScreenRect().Contains({0, 0}) &&
                    shade->ScreenRect().Contains({eng::kCanvasWidth, eng::kCanvasHeight}));
        ExpectReadable(card, picture->color);

        const eng::Vec2 at = driver().Find(c.beneath)->ScreenRect().Center();
        ASSERT_TRUE(driver().TapAt(at));
        driver().Frames(2);
        EXPECT_FALSE(card->ActiveInHierarchy());
        EXPECT_FALSE(shade->ActiveInHierarchy());
        EXPECT_EQ(driver().Active(c.stays), true) << "the closing tap pressed " << c.beneath;
    }
}

}  // namespace
