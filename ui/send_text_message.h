#pragma once
// The message pop-ups: a system message (a line of text on a panel coloured for a refusal or a
// notice) and a reward message (a text, an amount and the picture of a currency or a booster
// pack). Any code asks for one through the static SystemMessage or CoinsMessage; the component of
// the scene's message panel (message_panel.h) opens it in its next frame and closes it at the next
// touch that begins or mouse press. The requests are static, so one made just before a scene
// change is shown by the next scene's panel.
#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/widgets.h"

class SendTextMessage : public eng::ComponentOf<SendTextMessage> {
  public:
    // The message panel, whose picture takes the colour of the system message type.
    eng::Ref<eng::Object> messageMenu;
    // "DefaultMessage" and "CoinsMessage" of the panel; "CMText" of "DefaultMessage".
    eng::Ref<eng::Object> defMessage;
    eng::Ref<eng::Object> coinMessageMenu;
    eng::Ref<eng::Text> messageText;

    static inline std::string msgText;
    // 0 a refusal or an error, 1 a notice.
    static inline int32_t msgType = 1;
    // 1 coins, 2 rubies, 3 a common booster pack.
    static inline int32_t msgCurrency = 0;
    static inline int32_t msgCoinValue = 0;
    static inline bool messageActive = false;
    static inline bool coinMessageActive = false;
    // Closes an open reward message in the next frame, without a touch.
    static inline bool closeCoinMSG = false;

    static constexpr eng::Color kRefusalColor = eng::Color::FromBytes(229, 103, 107);
    static constexpr eng::Color kNoticeColor = eng::Color::FromBytes(120, 200, 127);
    static constexpr const char* kBoosterPicture = "Sprites/UI/BoosterSprites/BoosterComum";
    static constexpr const char* kRubyPicture = "Sprites/UI/rubyIcon";
    static constexpr const char* kCoinPicture = "Sprites/UI/Coin";

    eng::Object* DefMessage() const { return defMessage.Get(); }
    eng::Text* MessageText() const { return messageText.Get(); }

    static void SystemMessage(std::string msg, int32_t type);
    static void CoinsMessage(std::string msg, int32_t value, int32_t currency);
    // The picture a reward message shows for a currency code.
    static const char* RewardPicture(int32_t currency);

    void OpenMessage();
    void CloseMessage();
    void OpenCoinMessage();
    void CloseCoinMessage();

    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(messageMenu);
        v(defMessage);
        v(coinMessageMenu);
        v(messageText);
    }
};
