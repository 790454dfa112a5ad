#include "quests/quest_panel_builder.h"

#include <memory>

#include "app/menu_button_control.h"
#include "localization/localize.h"
#include "platform/animation.h"
#include "platform/panel.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "quests/cat_menu.h"
#include "quests/quest_menu_control.h"

namespace {

constexpr eng::Color kInk = eng::Color::FromBytes(0x3D, 0x2C, 0x29);
constexpr eng::Color kSheet = eng::Color::FromBytes(0xFF, 0xF6, 0xE5);
constexpr eng::Color kPrimary = eng::Color::FromBytes(0xF4, 0xA2, 0x59);
constexpr eng::Color kSecondary = eng::Color::FromBytes(0x5B, 0x8E, 0x7D);

constexpr float kMargin = 24.0f;
constexpr float kTitleBar = 96.0f;
constexpr float kRowWidth = 152.0f;
constexpr float kRowHeight = 216.0f;
constexpr float kStripHeight = 220.0f;
constexpr float kPanelHeight = kTitleBar + kStripHeight + kMargin;
constexpr float kOpenSeconds = 0.25f;

eng::Object* Make(const char* name, eng::Object* parent, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* o = eng::Object::Create(name, parent);
    o->layout.anchoredPosition = at;
    o->layout.size = size;
    return o;
}

eng::Panel* AddPanel(eng::Object* o, eng::Color color, float radius) {
    auto* p = o->AddComponent<eng::Panel>();
    p->color = color;
    p->cornerRadius = radius;
    return p;
}

eng::Image* AddPicture(eng::Object* o, const char* path) {
    auto* image = o->AddComponent<eng::Image>();
    if (path) image->sprite = eng::Assets::LoadSprite(path);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

eng::Text* AddText(eng::Object* o, int size, bool bold, eng::Color color) {
    auto* t = o->GetOrAddComponent<eng::Text>();
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->shrinkToFit = true;
    t->raycastTarget = false;
    return t;
}

// A fixed text in the current language, following later changes of language.
eng::Text* AddLabel(eng::Object* o, const char* key, int size, bool bold, eng::Color color) {
    Quillane::BindText(o, key);
    return AddText(o, size, bold, color);
}

// Slides the panel up from below the bottom edge and back, eased out, on "menuActive".
std::shared_ptr<eng::AnimationGraph> SlideGraph(float hiddenY) {
    auto slide = [](float from, float to) {
        std::vector<eng::Keyframe> keys;
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.0f;
            const float eased = eng::Evaluate(eng::Ease::OutQuad, t);
            keys.push_back({t * kOpenSeconds, from + (to - from) * eased});
        }
        return keys;
    };
    auto graph = std::make_shared<eng::AnimationGraph>();
    graph->Bool("menuActive");
    eng::AnimationClip hidden;
    hidden.name = "Hidden";
    hidden.Track("", eng::AnimProperty::PositionY, {{0, hiddenY}});
    eng::AnimationClip opening;
    opening.name = "Opening";
    opening.Track("", eng::AnimProperty::PositionY, slide(hiddenY, 0));
    eng::AnimationClip closing;
    closing.name = "Closing";
    closing.Track("", eng::AnimProperty::PositionY, slide(0, hiddenY));
    graph->AddState("Hidden", hidden);
    graph->AddState("Opening", opening);
    graph->AddState("Closing", closing);
    graph->AddTransition("Hidden", "Opening").When("menuActive", eng::CondOp::IsTrue);
    graph->AddTransition("Closing", "Opening").When("menuActive", eng::CondOp::IsTrue);
    graph->AddTransition("Opening", "Closing").When("menuActive", eng::CondOp::IsFalse);
    return graph;
}

eng::Object* BuildRowTemplate() {
    eng::Object* row = eng::Object::CreateTemplate("BuscaPrefab");
    row->SetTag("BuscaPrefab");
    row->layout.size = {kRowWidth, kRowHeight};
    auto* card = AddPanel(row, eng::Color::White(), 24);
    card->outlineWidth = 4;
    card->outlineColor = kInk;
    row->AddComponent<eng::Button>();

    // The clothes are drawn on the portrait's own canvas, so they share its rectangle.
    const eng::Vec2 portraitAt{0, 28};
    const eng::Vec2 portrait{176, 176};
    AddPicture(Make("CatImg", row, portraitAt, portrait), nullptr);
    AddPicture(Make("CatHat", row, portraitAt, portrait), nullptr)->object().SetActive(false);
    AddPicture(Make("CatFace", row, portraitAt, portrait), nullptr)->object().SetActive(false);

    // The pill under the time; a finished quest's picture covers it. Until then TimeBg has no
    // picture, and a picture element without one would draw a plain box: it stays clear.
    AddPanel(Make("TimePill", row, {0, -72}, {136, 56}), kSecondary, 32)->raycastTarget = false;
    eng::Image* timeBg = AddPicture(Make("TimeBg", row, {0, -72}, {136, 56}), nullptr);
    timeBg->preserveAspect = false;
    timeBg->color = eng::Color::Clear();
    AddText(Make("TimeText", row, {0, -72}, {124, 48}), 30, true, kSheet)->text = "00";

    // The shortcut's badge; the row itself takes the press.
    eng::Object* adBack = Make("AdBack", row, {46, 78}, {60, 60});
    AddPanel(adBack, kPrimary, 30)->raycastTarget = false;
    adBack->SetActive(false);
    eng::Object* adButton = Make("AdButton", row, {48, 78}, {52, 52});
    AddText(adButton, 30, true, kSheet)->text = "\u25B6";
    adButton->SetActive(false);
    return row;
}

eng::Object* BuildRewardMessage(eng::Object* canvas) {
    eng::Object* message = Make("QuestRewardMessage", canvas, {0, 0}, {560, 360});
    AddPanel(message, kSheet, 32);

    eng::Object* blocker =
        Make("Blocker", message, {0, 0}, {4 * eng::kCanvasWidth, 4 * eng::kCanvasHeight});
    blocker->AddComponent<eng::Image>()->color = eng::Color::Clear();

    eng::Object* coins = eng::Object::Create("CoinsMessage", message);
    coins->layout.Stretch();
    eng::Object* title = Make("CMText", coins, {0, -kMargin}, {-2 * kMargin, kTitleBar});
    title->layout.anchorMin = {0, 1};
    title->layout.anchorMax = {1, 1};
    title->layout.pivot = {0.5f, 1};
    AddLabel(title, "SCR_GANHOU", 36, true, kInk);
    AddPicture(Make("CMCoin", coins, {-92, -40}, {160, 160}), "Sprites/UI/Coin");
    eng::Object* value = Make("CMCoinValue", coins, {8, -40}, {220, 120});
    value->layout.pivot = {0, 0.5f};
    AddText(value, 72, true, kInk)->alignment = eng::TextAlign::Left;
    coins->SetActive(false);

    message->SetActive(false);
    return message;
}

}  // namespace

