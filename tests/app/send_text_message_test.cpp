/*
 * Drives the message panel through its static request functions and injected input, then checks
 * what it shows. The fixture builds a new canvas and panel for each test and runs one frame before
 * the test body starts. A request reaches the screen in the panel's next frame, so checks on what
 * is shown come after an engine.Frame call. The open flags, the close flag and the input state are
 * static and outlive a test, which is why SetUp puts them back to a known state.
 */
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "ui/message_panel.h"
#include "ui/send_text_message.h"

namespace {

constexpr float kDt = 1.0f / 60;
// Type 0 paints the panel red and type 1 paints it green. The panel keeps its colour between
// messages, so a test must know which type came before.
const eng::Color kRed = eng::Color::FromBytes(229, 103, 107);
const eng::Color kGreen = eng::Color::FromBytes(120, 200, 127);
const eng::Vec2 kCentre{eng::kCanvasWidth / 2, eng::kCanvasHeight / 2};

class Messages : public ::testing::Test {
  protected:
    void SetUp() override {
        // The asset root is shared by the whole process. These tests read a small fixture folder,
        // and TearDown points the root back at the game's assets for the tests that follow.
        eng::Assets::SetRoot(std::string(GATOLAR_FIXTURES_DIR) + "/ui_assets");
        eng::Input::Reset();
        // A test may end with a message still open, as the one with two requests in a frame does,
        // and its flags would otherwise open a message in the next test.
        SendTextMessage::messageActive = false;
        SendTextMessage::coinMessageActive = false;
        SendTextMessage::closeCoinMSG = false;
        canvas = eng::Object::Create("Canvas");
        // With a fixed size and its position at kCentre, the canvas covers the screen from the
        // origin. A centred child then lands on kCentre, which the card test and the tap position
        // in the button test rely on.
        canvas->layout.size = {eng::kCanvasWidth, eng::kCanvasHeight};
        canvas->layout.anchoredPosition = kCentre;
        canvas->layout.Anchor({0, 0});
        messages = BuildMessagePanel(canvas);
        panel = canvas->FindChild("MessagePanel");
        engine.Frame(kDt);
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
    }

    // The path is relative to the panel and must name a child that has a Text, because neither
    // lookup is checked for null.
    std::string Text(const char* path) const {
        return panel->FindChild(path)->GetComponent<eng::Text>()->text;
    }
    bool Active(const char* path) const { return panel->FindChild(path)->activeSelf(); }
    eng::Color PanelColor() const { return panel->GetComponent<eng::Graphic>()->color; }
    // A whole tap takes two frames, so that the panel sees the press in one and the release in the
    // other. Leaving the finger down would make the next tap start from a held touch.
    void Touch() {
        eng::Input::InjectTouchBegin(0, {100, 100});
        engine.Frame(kDt);
        eng::Input::InjectTouchEnd(0, {100, 100});
        engine.Frame(kDt);
    }

    eng::Engine engine;
    // These point into the object tree built by SetUp. The fixture does not own or delete them.
    eng::Object* canvas = nullptr;
    eng::Object* panel = nullptr;
    SendTextMessage* messages = nullptr;
};

}  // namespace

TEST_F(Messages, SystemMessageColoursThePanelByTypeAndOtherTypesKeepTheLastColour) {
    struct Step {
        int type;
        eng::Color expected;
    };
    // The order of the steps matters: 2 follows 0 and stays red, 7 and -1 follow 1 and stay green,
    // and the closing 0 shows that red comes back after green.
    for (const Step& s : {Step{0, kRed}, Step{2, kRed}, Step{1, kGreen}, Step{7, kGreen},
                          Step{-1, kGreen}, Step{0, kRed}}) {
        // The type is part of the text, so a text left over from the step before would fail the
        // comparison.
        SendTextMessage::SystemMessage("type " + std::to_string(s.type), s.type);
        // Nothing shows before the panel's next frame.
        EXPECT_FALSE(panel->activeSelf());
        engine.Frame(kDt);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_TRUE(Active("DefaultMessage"));
        EXPECT_FALSE(Active("CoinsMessage"));
        EXPECT_EQ(Text("DefaultMessage/CMText"), "type " + std::to_string(s.type));
        EXPECT_EQ(PanelColor(), s.expected) << s.type;
        // Closing the message here is what lets the next step find the panel hidden before its own
        // frame.
        Touch();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(SendTextMessage::messageActive);
    }
}

