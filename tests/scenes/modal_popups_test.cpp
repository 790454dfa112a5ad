// The message pop-ups over the room dim it as the tutorial does, and the closing tap reaches
// nothing beneath: the new-cat message, the reward message and a collected quest's reward.
#include <functional>

#include "core/cat_var.h"
#include "game_fixture.h"
#include "ui/ui_parts.h"

using namespace gametest;

namespace {

// The fixture's steps, for the table's cases.
class ModalPopUps : public GameTest {
  public:
    using GameTest::backend;
    using GameTest::driver;
    using GameTest::OpenQuestPanel;
    using GameTest::Save;
};

struct PopUp {
    const char* panel;
    std::function<void(ModalPopUps&)> setUp;  // the save the game starts from
    std::function<void(ModalPopUps&)> open;   // what the player does to see it
};

TEST_F(ModalPopUps, DimTheRoomAndKeepTheClosingTapFromTheCatBeneath) {
    const PopUp cases[] = {
        {"CatMessageMenu", [](ModalPopUps&) {},  // a new game
         [](ModalPopUps& t) {
             ASSERT_TRUE(t.driver().Tap("!CloseTutorialMessage")) << t.driver().lastError();
         }},
        {"MessagePanel",
         [](ModalPopUps& t) { t.Save([](PlayerSaveData& d) { CatsAtHome(d, 1); }); },
         [](ModalPopUps& t) {
             // What the golden cat and the booster screen ask for.
             SendTextMessage::CoinsMessage("50", 50, 1);
             t.driver().Frames(1);
         }},
        {"QuestRewardMessage",
         [](ModalPopUps& t) {
             const eng::DateTime now = t.backend().Now();
             t.Save([now](PlayerSaveData& d) {
                 CatsAtHome(d, 2);
                 d.pPlayerActiveCats.Remove(1);
                 d.pPlayerBusyCats.push_back(1);
                 d.pPlayerQuests.Add(1,
                                     BuscasVar(10, 20, 1, 0, now - eng::TimeSpan::FromSeconds(60)));
             });
         },
         [](ModalPopUps& t) {
             t.OpenQuestPanel();
             ASSERT_TRUE(t.driver().Tap("#BuscaPrefab")) << t.driver().lastError();
         }},
    };
    for (const PopUp& c : cases) {
        SCOPED_TRACE(c.panel);
        StartBackend(std::nullopt);
        ResetRequests();
        c.setUp(*this);
        LoadGame();
        driver().Seconds(0.5);
        c.open(*this);
        driver().Seconds(0.5);  // the dimmer has faded in

        eng::Object* card = driver().Find(c.panel);
        ASSERT_NE(card, nullptr);
        eng::Object* shade = driver().Find(std::string(c.panel) + "Shade");
        ASSERT_NE(shade, nullptr) << "no dimmer shows with it";
        // Beneath the card, over everything else, in the tutorial's shade.
        EXPECT_EQ(shade->parent(), card->parent());
        EXPECT_EQ(shade->SiblingIndex(), card->SiblingIndex() - 1);
        EXPECT_EQ(shade->GetComponent<eng::Graphic>()->color, ui::kShade);
        EXPECT_TRUE(shade->ScreenRect().Contains({0, 0}) &&
                    shade->ScreenRect().Contains({eng::kCanvasWidth, eng::kCanvasHeight}));

        // A finger on a cat closes the message and leaves the cat's pop-up shut.
        auto cats = eng::Object::FindComponents<CatVar>();
        ASSERT_FALSE(cats.empty());
        ShowCat(cats.front()->catId);
        ASSERT_TRUE(driver().Tap(CatPath(cats.front()->catId))) << driver().lastError();
        EXPECT_EQ(driver().Active(c.panel), false);
        EXPECT_EQ(driver().Count("#CatMenu"), 0);
        // The room is lit again.
        EXPECT_EQ(driver().Count(std::string(c.panel) + "Shade"), 0);
    }
}

}  // namespace