void BuildQuestPanel(eng::Object* canvas) {
    eng::Object* controllerObj = eng::Object::Create("MenuButtonControl", canvas);
    auto* menus = controllerObj->AddComponent<MenuButtonControl>();

    eng::Object* button = Make("QuestButton", canvas, {-kMargin, kMargin}, {200, 104});
    button->layout.Anchor({1, 0});
    button->layout.pivot = {1, 0};
    AddPanel(button, kPrimary, 32);
    button->AddComponent<eng::Button>()->onClick.AddListener("QuestMenu", menus,
                                                             &MenuButtonControl::QuestMenu);
    eng::Object* buttonLabel = eng::Object::Create("Label", button);
    buttonLabel->layout.Stretch();
    AddLabel(buttonLabel, "MENU_QUESTS", 30, true, kInk);

    const float hiddenY = -kPanelHeight - kMargin;
    eng::Object* panel = Make("QuestMenu", canvas, {0, hiddenY}, {eng::kCanvasWidth, kPanelHeight});
    panel->layout.Anchor({0.5f, 0});
    panel->layout.pivot = {0.5f, 0};
    AddPanel(panel, kSheet, 32);
    panel->AddComponent<eng::AnimationController>()->SetGraph(SlideGraph(hiddenY));
    auto* control = panel->AddComponent<QuestMenuControl>();
    menus->questMenu = panel;

    eng::Object* title = Make("Title", panel, {0, -kTitleBar / 2}, {480, kTitleBar});
    title->layout.Anchor({0.5f, 1});
    AddLabel(title, "MENU_QUESTS", 44, true, kInk);
    eng::Object* close =
        Make("CloseButton", panel, {-kTitleBar / 2, -kTitleBar / 2}, {kTitleBar, kTitleBar});
    close->layout.Anchor({1, 1});
    close->AddComponent<eng::Image>()->color = eng::Color::Clear();
    close->AddComponent<eng::Button>()->onClick.AddListener("QuestMenu", menus,
                                                            &MenuButtonControl::QuestMenu);
    AddText(close, 44, true, kInk)->text = "\u00D7";

    eng::Object* container = Make("BuscaContainer", panel, {0, kMargin},
                                  {eng::kCanvasWidth - 2 * kMargin, kStripHeight});
    container->layout.Anchor({0.5f, 0});
    container->layout.pivot = {0.5f, 0};

    control->buscaContainer = container;
    control->buscaPrefab = BuildRowTemplate();
    control->messageMenu = BuildRewardMessage(canvas);
}

eng::Object* BuildVehicleTemplate() {
    eng::Object* vehicle = eng::Object::CreateTemplate("Vehicle");
    vehicle->layout.size = {320, 300};
    AddPicture(vehicle, "Sprites/PlaneVehicle");
    return vehicle;
}

void BuildCatMenu(eng::Object* catFigure, eng::Object* vehicleTemplate) {
    auto* toggle = catFigure->GetOrAddComponent<eng::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    auto* menu = catFigure->AddComponent<CatMenu>();
    menu->vehicleObj = vehicleTemplate;
    menu->menuToggle = toggle;
    toggle->onValueChanged.AddListener("OpenCatMenu", menu, &CatMenu::OpenCatMenu);

    const eng::Vec2 size{280, 196};
    eng::Object* popup =
        Make("CatMenu", catFigure, {0, catFigure->layout.size.y / 2 + size.y / 2 + 32}, size);
    popup->SetTag("CatMenu");
    auto* card = AddPanel(popup, kSheet, 32);
    card->outlineWidth = 4;
    card->outlineColor = kInk;
    menu->gCatMenu = popup;

    eng::Object* name = Make("CatName", popup, {0, -12}, {size.x - 2 * kMargin, 60});
    name->layout.Anchor({0.5f, 1});
    name->layout.pivot = {0.5f, 1};
    AddText(name, 30, true, kInk);

    eng::Object* go = Make("GoQuestButton", popup, {0, 16}, {232, 96});
    go->layout.Anchor({0.5f, 0});
    go->layout.pivot = {0.5f, 0};
    AddPanel(go, kSecondary, 32);
    go->AddComponent<eng::Button>()->onClick.AddListener("CatGoQuest", menu, &CatMenu::CatGoQuest);
    eng::Object* label = eng::Object::Create("Label", go);
    label->layout.Stretch();
    AddLabel(label, "MENU_QUESTS", 30, true, kSheet);

    popup->SetActive(false);
}
