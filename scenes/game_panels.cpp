// The main scene's own panels: the wallet bar, the new-cat message and the first-run tutorial.
#include <string>

#include "app/tutorial_control.h"
#include "app/tutorial_pages.h"
#include "localization/localize.h"
#include "scenes/game_parts.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace game_scene {

namespace {

// Only the size and position are handed to the sheet below; the anchor in the first braces is not
// used by BuildCatMessagePanel.
constexpr ui::Box kCatMessageCard{{0.5f, 0.5f}, {0, 40}, {560, 640}};

}  // namespace

// Both anchors lie on the canvas's top edge, one at each corner, so the width of 0 means exactly
// as wide as the canvas, and the pivot on the bar's own top edge makes it hang down by
// kTopBarHeight. BuildScenery leaves the same height free, so the two must go on using that one
// constant.
eng::Object* BuildTopBar(eng::Object* canvas) {
    eng::Object* bar = eng::Object::Create("TopBar", canvas);
    bar->layout.anchorMin = {0, 1};
    bar->layout.anchorMax = {1, 1};
    bar->layout.pivot = {0.5f, 1.0f};
    bar->layout.size = {0, ui::kTopBarHeight};
    ui::AddImage(bar, "", ui::kBackground);

    ui::AddPicture(ui::Place(bar, "CoinIcon", {0, 0.5f}, {56, 0}, {64, 64}), "Sprites/UI/Coin");
    // Nothing here ties the number to the player's balance: the label reads 0 until other code
    // writes to it, and the same holds for the rubies below.
    eng::Text* coins =
        ui::AddLabel(bar, "CoinsText", "0", {0, 0.5f}, {170, 0}, {140, 64}, 36, true);
    coins->alignment = eng::TextAlign::Left;
    coins->color = ui::kSheet;
    ui::AddPicture(ui::Place(bar, "RubyIcon", {0, 0.5f}, {296, 0}, {64, 64}),
                   "Sprites/UI/rubyIcon");
    eng::Text* rubies =
        ui::AddLabel(bar, "RubyText", "0", {0, 0.5f}, {410, 0}, {140, 64}, 36, true);
    rubies->alignment = eng::TextAlign::Left;
    rubies->color = ui::kSheet;
    return bar;
}

eng::Object* BuildCatMessagePanel(eng::Object* canvas) {
    // The card is the panel's own picture, which the new-cat message colours; its dimmer keeps
    // the closing tap from reaching a cat beneath.
    ui::SheetSpec plan;
    plan.name = "CatMessageMenu";
    plan.place = ui::SheetPlace::Card;
    plan.size = kCatMessageCard.size;
    plan.position = kCatMessageCard.position;
    plan.closeButton = false;
    plan.animated = false;
    eng::Object* panel = ui::BuildSheet(canvas, plan).panel;
    // The message fills the panel, so the picture is measured from the card's centre and the text
    // from its bottom edge.
    eng::Object* message = ui::Fill(panel, "NewCatMessage");
    ui::AddPicture(ui::Place(message, "CMCat", {0.5f, 0.5f}, {0, 70}, {340, 340}));
    eng::Text* text =
        ui::AddLabel(message, "CMText", "", {0.5f, 0.0f}, {0, 110}, {500, 140}, 34, true);
    text->color = ui::kSheet;
    // The message is switched off on its own, apart from the panel: showing the panel alone leaves
    // the picture and the text hidden, so both have to be activated.
    message->SetActive(false);
    return panel;
}

