// The room three screens wide: a finger's drag scrolls it, it opens where the first cat stands,
// cats that arrive out of view are brought in, the first-time hint, and nothing of a cat hidden
// under the buttons or cut by the screen's edge.
#include <string>
#include <vector>

#include "cats/scroll_hint.h"
#include "game_fixture.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/render/pixel_file.h"

using namespace gametest;

namespace {

float RoomX() {
    return eng::Object::Find("SceneryBG")->layout.anchoredPosition.x;
}

// Cats 0 .. n-1 at home on the given positions.
void AtHome(PlayerSaveData& d, std::initializer_list<int> positions) {
    int id = 0;
    for (int pos : positions) {
        d.pPlayerAllCats.push_back(Cat(id, pos));
        d.pPlayerActiveCats.Add(id, d.pPlayerAllCats.back());
        ++id;
    }
}

bool OnScreen(const eng::Object& o) {
    const eng::Vec2 c = o.ScreenRect().Center();
    return c.x >= 0 && c.x <= eng::kCanvasWidth && c.y >= 0 && c.y <= eng::kCanvasHeight;
}

TEST_F(GameTest, ADragScrollsTheRoomByTheDistanceDragged) {
    Save([](PlayerSaveData& d) { AtHome(d, {0}); });
    LoadGame();
    const float start = RoomX();
    ASSERT_TRUE(driver().DragAt({600, 700}, {200, 700})) << driver().lastError();
    EXPECT_NEAR(RoomX(), start - 400, 0.01f);
    ASSERT_TRUE(driver().DragAt({100, 700}, {400, 700}, 0.25)) << driver().lastError();
    EXPECT_NEAR(RoomX(), start - 100, 0.01f);
    driver().Seconds(1);
    EXPECT_NEAR(RoomX(), start - 100, 0.01f);  // the finger came to rest: no glide
    // At the room's end it goes no further.
    ASSERT_TRUE(driver().DragAt({100, 700}, {700, 700})) << driver().lastError();
    ASSERT_TRUE(driver().DragAt({100, 700}, {700, 700})) << driver().lastError();
    EXPECT_NEAR(RoomX(), 0, 0.01f);
}

TEST_F(GameTest, TheRoomOpensWhereTheFirstCatStands) {
    const struct {
        int pos;
        float roomX;  // the middle screen is -720
    } cases[] = {{0, -720}, {3, -720}, {7, -1240}, {11, -1440}, {4, 0}, {10, -240}};
    for (const auto& c : cases) {
        StartBackend(kStart);
        ResetRequests();
        Save([&](PlayerSaveData& d) { AtHome(d, {c.pos}); });
        LoadGame();
        EXPECT_FLOAT_EQ(RoomX(), c.roomX) << "position " << c.pos;
        // Reached as a finger would, with no help from the test.
        EXPECT_TRUE(driver().Tap(CatPath(0))) << c.pos << ": " << driver().lastError();
    }
}

TEST_F(GameTest, ACatThatJoinsOutOfViewIsBroughtIn) {
    // Seven cats on the middle and left screens; every free position is out of the opening view.
    Save([](PlayerSaveData& d) {
        AtHome(d, {0, 1, 2, 3, 4, 5, 6});
        d.pTotalQuests = 640;  // the eighth cat is due
    });
    LoadGame(1);
    ASSERT_EQ(player().playerAllCats.size(), 8u);
    const int newcomer = player().playerAllCats.back()->catId;
    const int pos = player().playerAllCats.back()->catPosId;
    EXPECT_TRUE(pos >= 7) << pos;
    driver().Seconds(1);
    ASSERT_TRUE(driver().TapAt({360, 640}));  // the new-cat message closes on a press
    driver().Frames(2);
    eng::Object* figure = nullptr;
    for (CatVar* cat : eng::Object::FindComponents<CatVar>())
        if (cat->catId == newcomer) figure = &cat->object();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(OnScreen(*figure)) << figure->ScreenRect().Center().x;
    ASSERT_TRUE(driver().Tap(CatPath(newcomer))) << driver().lastError();
    EXPECT_EQ(driver().Count("#CatMenu"), 1);  // its pop-up is open
}

TEST_F(GameTest, ACatComingHomeOutOfViewIsBroughtIn) {
    Save([this](PlayerSaveData& d) {
        AtHome(d, {0, 1, 2, 3, 4, 5});
        d.pPlayerAllCats.push_back(Cat(6, 0));
        d.pPlayerBusyCats = {6};
        d.pPlayerQuests.Add(
            6, BuscasVar(30, 20, 1, 0, backend().Now() - eng::TimeSpan::FromSeconds(60)));
    });
    LoadGame();
    const float opened = RoomX();
    OpenQuestPanel();
    ASSERT_TRUE(driver().Tap("#BuscaPrefab")) << driver().lastError();
    const int pos = (*player().playerActiveCats.Find(6))->catPosId;
    EXPECT_TRUE(pos >= 6) << pos;  // positions 0 to 5 are taken
    driver().Seconds(1);
    EXPECT_NE(RoomX(), opened);
    int seen = 0;
    for (CatVar* cat : eng::Object::FindComponents<CatVar>()) {
        if (cat->catId != 6) continue;
        ++seen;
        EXPECT_TRUE(OnScreen(cat->object())) << cat->object().ScreenRect().Center().x;
    }
    EXPECT_EQ(seen, 1);
}

TEST_F(GameTest, TheHintThatTheRoomScrollsLastsUntilTheFirstDrag) {
    Save([](PlayerSaveData& d) { AtHome(d, {0}); });
    LoadGame();
    EXPECT_EQ(driver().Active("ScrollHintLeft"), true);
    EXPECT_EQ(driver().Active("ScrollHintRight"), true);
    EXPECT_FALSE(eng::Preferences::HasKey(SceneryScrollHint::kDraggedKey));
    // Only the edges the room can still go towards.
    ASSERT_TRUE(driver().DragAt({600, 700}, {0, 700})) << driver().lastError();
    ASSERT_TRUE(driver().DragAt({600, 700}, {0, 700})) << driver().lastError();
    EXPECT_EQ(driver().Active("ScrollHintLeft"), false);
    EXPECT_EQ(driver().Active("ScrollHintRight"), false);
    EXPECT_EQ(eng::Preferences::GetInt(SceneryScrollHint::kDraggedKey), 1);

    StartBackend(kStart);  // the next run on the same data folder
    ResetRequests();
    LoadGame();
    EXPECT_EQ(driver().Active("ScrollHintLeft"), false);
    EXPECT_EQ(driver().Active("ScrollHintRight"), false);
}

TEST_F(GameTest, CatsStandClearOfTheButtonsAndTheirPopUpsInsideTheScreen) {
    // A cat at each end of the room, with the room scrolled to that end.
    const struct { int pos; } cases[] = {{4}, {11}, {0}, {9}};
    for (const auto& c : cases) {
        StartBackend(kStart);
        ResetRequests();
        Save([&](PlayerSaveData& d) { AtHome(d, {c.pos}); });
        LoadGame();
        ASSERT_TRUE(DrawCatAs(0, false));
        eng::Object* button = driver().Find("QuestButton");
        ASSERT_NE(button, nullptr);
        for (const eng::Vec2& spot : SceneDisplayControl::Instance->ScenePos()) {
            const float feet = eng::Object::Find("SceneryBG")->ScreenRect().min.y + spot.y;
            EXPECT_GE(feet, button->ScreenRect().max.y + 16) << spot.x;
        }
        ASSERT_TRUE(driver().Tap(CatPath(0))) << driver().lastError();
        eng::Object* menu = driver().Find("#CatMenu");
        ASSERT_NE(menu, nullptr) << c.pos;
        const eng::Rect r = menu->ScreenRect();
        EXPECT_GE(r.min.x, 24) << c.pos;
        EXPECT_LE(r.max.x, eng::kCanvasWidth - 24) << c.pos;
        EXPECT_LE(r.max.y, eng::kCanvasHeight - 112) << c.pos;
        // Its quest button is reachable.
        EXPECT_TRUE(driver().Tap("!CatGoQuest")) << c.pos << ": " << driver().lastError();
    }
}

// A sleeping cat's pop-up comes down closer to the curled cat, but not over the "z z" that rise
// from it: the topmost pixel of the z's colour in the picture lies below the pop-up.
TEST_F(GameTest, ASleepingCatsPopUpLeavesItsZzzInSight) {
    Save([](PlayerSaveData& d) { AtHome(d, {0, 1}); });
    LoadGame();
    ASSERT_TRUE(DrawCatAs(0, true));
    eng::Object* figure = ShowCat(0);
    ASSERT_NE(figure, nullptr);
    driver().Seconds(0.5);  // curled up
    ASSERT_TRUE(driver().Tap(CatPath(0))) << driver().lastError();
    eng::Object* menu = driver().Find("#CatMenu");
    ASSERT_NE(menu, nullptr);

    const eng::Sprite& sprite = figure->GetComponent<eng::Image>()->sprite;
    ASSERT_NE(sprite.path().find("catSleep"), std::string::npos) << sprite.path();
    ASSERT_TRUE(sprite.file().ends_with(eng::kBakedPictureExtension)) << sprite.file();
    const int w = sprite.width(), h = sprite.height();
    std::vector<uint32_t> pixels(size_t(w) * h);
    auto file = eng::Files::Read(sprite.file());
    ASSERT_TRUE(file && eng::DecodePixelFile(*file, pixels.data(), w, h, w));
    constexpr uint32_t kZzz = 0xFF6C7FA8;
    int top = -1;
    for (int y = 0; y < h && top < 0; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[size_t(y) * w + x] == kZzz) top = y;
    ASSERT_GE(top, 0) << "no z in " << sprite.path();
    const eng::Rect cat = figure->ScreenRect();
    const float zzzTop = cat.max.y - static_cast<float>(top) / h * cat.Height();
    EXPECT_GT(menu->ScreenRect().min.y, zzzTop);
}

// The quest panel opens when a cat leaves: the floor where the cats stand, their pop-ups and
// the way the vehicles fly along it stay in sight beneath the open panel.
TEST_F(GameTest, TheOpenQuestPanelLeavesTheFloorInSight) {
    Save([](PlayerSaveData& d) { AtHome(d, {0, 1}); });
    LoadGame();
    ASSERT_TRUE(DrawCatAs(0, false));
    SendOnQuest(0);
    driver().Seconds(0.5);
    const float panelBottom = eng::Object::Find("QuestMenu")->ScreenRect().min.y;
    eng::Object* figure = ShowCat(1);
    ASSERT_NE(figure, nullptr);
    const float bg = eng::Object::Find("SceneryBG")->ScreenRect().min.y;
    for (const eng::Vec2& spot : SceneDisplayControl::Instance->ScenePos())
        EXPECT_LT(bg + spot.y + figure->Height(), panelBottom) << spot.x;
    // A second cat is sent with the panel open, its pop-up clear of the panel.
    ASSERT_TRUE(DrawCatAs(1, false));
    ASSERT_TRUE(driver().Tap(CatPath(1))) << driver().lastError();
    eng::Object* menu = driver().Find("#CatMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_LT(menu->ScreenRect().max.y, panelBottom);
    ASSERT_TRUE(driver().Tap("!CatGoQuest")) << driver().lastError();
    EXPECT_EQ(player().playerQuests.Count(), 2);
}

}  // namespace