TEST_F(Messages, TheLastOfTwoRequestsInOneFrameIsShown) {
    SendTextMessage::SystemMessage("first", 0);
    // The second request replaces both the text and the type of the first before any frame has
    // run, so the colour must be green too.
    SendTextMessage::SystemMessage("second", 1);
    engine.Frame(kDt);
    EXPECT_EQ(Text("DefaultMessage/CMText"), "second");
    EXPECT_EQ(PanelColor(), kGreen);
    // A request while one is open replaces its text at once.
    SendTextMessage::SystemMessage("third", 1);
    engine.Frame(kDt);
    EXPECT_EQ(Text("DefaultMessage/CMText"), "third");
}

TEST_F(Messages, RewardMessageShowsTheAmountAndThePictureOfItsCurrency) {
    struct Case {
        int currency;
        const char* picture;
    };
    // Currencies 0 and 4 have no picture of their own and show the coin. The last case returns to
    // 2 after a coin, to prove that the picture is set again for each message.
    for (const Case& c :
         {Case{3, "Sprites/UI/BoosterSprites/BoosterComum"}, Case{2, "Sprites/UI/rubyIcon"},
          Case{1, "Sprites/UI/Coin"}, Case{0, "Sprites/UI/Coin"}, Case{4, "Sprites/UI/Coin"},
          Case{2, "Sprites/UI/rubyIcon"}}) {
        // The amount follows the currency, 35 for 3 and 5 for 0, so neighbouring cases differ and
        // a stale number would be noticed.
        SendTextMessage::CoinsMessage("Você ganhou!", 10 * c.currency + 5, c.currency);
        engine.Frame(kDt);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_TRUE(Active("CoinsMessage"));
        EXPECT_FALSE(Active("DefaultMessage"));
        EXPECT_EQ(Text("CoinsMessage/CMText"), "Você ganhou!");
        EXPECT_EQ(Text("CoinsMessage/CMCoinValue"), std::to_string(10 * c.currency + 5));
        const eng::Sprite& shown =
            panel->FindChild("CoinsMessage/CMCoin")->GetComponent<eng::Image>()->sprite;
        EXPECT_EQ(shown.path(), c.picture) << c.currency;
        EXPECT_FALSE(shown.empty());
        Touch();
        EXPECT_FALSE(Active("CoinsMessage"));
        EXPECT_FALSE(SendTextMessage::coinMessageActive);
    }
}

