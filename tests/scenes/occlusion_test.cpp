// Leaving out what later opaque panels and pictures cover gives the very frames drawing all of
// every command gives: the tutorial's sheet over its dimmer, the main scene with the quest panel,
// the main menu and the shop sliding in over the scenery, frame by frame (pictures changing size
// as they move are drawn by SDL's own scaling, which a cut clip would change).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_fixture.h"
#include "platform/backends/sdl/sdl_renderer.h"

using namespace gametest;

namespace {

class Occlusion : public GameTest {
  protected:
    void SetUp() override {
        eng::SdlRendererOptions whole;
        whole.occlusion = false;
        withIt_ = eng::MakeOffscreenRenderer(720, 1280);
        without_ = eng::MakeOffscreenRenderer(720, 1280, whole);
        ASSERT_TRUE(withIt_ && without_);
    }
    // Runs `frames` frames, drawing each with and without occlusion; "" when every pixel of
    // every frame agrees.
    std::string Frames(int frames) {
        for (int f = 0; f < frames; ++f) {
            driver().Frames(1);
            withIt_->DrawEngine(backend().engine());
            without_->DrawEngine(backend().engine());
            for (int y = 0; y < 1280; ++y)
                for (int x = 0; x < 720; ++x)
                    if (!(withIt_->PixelAt(x, y) == without_->PixelAt(x, y)))
                        return "frame " + std::to_string(f) + " differs at " + std::to_string(x) +
                               "," + std::to_string(y);
        }
        return "";
    }
    std::unique_ptr<eng::OffscreenRenderer> withIt_, without_;
};

TEST_F(Occlusion, FramesAreTheSameWithAndWithoutIt) {
    // A new game: the tutorial's sheet over its dimmer.
    StartBackend(std::nullopt);
    LoadGame();
    EXPECT_EQ(Frames(30), "") << "tutorial";

    StartBackend(kStart);
    ResetRequests();
    Save([this](PlayerSaveData& d) {
        for (int id = 0; id < 5; ++id) d.pPlayerAllCats.push_back(Cat(id, id));
        d.pPlayerActiveCats.Add(4, d.pPlayerAllCats[4]);
        for (int id = 0; id < 4; ++id) {
            d.pPlayerBusyCats.push_back(id);
            d.pPlayerQuests.Add(id,
                                BuscasVar(900 + 300 * id, 20, 1, 0,
                                          backend().Now() - eng::TimeSpan::FromSeconds(60 * id)));
        }
        d.pTotalQuests = 60;
    });
    LoadGame();
    OpenQuestPanel();
    EXPECT_EQ(Frames(30), "") << "main scene with the quest panel";

    ASSERT_TRUE(driver().Tap("MenuButton")) << driver().lastError();
    EXPECT_EQ(Frames(30), "") << "main menu";
    ASSERT_TRUE(driver().Tap("MainMenu/Sheet/Body/Shop")) << driver().lastError();
    EXPECT_EQ(Frames(30), "") << "shop";
}

}  // namespace