namespace {

// One tutorial page: the translation key of its text and the asset path of its picture.
struct Page {
    const char* key;
    const char* picture;
};

// The tutorial's layout boxes, on its sheet.
constexpr ui::Box kTutorialSheet{{0.5f, 0.5f}, {0, -20}, {640, 960}};
// The pivot is on the page's top edge, so a page covers 120 to 780 units below the top of the
// sheet and leaves 180 of the sheet's 960 under it for the start button.
constexpr ui::Box kTutorialPage{{0.5f, 1.0f}, {0, -120}, {560, 660}, {0.5f, 1.0f}};
// This box and the text's are measured from the page, not from the sheet, because they are placed
// as children of each page object.
constexpr ui::Box kTutorialPicture{{0.5f, 1.0f}, {0, -170}, {320, 320}};
constexpr ui::Box kTutorialText{{0.5f, 0.0f}, {0, 140}, {520, 260}};
// The arrows flank the picture, on the sheet's edges.
constexpr ui::Box kTutorialSetaBack{{0, 1}, {60, -290}, {96, 96}};
constexpr ui::Box kTutorialSetaNext{{1, 1}, {-60, -290}, {96, 96}};
constexpr ui::Box kTutorialPageText{{0.5f, 0}, {0, 180}, {200, 48}};
constexpr ui::Box kTutorialStart{{0.5f, 0}, {0, 88}, {360, 104}};

// The order of the rows is the order of the pages. The loop in BuildTutorialPanel takes any number
// of rows, but the page text's first value, "1/4", is written by hand and has to follow the count.
constexpr Page kPages[] = {
    {"TUTORIAL_PAGE1", "CatHelpers/cathelper1"},
    {"TUTORIAL_PAGE2", "Sprites/PlaneVehicle"},
    {"TUTORIAL_PAGE3", "Sprites/UI/BoosterSprites/BoosterComum"},
    {"TUTORIAL_PAGE4", "Roupas/Icones/pirataHI"},
};

}  // namespace

// Puts two components on the panel: TutorialControl, which closes the tutorial, and TutorialPages,
// which turns the pages and is handed the pages, arrows, page text and start button as they are
// built. The sheet's own close button and the start button run the same closing method, so leaving
// early and finishing take one path.
eng::Object* BuildTutorialPanel(eng::Object* canvas) {
    ui::SheetSpec plan;
    plan.name = "TutorialMenu";
    plan.sheetName = "TutorialSheet";
    plan.titleKey = "TUTORIAL_TITLE";
    plan.size = kTutorialSheet.size;
    plan.position = kTutorialSheet.position;
    // The player state activates it for a new game; it slides in whenever it is shown.
    plan.opensWhenActivated = true;
    ui::Sheet s = ui::BuildSheet(canvas, plan);
    eng::Object* panel = s.panel;
    eng::Object* sheet = s.sheet;
    auto* control = panel->AddComponent<TutorialControl>();
    s.close->onClick.AddListener("CloseTutorialMessage", control,
                                 &TutorialControl::CloseTutorialMessage);

    auto* pager = panel->AddComponent<TutorialPages>();
    // Raised before each use, so the objects are named Page1 to Page4.
    int number = 0;
    for (const Page& page : kPages) {
        eng::Object* o = ui::Place(sheet, "Page" + std::to_string(++number), kTutorialPage);
        ui::AddPicture(ui::Place(o, "Picture", kTutorialPicture), page.picture);
        eng::Object* textBox = ui::Place(o, "Text", kTutorialText);
        eng::Text* text = ui::AddText(textBox, 32);
        text->color = ui::kInk;
        Quillane::BindText(&text->object(), page.key);
        // All pages share one box on the sheet and would lie on top of each other if shown
        // together; the pager steps through them in the order they are pushed here.
        pager->pages.push_back(o);
    }

    eng::Button* back =
        ui::AddPictureButton(sheet, "SetaBack", "Sprites/UI/ArrowLeft", kTutorialSetaBack);
    back->onClick.AddListener("PreviousPage", pager, &TutorialPages::PreviousPage);
    pager->setaBack = &back->object();
    eng::Button* next =
        ui::AddPictureButton(sheet, "SetaNext", "Sprites/UI/ArrowRight", kTutorialSetaNext);
    next->onClick.AddListener("NextPage", pager, &TutorialPages::NextPage);
    pager->setaNext = &next->object();
    pager->pageText = ui::AddText(ui::Place(sheet, "PageText", kTutorialPageText), 24);
    pager->pageText->text = "1/4";
    pager->pageText->color = ui::kInk;

    // The caption is left empty because the text comes from the translation bound to the button's
    // "Label" child just below.
    eng::Button* start =
        ui::AddButton(sheet, "StartButton", "", ui::kPrimary, kTutorialStart.anchor,
                      kTutorialStart.position, kTutorialStart.size);
    Quillane::BindText(start->object().FindChild("Label"), "TUTORIAL_CLOSE");
    start->onClick.AddListener("CloseTutorialMessage", control,
                               &TutorialControl::CloseTutorialMessage);
    pager->lastPageButton = &start->object();

    return panel;
}

}  // namespace game_scene
