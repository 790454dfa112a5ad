#include "cards/card_screen_parts.h"

#include "ui/ui_parts.h"

namespace card_screens {

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// A child placed by fractions of the card's size, so every card size shares one layout.
eng::Object* Part(eng::Object* card, const char* name, eng::Vec2 at, eng::Vec2 size) {
    const eng::Vec2 s = card->layout.size;
    return ui::Place(card, name, kCentre, {at.x * s.x, at.y * s.y}, {size.x * s.x, size.y * s.y});
}

}  // namespace

void BuildCardFace(eng::Object* card) {
    // The picture is a whole card; the frame's lower box covers its floor.
    ui::AddImage(Part(card, "CardImage", {0, 0}, {1, 1}), "", eng::Color::White(), false);
    ui::AddImage(Part(card, "CardFrame", {0, 0}, {1, 1}), "CardsFrames/CardFrameV2",
                 eng::Color::White(), false)
        ->preserveAspect = false;
    const float h = card->layout.size.y;
    const float k = h / kGridCard.y;  // sizes in pixels grow with the card
    const int nameSize = h >= 300 ? 30 : 24;
    // The name fills the frame's lower box, on two lines when it must.
    eng::Text* name =
        ui::AddText(Part(card, "CardName", {0, -0.335f}, {0.88f, 0.26f}), nameSize, true);
    name->minFontSize = 22;

    // The number and the copies label sit on small pills in the picture's upper corners.
    eng::Object* numberBox = ui::Place(card, "CardNumber", kCentre,
                                       {-0.27f * card->layout.size.x, 0.41f * h}, {64 * k, 30 * k});
    ui::AddPanel(numberBox, ui::kShade, 12 * k)->raycastTarget = false;
    eng::Text* number = ui::AddText(numberBox, static_cast<int>(22 * k), true);
    number->color = ui::kSheet;
    number->wrap = false;

    eng::Object* copies = ui::Place(card, "CardCopiesBG", kCentre,
                                    {0.28f * card->layout.size.x, 0.41f * h}, {60 * k, 30 * k});
    ui::AddPanel(copies, ui::kPrimary, 12 * k)->raycastTarget = false;
    copies->SetActive(false);
    eng::Text* count =
        ui::AddText(ui::Place(card, "CardCopiesNumber", kCentre,
                              {0.28f * card->layout.size.x, 0.41f * h}, {56 * k, 30 * k}),
                    static_cast<int>(24 * k), true);
    count->color = ui::LabelColorOn(ui::kPrimary);
    count->wrap = false;
    count->object().SetActive(false);

    eng::Text* chain =
        ui::AddText(Part(card, "CardChainNumber", {0, -0.06f}, {0.3f, 0.14f}), 36, true);
    chain->wrap = false;
    chain->object().SetActive(false);
}

ui::Sheet BuildCardSheet(eng::Object* canvas, const char* name, const char* titleKey,
                         bool opensWhenActivated, bool backArrow) {
    ui::SheetSpec plan = ui::ScreenSheetPlan(name, titleKey);
    plan.backArrow = backArrow;
    plan.opensWhenActivated = opensWhenActivated;
    return ui::BuildSheet(canvas, plan);
}

eng::Button* AddArrow(eng::Object* parent, const char* name, bool left, float y) {
    // The hit area reaches into the screen's margin; the arrow itself stays inside it.
    return ui::AddPictureButton(parent, name,
                                left ? "Sprites/UI/ArrowLeft" : "Sprites/UI/ArrowRight",
                                {left ? 0.0f : 1.0f, 0.5f}, {left ? 36.0f : -36.0f, y}, {96, 96});
}

}  // namespace card_screens
