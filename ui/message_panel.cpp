#include "ui/message_panel.h"

#include "platform/panel.h"
#include "platform/widgets.h"

namespace {

constexpr eng::Color kInk = eng::Color::FromBytes(0x3D, 0x2C, 0x29);
constexpr eng::Color kSheet = eng::Color::FromBytes(0xFF, 0xF6, 0xE5);
constexpr float kPanelWidth = 560.0f;
constexpr float kPanelHeight = 240.0f;
// As wide as the coloured card and taller, so that it hides that card whole.
constexpr float kRewardHeight = 320.0f;
constexpr float kPadding = 32.0f;

eng::Object* Filling(const char* name, eng::Object* parent, float padding) {
    eng::Object* o = eng::Object::Create(name, parent);
    o->layout.Stretch();
    o->layout.size = {-2 * padding, -2 * padding};
    return o;
}

eng::Text* AddText(eng::Object* o, int size, bool bold, eng::TextAlign align) {
    auto* t = o->AddComponent<eng::Text>();
    t->color = kInk;
    t->fontSize = size;
    t->bold = bold;
    t->alignment = align;
    t->shrinkToFit = true;
    // Words, not presses: the blocker under them takes the closing tap.
    t->raycastTarget = false;
    return t;
}

}  // namespace

SendTextMessage* BuildMessagePanel(eng::Object* canvas) {
    eng::Object* system = eng::Object::Create("MessageSystem", canvas);
    auto* messages = system->AddComponent<SendTextMessage>();

    eng::Object* panel = eng::Object::Create("MessagePanel", canvas);
    panel->layout.size = {kPanelWidth, kPanelHeight};
    // The card itself is the graphic that SendTextMessage colours by message type.
    panel->AddComponent<eng::Panel>()->color = SendTextMessage::kNoticeColor;
    messages->messageMenu = panel;

    eng::Object* blocker = eng::Object::Create("Blocker", panel);
    blocker->layout.size = {4 * eng::kCanvasWidth, 4 * eng::kCanvasHeight};
    blocker->AddComponent<eng::Image>()->color = eng::Color::Clear();

    eng::Object* def = Filling("DefaultMessage", panel, 0);
    AddText(Filling("CMText", def, kPadding), 30, false, eng::TextAlign::Center);
    def->SetActive(false);

    eng::Object* coins = eng::Object::Create("CoinsMessage", panel);
    coins->layout.size = {kPanelWidth, kRewardHeight};
    auto* card = coins->AddComponent<eng::Panel>();
    card->color = kSheet;
    card->raycastTarget = false;

    eng::Object* title = eng::Object::Create("CMText", coins);
    title->layout.anchorMin = {0, 1};
    title->layout.anchorMax = {1, 1};
    title->layout.pivot = {0.5f, 1};
    title->layout.anchoredPosition = {0, -kPadding};
    title->layout.size = {-2 * kPadding, 80};
    AddText(title, 36, true, eng::TextAlign::Center);

    // The picture big and the amount beside it; the pair is centred for two or three digits.
    eng::Object* coin = eng::Object::Create("CMCoin", coins);
    coin->layout.anchoredPosition = {-76, -36};
    coin->layout.size = {160, 160};
    // Its picture is chosen when a reward message opens.
    auto* coinPicture = coin->AddComponent<eng::Image>();
    coinPicture->preserveAspect = true;
    coinPicture->raycastTarget = false;

    eng::Object* value = eng::Object::Create("CMCoinValue", coins);
    value->layout.pivot = {0, 0.5f};
    value->layout.anchoredPosition = {24, -36};
    value->layout.size = {220, 120};
    AddText(value, 72, true, eng::TextAlign::Left);
    coins->SetActive(false);

    panel->SetActive(false);
    return messages;
}
