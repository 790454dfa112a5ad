#include "quests/quest_panel_builder.h"

#include <memory>

#include "localization/localize.h"
#include "platform/animation.h"
#include "platform/tween.h"
#include "quests/cat_menu.h"
#include "quests/quest_menu_control.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

using ui::kInk;
using ui::kPrimary;
using ui::kSecondary;
using ui::kSheet;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr float kMargin = 24.0f;
constexpr float kTitleBar = ui::kTitleBarHeight;
constexpr float kRowWidth = 152.0f;
constexpr float kRowHeight = 216.0f;
constexpr float kStripHeight = 220.0f;
constexpr float kPanelHeight = kTitleBar + kStripHeight + kMargin;
// The strip of rows along the bottom of the panel.
constexpr ui::Box kStrip{
    {0.5f, 0}, {0, kMargin}, {eng::kCanvasWidth - 2 * kMargin, kStripHeight}, {0.5f, 0}};

// The cat's pop-up and its quest button.
constexpr eng::Vec2 kCatMenuSize{280, 196};
constexpr ui::Box kGoQuestButton{{0.5f, 0}, {0, 16}, {248, 96}, {0.5f, 0}};
// The top of the "z z" in a sleeping cat's picture, as a share of the figure's height below its
// top edge, and the room kept between them and the pop-up.
constexpr float kZzzTop = 0.28f;
constexpr float kZzzClearance = 8.0f;

// A button's caption: a fixed text in the current language, following later changes of language.
void AddCaption(eng::Object* button, const char* key, eng::Color color) {
    constexpr float kPadding = 16.0f;
    eng::Object* label = ui::Fill(button, "Label");
    label->layout.size = {-2 * kPadding, 0};
    ui::AddText(label, 30, true)->color = color;
    Quillane::BindText(label, key);
}

eng::Object* BuildRowTemplate() {
    eng::Object* row = eng::Object::CreateTemplate("BuscaPrefab");
    row->SetTag("BuscaPrefab");
    row->layout.size = {kRowWidth, kRowHeight};
    auto* card = ui::AddPanel(row, eng::Color::White(), 24);
    card->outlineWidth = 4;
    card->outlineColor = kInk;
    row->AddComponent<eng::Button>();

    // The clothes are drawn on the portrait's own canvas, so they share its rectangle.
    const eng::Vec2 portraitAt{0, 28};
    const eng::Vec2 portrait{176, 176};
    ui::AddPicture(ui::Place(row, "CatImg", kCentre, portraitAt, portrait));
    for (const char* clothes : {"CatHat", "CatFace"}) {
        eng::Object* o = ui::Place(row, clothes, kCentre, portraitAt, portrait);
        ui::AddPicture(o);
        o->SetActive(false);
    }

    // The pill under the time; a finished quest's picture covers it. Until then TimeBg has no
    // picture, and a picture element without one would draw a plain box: it stays clear.
    ui::AddPanel(ui::Place(row, "TimePill", kCentre, {0, -72}, {136, 56}), kSecondary)
        ->raycastTarget = false;
    ui::AddImage(ui::Place(row, "TimeBg", kCentre, {0, -72}, {136, 56}), "", eng::Color::Clear(),
                 false);
    ui::AddLabel(row, "TimeText", "00", kCentre, {0, -72}, {124, 48}, 30, true)->color = kSheet;

    // The shortcut's badge; the row itself takes the press.
    eng::Object* adBack = ui::Place(row, "AdBack", kCentre, {46, 78}, {60, 60});
    ui::AddPanel(adBack, kPrimary, 30)->raycastTarget = false;
    adBack->SetActive(false);
    eng::Text* adButton =
        ui::AddLabel(row, "AdButton", "\u25B6", kCentre, {48, 78}, {52, 52}, 30, true);
    adButton->color = ui::LabelColorOn(kPrimary);
    adButton->object().SetActive(false);
    return row;
}

