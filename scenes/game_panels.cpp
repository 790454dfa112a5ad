// The main scene's own panels: the wallet bar, the new-cat message and the first-run tutorial.
#include <string>

#include "app/menu_button_control.h"
#include "app/tutorial_control.h"
#include "app/tutorial_pages.h"
#include "localization/localize.h"
#include "scenes/game_parts.h"
#include "ui/ui_parts.h"

namespace game_scene {

eng::Object* BuildTopBar(eng::Object* canvas) {
    eng::Object* bar = eng::Object::Create("TopBar", canvas);
    bar->layout.anchorMin = {0, 1};
    bar->layout.anchorMax = {1, 1};
    bar->layout.pivot = {0.5f, 1.0f};
    bar->layout.size = {0, kTopBarHeight};
    ui::AddImage(bar, "", ui::kBackground);

    ui::AddPicture(ui::Place(bar, "CoinIcon", {0, 0.5f}, {56, 0}, {64, 64}), "Sprites/UI/Coin");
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

void BuildScreenButtons(eng::Object* canvas, MenuButtonControl* menus) {
    struct Opener {
        const char* name;
        const char* key;
        const char* label;
        void (MenuButtonControl::*open)();
        float x;
    };
    for (const Opener& o : {Opener{"WardrobeButton", "MENU_WARDROBE", "OpenWardrobeMenu",
                                   &MenuButtonControl::OpenWardrobeMenu, 24},
                            {"ShopButton", "MENU_SHOP", "OpenShopMenu",
                             &MenuButtonControl::OpenShopMenu, 24 + 200 + 16}}) {
        eng::Object* button = ui::Place(canvas, o.name, {0, 0}, {o.x, 24}, {200, 104}, {0, 0});
        ui::AddPanel(button, ui::kPrimary);
        button->AddComponent<eng::Button>()->onClick.AddListener(o.label, menus, o.open);
        eng::Object* label = ui::Fill(button, "Label");
        ui::AddText(label, 30, true)->color = ui::kInk;
        Quillane::BindText(label, o.key);
    }
}

eng::Object* BuildCatMessagePanel(eng::Object* canvas) {
    // The card is the panel's own picture, which the new-cat message colours; the clear shield
    // keeps the closing tap from reaching a cat beneath.
    eng::Object* panel = ui::Place(canvas, "CatMessageMenu", {0.5f, 0.5f}, {0, 40}, {560, 640});
    ui::AddPanel(panel, ui::kSheet);
    ui::AddShield(panel);
    eng::Object* message = ui::Fill(panel, "NewCatMessage");
    ui::AddPicture(ui::Place(message, "CMCat", {0.5f, 0.5f}, {0, 70}, {340, 340}));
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

    eng::Object* sheet = ui::Place(panel, "TutorialSheet", {0.5f, 0.5f}, {0, -20}, {640, 960});
    ui::AddPanel(sheet, ui::kSheet);
    eng::Text* title =
        ui::AddLabel(sheet, "Title", "", {0.5f, 1.0f}, {0, -48}, {400, 80}, 44, true);
    title->color = ui::kInk;
    title->wrap = false;
    Quillane::BindText(&title->object(), "TUTORIAL_TITLE");
    eng::Button* close = ui::AddPictureButton(sheet, "CloseButton", "Sprites/UI/Close", {1, 1},
                                              {-64, -48}, {96, 96});
    close->onClick.AddListener("CloseTutorialMessage", control,
                               &TutorialControl::CloseTutorialMessage);

    auto* pager = panel->AddComponent<TutorialPages>();
    int number = 0;
    for (const Page& page : kPages) {
        eng::Object* o = ui::Place(sheet, "Page" + std::to_string(++number), {0.5f, 1.0f},
                                   {0, -120}, {560, 660}, {0.5f, 1.0f});
        ui::AddPicture(ui::Place(o, "Picture", {0.5f, 1.0f}, {0, -170}, {320, 320}), page.picture);
        eng::Text* text = ui::AddLabel(o, "Text", "", {0.5f, 0.0f}, {0, 140}, {520, 260}, 32);
        text->color = ui::kInk;
        Quillane::BindText(&text->object(), page.key);
        pager->pages.push_back(o);
    }

    // The arrows flank the picture, on the sheet's edges.
    eng::Button* back = ui::AddPictureButton(sheet, "SetaBack", "Sprites/UI/ArrowLeft", {0, 1},
                                             {60, -290}, {96, 96});
    back->onClick.AddListener("PreviousPage", pager, &TutorialPages::PreviousPage);
    pager->setaBack = &back->object();
    eng::Button* next = ui::AddPictureButton(sheet, "SetaNext", "Sprites/UI/ArrowRight", {1, 1},
                                             {-60, -290}, {96, 96});
    next->onClick.AddListener("NextPage", pager, &TutorialPages::NextPage);
    pager->setaNext = &next->object();
    pager->pageText = ui::AddLabel(sheet, "PageText", "1/4", {0.5f, 0}, {0, 180}, {200, 48}, 24);
    pager->pageText->color = ui::kInk;

    eng::Button* start =
        ui::AddButton(sheet, "StartButton", "", ui::kPrimary, {0.5f, 0}, {0, 88}, {360, 104});
    Quillane::BindText(start->object().FindChild("Label"), "TUTORIAL_CLOSE");
    start->onClick.AddListener("CloseTutorialMessage", control,
                               &TutorialControl::CloseTutorialMessage);
    pager->lastPageButton = &start->object();

    panel->SetActive(false);
    return panel;
}

}  // namespace game_scene