TEST_F(Messages, AHeldTouchDoesNotCloseButANewTouchOrAMousePressDoes) {
    // This finger goes down before the messages are asked for, so it is already old when they
    // open. Holding, moving and lifting it must all leave them open.
    eng::Input::InjectTouchBegin(0, {50, 50});
    engine.Frame(kDt);
    SendTextMessage::SystemMessage("held", 1);
    SendTextMessage::CoinsMessage("held", 5, 1);
    for (int i = 0; i < 3; ++i) engine.Frame(kDt);
    EXPECT_TRUE(panel->activeSelf());
    eng::Input::InjectTouchMove(0, {80, 90});
    engine.Frame(kDt);
    eng::Input::InjectTouchEnd(0, {80, 90});
    engine.Frame(kDt);
    engine.Frame(kDt);
    EXPECT_TRUE(Active("DefaultMessage"));
    EXPECT_TRUE(Active("CoinsMessage"));

    // One press closes both kinds.
    eng::Input::InjectTouchBegin(1, {50, 50});
    engine.Frame(kDt);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(SendTextMessage::messageActive);
    EXPECT_FALSE(SendTextMessage::coinMessageActive);
    eng::Input::InjectTouchEnd(1, {50, 50});
    engine.Frame(kDt);

    SendTextMessage::SystemMessage("mouse", 0);
    engine.Frame(kDt);
    // The press alone closes the message. No release is injected, and the reset in TearDown clears
    // the button.
    eng::Input::InjectMouseDown({10, 10});
    engine.Frame(kDt);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Messages, CloseCoinMessageIsHeededOnlyWhileARewardMessageIsOpen) {
    // With only an ordinary message open, the close flag is neither acted on nor cleared.
    SendTextMessage::closeCoinMSG = true;
    SendTextMessage::SystemMessage("notice", 1);
    engine.Frame(kDt);
    EXPECT_TRUE(SendTextMessage::closeCoinMSG);
    EXPECT_TRUE(Active("DefaultMessage"));
    Touch();

    // The first half left the flag set. It has to be lowered by hand, or it would close the reward
    // message before the test could see it stay open.
    SendTextMessage::closeCoinMSG = false;
    SendTextMessage::CoinsMessage("prize", 5, 1);
    engine.Frame(kDt);
    engine.Frame(kDt);
    EXPECT_TRUE(Active("CoinsMessage"));
    // Now the flag is used up: the reward message closes, the flag drops back to false, and the
    // panel hides because no other message is open.
    SendTextMessage::closeCoinMSG = true;
    engine.Frame(kDt);
    EXPECT_FALSE(Active("CoinsMessage"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(SendTextMessage::closeCoinMSG);
}

TEST_F(Messages, TheClosingTapPressesNothingUnderTheMessage) {
    // Above the card, where only the invisible blocker covers it.
    const eng::Vec2 at = kCentre + eng::Vec2{0, 400};
    eng::Object* under = eng::Object::Create("Under", canvas);
    // First among its siblings, the button lies beneath the panel. Its offset of 400 from the
    // canvas centre puts it exactly at the tap position.
    under->SetSiblingIndex(0);
    under->layout.anchoredPosition = {0, 400};
    under->layout.size = {200, 200};
    under->AddComponent<eng::Image>();
    int pressed = 0;
    under->AddComponent<eng::Button>()->onClick.AddListener("Press", [&] { ++pressed; });

    // A tap with no message open proves that the position does hit the button. Without this, an
    // unchanged count later could simply mean a missed tap.
    eng::Input::InjectTouchBegin(0, at);
    engine.Frame(kDt);
    eng::Input::InjectTouchEnd(0, at);
    engine.Frame(kDt);
    ASSERT_EQ(pressed, 1);

    SendTextMessage::SystemMessage("over the button", 1);
    engine.Frame(kDt);
    // The press closes the message, so the release comes when the panel is already hidden. The
    // button must not take that release for a click of its own.
    eng::Input::InjectTouchBegin(0, at);
    engine.Frame(kDt);
    eng::Input::InjectTouchEnd(0, at);
    engine.Frame(kDt);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(pressed, 1);
}

TEST_F(Messages, ThePanelIsACentredCardOfTheStyleWidth) {
    EXPECT_EQ(messages->messageMenu.Get(), panel);
    EXPECT_EQ(messages->DefMessage(), panel->FindChild("DefaultMessage"));
    EXPECT_EQ(messages->MessageText(),
              panel->FindChild("DefaultMessage/CMText")->GetComponent<eng::Text>());
    SendTextMessage::SystemMessage("x", 1);
    engine.Frame(kDt);
    eng::Rect card = panel->ScreenRect();
    EXPECT_FLOAT_EQ(card.Width(), 560);
    EXPECT_FLOAT_EQ(card.Center().x, kCentre.x);
    EXPECT_FLOAT_EQ(card.Center().y, kCentre.y);

    // The reward message's own card hides the coloured one whole, whatever colour it was left in.
    SendTextMessage::CoinsMessage("y", 5, 1);
    engine.Frame(kDt);
    eng::Rect reward = panel->FindChild("CoinsMessage")->ScreenRect();
    EXPECT_FLOAT_EQ(reward.Width(), 560);
    // Both rectangles have sides parallel to the axes, so containing two opposite corners means
    // containing the whole card.
    EXPECT_TRUE(reward.Contains(card.min) && reward.Contains(card.max));
    EXPECT_GT(reward.Height(), card.Height());  // its rounded corners lie beyond the other's
}
