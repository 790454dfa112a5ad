/*
 * Builds the no-video dialog and the reward pack tiles in code and wires their buttons. The dialog
 * is made once as a hidden original that DialogView copies for each showing. Each tile's button
 * calls one purchase method of the IAPManager, which leads to a rewarded video, and the tile's
 * ruby label is handed back to that manager.
 */
#include "ads/ads_builder.h"

#include <string>

#include "ads/dialog_view.h"
#include "ads/iap_manager.h"
#include "localization/localize.h"
#include "ui/ui_parts.h"

using eng::Object;

Object* BuildDialogView() {
    Object* view = Object::Create("DialogView");
    view->layout.Stretch();
    auto* dialog = view->AddComponent<DialogView>();

    Object* bg = ui::Fill(view, "NoVideoDialog");
    bg->AddComponent<DialogPanel>();
    ui::AddShield(bg, ui::kShade);
    Object* card = ui::Place(bg, "Card", {0.5f, 0.5f}, {0, 0}, {600, 420});
    ui::AddPanel(card, ui::kSheet);
    eng::Text* title = ui::AddLabel(card, "Title", "", {0.5f, 1.0f}, {0, -70}, {540, 80}, 44, true);
    title->color = ui::kInk;
    // The labels start empty and take their wording from the localization key bound here.
    Quillane::BindText(&title->object(), "AD_NOVIDEO_TITLE");
    eng::Text* text = ui::AddLabel(card, "Text", "", {0.5f, 0.5f}, {0, 20}, {540, 140}, 30);
    text->color = ui::kInk;
    Quillane::BindText(&text->object(), "AD_NOVIDEO_TEXT");
    eng::Button* ok =
        ui::AddButton(card, "OkButton", "", ui::kPrimary, {0.5f, 0.0f}, {0, 90}, {280, 104});
    Quillane::BindText(ok->object().FindChild("Label"), "BUTTON_OK");
    ok->onClick.AddListener("Close", bg->GetComponent<DialogPanel>(), &DialogPanel::Close);
    // The original stays inactive for good; ShowDialog activates only its copies, and logs an
    // error if the reference stored below is empty.
    bg->SetActive(false);
    dialog->bg = bg->ref();
    return view;
}

void BuildRewardPackButtons(Object* parent, IAPManager* iap) {
    // The member pointers let one loop connect every tile to its own method and label field. Zero
    // coins marks a pack that pays rubies alone.
    struct Pack {
        const char* name;
        void (IAPManager::*buy)();
        eng::Ref<eng::Text> IAPManager::*label;
        int coins;
        int rubies;
    };
    // These amounts are only displayed. What is paid comes from the table in iap_manager.cpp, so a
    // change to one needs the same change in the other.
    const Pack packs[] = {
        {"Ruby25", &IAPManager::BuyRuby25, &IAPManager::priceRuby25, 0, 25},
        {"Ruby100", &IAPManager::BuyRuby100, &IAPManager::priceRuby100, 0, 100},
        {"Ruby300", &IAPManager::BuyRuby300, &IAPManager::priceRuby300, 0, 300},
        {"RubyCoin50", &IAPManager::BuyRubycoin50, &IAPManager::priceRubyCoin50, 150, 50},
        {"RubyCoin150", &IAPManager::BuyRubycoin150, &IAPManager::priceRubyCoin150, 500, 150},
        {"RubyCoin450", &IAPManager::BuyRubycoin450, &IAPManager::priceRubyCoin450, 1800, 450},
    };
    // Two columns of three tiles, each: what it pays, and the advertisement button under it.
    for (int i = 0; i < 6; ++i) {
        const Pack& p = packs[i];
        const float x = (i % 2 == 0) ? -150.0f : 150.0f;
        // Integer division gives the row and the remainder the column: i = 3 lands at x = 150, y =
        // 260 - 1 * 260 = 0. Tiles of 280 by 240 then keep gaps of 20 both ways.
        const float y = 260.0f - static_cast<float>(i / 2) * 260.0f;
        Object* tile = ui::Place(parent, p.name, {0.5f, 0.5f}, {x, y}, {280, 240});
        ui::AddPanel(tile, eng::Color::White(), 24.0f);
        // Each amount under its own currency: coins on the left, rubies on the right.
        const float rubyX = p.coins ? 60.0f : 0.0f;
        ui::AddPicture(ui::Place(tile, "Ruby", {0.5f, 1.0f}, {rubyX, -60}, {80, 80}),
                       "Sprites/UI/rubyIcon");
        eng::Text* label = ui::AddLabel(tile, "Amount", std::to_string(p.rubies), {0.5f, 1.0f},
                                        {rubyX, -130}, {130, 50}, 30, true);
        label->color = ui::kInk;
        if (p.coins) {
            ui::AddPicture(ui::Place(tile, "Coin", {0.5f, 1.0f}, {-60, -60}, {80, 80}),
                           "Sprites/UI/Coin");
            eng::Text* coins = ui::AddLabel(tile, "Coins", std::to_string(p.coins), {0.5f, 1.0f},
                                            {-60, -130}, {130, 50}, 30, true);
            coins->color = ui::kInk;
        }
        eng::Button* watch = ui::AddPictureButton(tile, "Watch", "Sprites/UI/AdButton",
                                                  {0.5f, 0.0f}, {0, 56}, {200, 96});
        watch->onClick.AddListener(p.name, iap, p.buy);
        (iap->*p.label) = label;
    }
}
