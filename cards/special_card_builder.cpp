/*
 * Builds the special card screen under a canvas: a holder carrying the control, and inside it a
 * sheet with a glow, a card face, a text and an OK button. The parts are made first and the
 * control's references are filled at the end, so its open and close methods act on the panel and
 * sheet made here. Picture, frame, name and number are fixed, so the screen has one card to show.
 */
#include "cards/special_card_builder.h"

#include "cards/card_screen_parts.h"
#include "cards/special_card_control.h"
#include "localization/localize.h"
#include "platform/assets.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
// Glow and card share centre and offset; the glow is 120 larger both ways (480 to 360, 660 to
// 540), which leaves a rim of 60 on each side.
constexpr ui::Box kGlow{kCentre, {0, 60}, {480, 660}};
constexpr ui::Box kCard{kCentre, {0, 60}, {360, 540}};
constexpr eng::Vec2 kTextAt{0, 240};
constexpr eng::Vec2 kTextSize{560, 130};
constexpr eng::Vec2 kButtonAt{0, 100};
constexpr eng::Vec2 kButtonSize{360, 112};

}  // namespace

eng::Object* BuildSpecialCardMenu(eng::Object* canvas) {
    eng::Object* holder = ui::Fill(canvas, "SpecialCard");
    auto* control = holder->AddComponent<SpecialCardControl>();
    ui::SheetSpec plan;
    plan.name = "SpecialMenu";
    plan.sheetName = "GatoPlaneta";
    plan.titleKey = "SPECIAL_TITLE";
    plan.size = {640, 1080};
    plan.opensWhenActivated = true;
    ui::Sheet s = ui::BuildSheet(holder, plan);
    eng::Object* planet = s.sheet;

    // A burst of gold behind the card.
    ui::AddImage(ui::Place(planet, "Glow", kGlow), "CardsFrames/FrameBGGold", eng::Color::White(),
                 false);
    eng::Object* card = ui::Place(planet, "Card", kCard);
    // Must come before the lookups below, which find the face's children by name and use them at
    // once.
    card_screens::BuildCardFace(card);
    card->FindChild("CardImage")->GetComponent<eng::Image>()->sprite =
        eng::Assets::LoadSprite("CardsSprites/99014");
    card->FindChild("CardFrame")->GetComponent<eng::Image>()->sprite =
        eng::Assets::LoadSprite("CardsFrames/CardFrameV2Legend");
    Quillane::BindText(card->FindChild("CardName"), "CARD_PLANETCAT");
    card->FindChild("CardNumber")->GetComponent<eng::Text>()->text = "014";

    eng::Text* text = ui::AddLabel(planet, "Text", "", {0.5f, 0}, kTextAt, kTextSize, 30);
    Quillane::BindText(&text->object(), "SPECIAL_PLANETCAT");
    eng::Button* ok =
        ui::AddButton(planet, "OkButton", "", ui::kPrimary, {0.5f, 0}, kButtonAt, kButtonSize);
    Quillane::BindText(ok->object().FindChild("Label"), "SPECIAL_CLOSE");
    ok->onClick.AddListener("CloseSpecialMenu", control, &SpecialCardControl::CloseSpecialMenu);
    s.close->onClick.AddListener("CloseSpecialMenu", control,
                                 &SpecialCardControl::CloseSpecialMenu);

    // The control was added before the sheet existed, so it gets both references here; its own
    // lookup in OnCreate needs specialMenu to be set already.
    control->specialMenu = s.panel;
    control->gatoPlanetaMenu = planet;
    return holder;
}
