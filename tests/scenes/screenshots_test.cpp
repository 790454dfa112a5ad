// What a player sees: the bedroom with dressed cats (one asleep), the quest panel with four rows
// (one finished), the tutorial and the new-cat message. The pictures go to screenshots/ in the
// build folder, to be looked at.
#include "core/cat_var.h"
#include "screenshot_fixture.h"

using namespace gametest;

namespace {

PlayerCatPtr Dressed(int id, int pos, int hat, int body, int face, int tail) {
    auto cat = Cat(id, pos, "");
    cat->cHat = hat >= 0;
    cat->cHatId = std::max(hat, 0);
    cat->cBody = body >= 0;
    cat->cBodyId = std::max(body, 0);
    cat->cFace = face >= 0;
    cat->cFaceId = std::max(face, 0);
    cat->cTail = tail >= 0;
    cat->cTailId = std::max(tail, 0);
    return cat;
}

int TiredCount() {
    int n = 0;
    for (CatVar* cat : eng::Object::FindComponents<CatVar>()) n += cat->tiredOut;
    return n;
}

TEST_F(Screenshots, BedroomWithDressedCatsOneAsleep) {
    Save([](PlayerSaveData& d) {
        d.pPlayerAllCats = {Dressed(0, 0, 7, 5, 1, -1), Dressed(1, 1, 0, 0, -1, 2),
                            Dressed(2, 2, 4, 2, 0, -1), Dressed(3, 3, -1, 6, -1, 4)};
        for (const auto& c : d.pPlayerAllCats) d.pPlayerActiveCats.Add(c->catId, c);
        d.pTotalQuests = 30;
    });
    LoadGame();
    for (int i = 0; i < 200 && TiredCount() != 1; ++i) {
        SceneDisplayControl::showCats = true;
        driver().Frames(1);
    }
    ASSERT_EQ(TiredCount(), 1);
    driver().Seconds(0.5);  // the asleep one has curled up
    Take("bedroom.png");
}

TEST_F(Screenshots, QuestPanelWithFourRowsOneFinished) {
    Save([this](PlayerSaveData& d) {
        for (int id = 0; id < 5; ++id)
            d.pPlayerAllCats.push_back(Dressed(id, id, id, -1, id % 2, -1));
        d.pPlayerActiveCats.Add(4, d.pPlayerAllCats[4]);
        for (int id = 0; id < 4; ++id) {
            d.pPlayerBusyCats.push_back(id);
            const double ago = id == 2 ? 3600 : 60 * id;
            d.pPlayerQuests.Add(id, BuscasVar(900 + 300 * id, 20, 1, 0,
                                              backend().Now() - eng::TimeSpan::FromSeconds(ago)));
        }
        d.pTotalQuests = 60;
    });
    LoadGame();
    OpenQuestPanel();
    driver().Seconds(1);
    ASSERT_EQ(driver().Count("#BuscaPrefab"), 4);
    Take("quest_panel.png");
}

TEST_F(Screenshots, TutorialAndNewCatMessage) {
    StartBackend(std::nullopt);
    LoadGame();
    driver().Seconds(0.5);
    Take("tutorial.png");
    ASSERT_TRUE(driver().Tap("!CloseTutorialMessage"));
    driver().Seconds(0.5);
    Take("new_cat_message.png");
}

}  // namespace
