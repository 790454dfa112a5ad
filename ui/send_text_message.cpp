/*
 * Shows message requests that other code leaves in static fields. SystemMessage and CoinsMessage
 * only store the request and raise a flag; OnFrame polls the flags, fills and shows the matching
 * child of the panel, and lowers the flag when a press begins. Opening is repeated in every frame
 * while the flag is up, so a newer request replaces what an open message shows. Both kinds share
 * msgText, so the later text wins.
 */
#include "ui/send_text_message.h"

#include <utility>

#include "platform/assets.h"
#include "platform/input.h"
#include "ui/ui_parts.h"

namespace {

void SetActive(const eng::Ref<eng::Object>& o, bool active) {
    if (eng::Object* p = o.Get()) p->SetActive(active);
}

// Gives nullptr when the parent is gone, the child is not found or it lacks the widget, so callers
// need a single test.
template <class W>
W* ChildWidget(const eng::Ref<eng::Object>& parent, const char* child) {
    eng::Object* p = parent.Get();
    eng::Object* c = p ? p->FindChild(child) : nullptr;
    return c ? c->GetComponent<W>() : nullptr;
}

}  // namespace

void SendTextMessage::SystemMessage(std::string msg, int32_t type) {
    msgText = std::move(msg);
    messageActive = true;
    msgType = type;
}

void SendTextMessage::CoinsMessage(std::string msg, int32_t value, int32_t currency) {
    msgText = std::move(msg);
    coinMessageActive = true;
    msgCurrency = currency;
    msgCoinValue = value;
}

// Codes other than 2 and 3, the initial 0 included, get the coin picture.
const char* SendTextMessage::RewardPicture(int32_t currency) {
    if (currency == 3) return kBoosterPicture;
    if (currency == 2) return kRubyPicture;
    return kCoinPicture;
}

void SendTextMessage::OnStart() {
    if (eng::Object* menu = messageMenu.Get()) {
        defMessage = menu->FindChild("DefaultMessage");
        coinMessageMenu = menu->FindChild("CoinsMessage");
    }
    messageText = ChildWidget<eng::Text>(defMessage, "CMText");
    msgType = 1;
}

void SendTextMessage::OnFrame() {
    if (messageActive) {
        OpenMessage();
        if (eng::Input::PressBegan()) CloseMessage();
    }
    if (coinMessageActive) {
        OpenCoinMessage();
        if (eng::Input::PressBegan()) CloseCoinMessage();
        // The flag is looked at only while a reward message is active, and is lowered once it has
        // closed one.
        if (closeCoinMSG) {
            CloseCoinMessage();
            closeCoinMSG = false;
        }
    }
}

void SendTextMessage::OpenMessage() {
    SetActive(messageMenu, true);
    SetActive(defMessage, true);
    if (eng::Text* text = messageText.Get()) text->text = msgText;
    eng::Object* menu = messageMenu.Get();
    eng::Graphic* panel = menu ? menu->GetComponent<eng::Graphic>() : nullptr;
    if (!panel) return;
    // Any other type keeps the colour of the last message.
    if (msgType == 0) panel->color = kRefusalColor;
    if (msgType == 1) panel->color = kNoticeColor;
    // Taken from the colour the panel has now, not from msgType, so the text also suits a colour
    // kept from an earlier message.
    if (eng::Text* text = messageText.Get()) text->color = ui::LabelColorOn(panel->color);
}

void SendTextMessage::CloseMessage() {
    messageActive = false;
    SetActive(messageMenu, false);
    SetActive(defMessage, false);
}

void SendTextMessage::OpenCoinMessage() {
    SetActive(messageMenu, true);
    SetActive(coinMessageMenu, true);
    if (auto* text = ChildWidget<eng::Text>(coinMessageMenu, "CMText")) text->text = msgText;
    if (auto* value = ChildWidget<eng::Text>(coinMessageMenu, "CMCoinValue"))
        value->text = std::to_string(msgCoinValue);
    if (auto* coin = ChildWidget<eng::Image>(coinMessageMenu, "CMCoin"))
        coin->sprite = eng::Assets::LoadSprite(RewardPicture(msgCurrency));
}

void SendTextMessage::CloseCoinMessage() {
    SetActive(messageMenu, false);
    SetActive(coinMessageMenu, false);
    coinMessageActive = false;
}
