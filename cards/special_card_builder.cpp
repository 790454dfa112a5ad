#include "cards/special_card_builder.h"

#include "cards/card_screen_parts.h"
#include "cards/special_card_control.h"
#include "localization/localize.h"
#include "platform/assets.h"
#include "ui/ui_parts.h"

eng::Object* BuildSpecialCardMenu(eng::Object* canvas) {
    constexpr eng::Vec2 kCentre{0.5f, 0.5f};
    eng::Object* holder = ui::Fill(canvas, "SpecialCard");
    auto* control = holder->AddComponent<SpecialCardControl>();
    eng::Object* menu = ui::Fill(holder, "SpecialMenu");
    ui::AddShield(menu, ui::kShade);
    eng::Object* planet = ui::Place(menu, "GatoPlaneta", kCentre, {0, 0}, {640, 1080});
    ui::AddPanel(planet, ui::kSheet);
    eng::Text* title = ui::AddLabel(planet, "Title", "", {0.5f, 1}, {0, -60}, {560, 80}, 44, true);
    title->wrap = false;
    Quillane::BindText(&title->object(), "SPECIAL_TITLE");

    // A burst of gold behind the card.
    ui::AddImage(ui::Place(planet, "Glow", kCentre, {0, 90}, {480, 660}), "CardsFrames/FrameBGGold",
                 eng::Color::White(), false);
    eng::Object* card = ui::Place(planet, "Card", kCentre, {0, 90}, {360, 540});
    card_screens::BuildCardFace(card);
    card->FindChild("CardImage")->GetComponent<eng::Image>()->sprite =
        eng::Assets::LoadSprite("CardsSprites/99014");
    card->FindChild("CardFrame")->GetComponent<eng::Image>()->sprite =
        eng::Assets::LoadSprite("CardsFrames/CardFrameV2Legend");
    Quillane::BindText(card->FindChild("CardName"), "CARD_PLANETCAT");
    card->FindChild("CardNumber")->GetComponent<eng::Text>()->text = "014";

    eng::Text* text = ui::AddLabel(planet, "Text", "", {0.5f, 0}, {0, 250}, {560, 130}, 30);
    Quillane::BindText(&text->object(), "SPECIAL_PLANETCAT");
    eng::Button* ok =
        ui::AddButton(planet, "CloseButton", "", ui::kPrimary, {0.5f, 0}, {0, 110}, {360, 112});
    Quillane::BindText(ok->object().FindChild("Label"), "SPECIAL_CLOSE");
    ok->onClick.AddListener("CloseSpecialMenu", control, &SpecialCardControl::CloseSpecialMenu);

    control->specialMenu = menu;
    control->gatoPlanetaMenu = planet;
    planet->SetActive(false);
    menu->SetActive(false);
    return holder;
}
