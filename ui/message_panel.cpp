#include "ui/message_panel.h"

#include "platform/panel.h"
#include "platform/widgets.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

// The message pop-ups' layout boxes.
constexpr float kPanelWidth = 560.0f;
constexpr float kPanelHeight = 240.0f;
constexpr float kPadding = 32.0f;
constexpr int kMessageFont = 34;
constexpr ui::Box kTitle{{0.5f, 1}, {0, -kPadding}, {-2 * kPadding, 80}, {0.5f, 1}};
// The picture big and the amount beside it; the pair is centred for two or three digits.
constexpr ui::Box kCoin{{0.5f, 0.5f}, {-76, -36}, {160, 160}};
constexpr ui::Box kCoinValue{{0.5f, 0.5f}, {24, -36}, {220, 120}, {0, 0.5f}};

eng::Object* Filling(const char* name, eng::Object* parent, float padding) {
    eng::Object* o = ui::Fill(parent, name);
    o->layout.size = {-2 * padding, -2 * padding};
    return o;
}

// Words, not presses: the blocker under them takes the closing tap.
eng::Text* AddText(eng::Object* o, int size, bool bold, eng::TextAlign align) {
    eng::Text* t = ui::AddText(o, size, bold);
    t->alignment = align;
    return t;
}

}  // namespace

void AddRewardContent(eng::Object* card) {
    // Across the top of the card, inside its padding.
    eng::Object* title = ui::Place(card, "CMText", kTitle);
    title->layout.anchorMin = {0, 1};
    title->layout.anchorMax = {1, 1};
    AddText(title, 36, true, eng::TextAlign::Center);

    ui::AddPicture(ui::Place(card, "CMCoin", kCoin));
    AddText(ui::Place(card, "CMCoinValue", kCoinValue), 72, true, eng::TextAlign::Left);
}

SendTextMessage* BuildMessagePanel(eng::Object* canvas) {
    eng::Object* system = eng::Object::Create("MessageSystem", canvas);
    auto* messages = system->AddComponent<SendTextMessage>();

    ui::SheetSpec plan;
    plan.name = "MessagePanel";
    plan.place = ui::SheetPlace::Card;
    plan.size = {kPanelWidth, kPanelHeight};
    plan.position = {0, 0};
    // The card itself is the graphic that SendTextMessage colours by message type.
    plan.color = SendTextMessage::kNoticeColor;
    plan.closeButton = false;
    plan.animated = false;
    eng::Object* panel = ui::BuildSheet(canvas, plan).panel;
    messages->messageMenu = panel;

    eng::Object* def = Filling("DefaultMessage", panel, 0);
    // In the weight of the other messages' words: a line of regular body type read as small and
    // thin on the coloured card.
    AddText(Filling("CMText", def, kPadding), kMessageFont, true, eng::TextAlign::Center);
    def->SetActive(false);

    // As wide as the coloured card and taller, so that it hides that card whole.
    eng::Object* coins = eng::Object::Create("CoinsMessage", panel);
    coins->layout.size = kRewardCardSize;
    auto* card = coins->AddComponent<eng::Panel>();
    card->color = ui::kSheet;
    card->raycastTarget = false;
    AddRewardContent(coins);
    coins->SetActive(false);

    return messages;
}
