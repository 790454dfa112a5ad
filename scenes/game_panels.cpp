// The main scene's own panels: the wallet bar, the new-cat message and the first-run tutorial.
#include <string>

#include "app/tutorial_control.h"
#include "app/tutorial_pages.h"
#include "localization/localize.h"
#include "scenes/game_parts.h"
#include "scenes/ui_parts.h"

namespace game_scene {

eng::Object* BuildTopBar(eng::Object* canvas) {
    eng::Object* bar = eng::Object::Create("TopBar", canvas);
    bar->layout.anchorMin = {0, 1};
    bar->layout.anchorMax = {1, 1};
    bar->layout.pivot = {0.5f, 1.0f};
    bar->layout.size = {0, kTopBarHeight};
    ui::AddImage(bar, "", ui::kBackground);

    ui::AddImage(ui::Place(bar, "CoinIcon", {0, 0.5f}, {56, 0}, {64, 64}), "Sprites/UI/Coin",
                 eng::Color::White(), false);
    eng::Text* coins =
        ui::AddLabel(bar, "CoinsText", "0", {0, 0.5f}, {170, 0}, {140, 64}, 36, true);
    coins->alignment = eng::TextAlign::Left;
    coins->color = ui::kSheet;
    ui::AddImage(ui::Place(bar, "RubyIcon", {0, 0.5f}, {296, 0}, {64, 64}), "Sprites/UI/rubyIcon",
                 eng::Color::White(), false);
    eng::Text* rubies =
        ui::AddLabel(bar, "RubyText", "0", {0, 0.5f}, {410, 0}, {140, 64}, 36, true);
    rubies->alignment = eng::TextAlign::Left;
    rubies->color = ui::kSheet;
    return bar;
}

eng::Object* BuildCatMessagePanel(eng::Object* canvas) {
    // The card is the panel's picture, which the new-cat message colours; the shield around it
    // keeps the closing tap from reaching a cat beneath.
    eng::Object* panel = ui::Place(canvas, "CatMessageMenu", {0.5f, 0.5f}, {0, 0}, {560, 640});
    ui::AddImage(panel, "", ui::kSheet);
    ui::AddShield(panel);
    eng::Object* message = ui::Fill(panel, "NewCatMessage");
    ui::AddImage(ui::Place(message, "CMCat", {0.5f, 0.5f}, {0, 70}, {340, 340}), "",
                 eng::Color::White(), false)
        ->preserveAspect = true;
    eng::Text* text =
        ui::AddLabel(message, "CMText", "", {0.5f, 0.0f}, {0, 110}, {500, 140}, 34, true);
    text->color = ui::kSheet;
    message->SetActive(false);
    panel->SetActive(false);
    return panel;
}

namespace {

struct Page {
    const char* key;
    const char* picture;
};

constexpr Page kPages[] = {
    {"TUTORIAL_PAGE1", "CatHelpers/cathelper1"},
    {"TUTORIAL_PAGE2", "Sprites/PlaneVehicle"},
    {"TUTORIAL_PAGE3", "Sprites/UI/Coin"},
    {"TUTORIAL_PAGE4", "Sprites/UI/BoosterSprites/BoosterComum"},
};

}  // namespace

eng::Object* BuildTutorialPanel(eng::Object* canvas) {
    eng::Object* panel = ui::Fill(canvas, "TutorialMenu");
    ui::AddShield(panel, ui::kShade);
    auto* control = panel->AddComponent<TutorialControl>();

    eng::Object* sheet = ui::Place(panel, "TutorialSheet", {0.5f, 0.5f}, {0, 0}, {640, 960});
    ui::AddImage(sheet, "", ui::kSheet);
    eng::Text* title =
        ui::AddLabel(sheet, "Title", "", {0.5f, 1.0f}, {0, -48}, {480, 96}, 44, true);
    title->color = ui::kInk;
    Quillane::BindText(&title->object(), "TUTORIAL_TITLE");

    auto* pager = panel->AddComponent<TutorialPages>();
    int number = 0;
    for (const Page& page : kPages) {
        eng::Object* o =
            ui::Place(sheet, "Page" + std::to_string(++number), {0.5f, 0.5f}, {0, 30}, {560, 720});
        ui::AddImage(ui::Place(o, "Picture", {0.5f, 1.0f}, {0, -170}, {300, 300}), page.picture,
                     eng::Color::White(), false);
        eng::Text* text = ui::AddLabel(o, "Text", "", {0.5f, 0.0f}, {0, 150}, {540, 300}, 30);
        text->color = ui::kInk;
        Quillane::BindText(&text->object(), page.key);
        pager->pages.push_back(o);
    }

    eng::Button* back =
        ui::AddButton(sheet, "SetaBack", "<", ui::kSecondary, {0, 0}, {72, 72}, {96, 96});
    back->onClick.AddListener("PreviousPage", pager, &TutorialPages::PreviousPage);
    pager->setaBack = &back->object();
    eng::Button* next =
        ui::AddButton(sheet, "SetaNext", ">", ui::kSecondary, {1, 0}, {-72, 72}, {96, 96});
    next->onClick.AddListener("NextPage", pager, &TutorialPages::NextPage);
    pager->setaNext = &next->object();
    pager->pageText = ui::AddLabel(sheet, "PageText", "1/4", {0.5f, 0}, {0, 72}, {200, 60}, 24);
    pager->pageText->color = ui::kInk;

    eng::Button* close =
        ui::AddButton(sheet, "CloseButton", "×", ui::kPrimary, {1, 1}, {-60, -60}, {96, 96});
    close->onClick.AddListener("CloseTutorialMessage", control,
                               &TutorialControl::CloseTutorialMessage);

    panel->SetActive(false);
    return panel;
}

}  // namespace game_scene