eng::Object* BuildRewardMessage(eng::Object* canvas) {
    // A card of its own, which the collecting row colours; its dimmer takes the closing tap.
    ui::SheetSpec plan;
    plan.name = "QuestRewardMessage";
    plan.place = ui::SheetPlace::Card;
    plan.size = {560, 360};
    plan.position = {0, 0};
    plan.closeButton = false;
    plan.animated = false;
    eng::Object* message = ui::BuildSheet(canvas, plan).panel;

    eng::Object* coins = ui::Fill(message, "CoinsMessage");
    // Across the top of the card, inside its margins.
    eng::Object* title =
        ui::Place(coins, "CMText", {0, 1}, {0, -kMargin}, {-2 * kMargin, kTitleBar}, {0.5f, 1});
    title->layout.anchorMax = {1, 1};
    ui::AddText(title, 36, true);
    Quillane::BindText(title, "SCR_GANHOU");
    ui::AddPicture(ui::Place(coins, "CMCoin", kCentre, {-92, -40}, {160, 160}), "Sprites/UI/Coin");
    eng::Object* value = ui::Place(coins, "CMCoinValue", kCentre, {8, -40}, {220, 120}, {0, 0.5f});
    ui::AddText(value, 72, true)->alignment = eng::TextAlign::Left;
    coins->SetActive(false);
    return message;
}

}  // namespace

eng::Object* BuildQuestPanel(eng::Object* canvas) {
    ui::SheetSpec plan;
    plan.name = "QuestMenu";
    plan.titleKey = "MENU_QUESTS";
    plan.size = {eng::kCanvasWidth, kPanelHeight};
    // Under the top bar: the floor, where cats stand and leave on their quests, stays in sight.
    plan.place = ui::SheetPlace::Top;
    plan.position = {0, -ui::kTopBarHeight};
    plan.modal = false;
    ui::Sheet sheet = ui::BuildSheet(canvas, plan);
    auto* control = sheet.panel->AddComponent<QuestMenuControl>();
    control->buscaContainer = ui::Place(sheet.panel, "BuscaContainer", kStrip);
    eng::Text* empty = ui::AddText(ui::Place(sheet.panel, "EmptyText", kStrip), 30);
    empty->color = ui::kInk;
    Quillane::BindText(&empty->object(), "QUEST_EMPTY");
    control->emptyText = &empty->object();
    control->buscaPrefab = BuildRowTemplate();
    control->messageMenu = BuildRewardMessage(canvas);
    return sheet.panel;
}

eng::Object* BuildVehicleTemplate() {
    eng::Object* vehicle = eng::Object::CreateTemplate("Vehicle");
    vehicle->layout.size = {320, 300};
    ui::AddPicture(vehicle, "Sprites/PlaneVehicle");
    return vehicle;
}

void BuildCatMenu(eng::Object* catFigure, eng::Object* vehicleTemplate) {
    auto* toggle = catFigure->GetOrAddComponent<eng::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    auto* menu = catFigure->AddComponent<CatMenu>();
    menu->vehicleObj = vehicleTemplate;
    menu->menuToggle = toggle;
    toggle->onValueChanged.AddListener("OpenCatMenu", menu, &CatMenu::OpenCatMenu);

    // Above the cat, high enough that a sleeping cat's pop-up, which CatMenu brings down by half
    // its height, still leaves the "z z" over the curled cat in sight.
    const eng::Vec2 size = kCatMenuSize;
    const float figure = catFigure->layout.size.y;
    const float gap = size.y / 2 - kZzzTop * figure + kZzzClearance;
    eng::Object* popup =
        ui::Place(catFigure, "CatMenu", kCentre, {0, figure / 2 + size.y / 2 + gap}, size);
    popup->SetTag("CatMenu");
    auto* card = ui::AddPanel(popup, kSheet);
    card->outlineWidth = 4;
    card->outlineColor = kInk;
    menu->gCatMenu = popup;

    eng::Object* name =
        ui::Place(popup, "CatName", {0.5f, 1}, {0, -12}, {size.x - 2 * kMargin, 60}, {0.5f, 1});
    ui::AddText(name, 30, true);

    // It says what it does: the list of quests has a button of its own.
    eng::Object* go = ui::Place(popup, "GoQuestButton", kGoQuestButton);
    ui::AddPanel(go, kSecondary);
    go->AddComponent<eng::Button>()->onClick.AddListener("CatGoQuest", menu, &CatMenu::CatGoQuest);
    AddCaption(go, "BUTTON_GOQUEST", kSheet);

    popup->SetActive(false);
}
