// The message pop-ups with the game's own texts, in each language: what a player reads when a
// purchase is refused and when a prize is won. The scene is the one a screenshot of the messages
// is taken from once a renderer exists.
#include <gtest/gtest.h>

#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "ui/message_panel.h"
#include "ui/send_text_message.h"

using LM = Quillane::LocalizationManager;

namespace {

constexpr float kDt = 1.0f / 60;

void BuildMessagePreview(eng::Scene&) {
    eng::Object* canvas = eng::Object::Create("Canvas");
    canvas->layout.Stretch();
    BuildMessagePanel(canvas);
}

class MessageLanguages : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
        LM::instance.reset();
        SendTextMessage::messageActive = false;
        SendTextMessage::coinMessageActive = false;
        eng::Scenes::Register("MessagePreview", BuildMessagePreview);
        eng::Scenes::Load("MessagePreview");
        engine.Frame(kDt);
    }
    void TearDown() override { LM::instance.reset(); }
    static std::string Shown(const char* path) {
        return eng::Object::Find("MessagePanel")->FindChild(path)->GetComponent<eng::Text>()->text;
    }
    eng::Engine engine;
};

}  // namespace

TEST_F(MessageLanguages, ARefusalAndAPrizeReadInPortugueseAndInEnglish) {
    struct Case {
        const char* code;
        const char* refusal;
        const char* prize;
    };
    for (const Case& c : {Case{"pt", "Moedas insuficientes! ", "Você ganhou um prêmio!"},
                          Case{"en", "Not enough coins! ", "You won a prize!"}}) {
        LM::ChangeLanguage(c.code);
        SendTextMessage::SystemMessage(LM::GetTranslationText("SCR_NOCOIN") + " ", 0);
        engine.Frame(kDt);
        EXPECT_EQ(Shown("DefaultMessage/CMText"), c.refusal);
        eng::Object::FindComponent<SendTextMessage>()->CloseMessage();
        // The two kinds share one text: a prize asked for after the refusal would show on both.
        SendTextMessage::CoinsMessage(LM::GetTranslationText("SCR_GANHOU"), 10, 2);
        engine.Frame(kDt);
        EXPECT_EQ(Shown("CoinsMessage/CMText"), c.prize);
        EXPECT_EQ(Shown("CoinsMessage/CMCoinValue"), "10");
        eng::Object::FindComponent<SendTextMessage>()->CloseCoinMessage();
    }
}
