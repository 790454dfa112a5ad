// The message pop-ups over the main scene in each language, reached as a player reaches them: a
// tired cat refused a quest, then the golden cat's coins.
#include <algorithm>

#include "screenshot_fixture.h"

using namespace gametest;

namespace {

class MessageScreenshots : public Screenshots {
  protected:
    // The language is the store's, which outlives the scene; the next test starts from none.
    ~MessageScreenshots() override { Quillane::LocalizationManager::instance.reset(); }
};

TEST_F(MessageScreenshots, RefusalAndGoldenCatRewardInEachLanguage) {
    for (const std::string code : {"pt", "en"}) {
        SCOPED_TRACE(code);
        StartBackend(kStart);
        ResetRequests();
        Save([](PlayerSaveData& d) {
            d.pPlayerAllCats = {Cat(0, 0), Cat(1, 1)};
            d.pPlayerActiveCats.Add(0, d.pPlayerAllCats[0]);
            d.pPlayerActiveCats.Add(1, d.pPlayerAllCats[1]);
            d.pCatGoldTime = kStart - eng::TimeSpan::FromSeconds(6 * 3600);
        });
        LoadGame();
        Quillane::LocalizationManager::ChangeLanguage(code);

        ASSERT_TRUE(DrawCatAs(0, true));
        SendOnQuest(0);
        driver().Frames(1);
        EXPECT_EQ(driver().Active("MessagePanel/DefaultMessage"), true);
        EXPECT_EQ(driver().Text("MessagePanel/DefaultMessage/CMText"), Tr("SCR_GATOCANSADO"));
        Take("message_refusal_" + code + ".png");
        ASSERT_TRUE(driver().TapAt({360, 640}));
        EXPECT_EQ(driver().Active("MessagePanel"), false);

        ASSERT_EQ(driver().Count("CatGoldFigure"), 1);
        // Scrolled as far as a drag could bring the golden cat to the middle.
        eng::Object* bg = eng::Object::Find("SceneryBG");
        const eng::Rect view = bg->ScreenRect();
        const float toMiddle =
            eng::kCanvasWidth / 2 - eng::Object::Find("CatGoldFigure")->WorldPosition().x;
        bg->layout.anchoredPosition.x +=
            std::clamp(toMiddle, eng::kCanvasWidth - view.max.x, -view.min.x);
        driver().Frames(1);
        ASSERT_TRUE(driver().Tap("!ShowAd")) << driver().lastError();
        driver().Frames(1);
        EXPECT_EQ(driver().Active("MessagePanel/CoinsMessage"), true);
        EXPECT_EQ(driver().Text("MessagePanel/CoinsMessage/CMText"), Tr("MSGMENU_COINDESC"));
        EXPECT_EQ(driver().Text("MessagePanel/CoinsMessage/CMCoinValue"), "50");
        Take("message_reward_" + code + ".png");
    }
}

}  // namespace
