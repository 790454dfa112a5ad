// The driver's drag: a finger that moves over frames, so that a scroll view under it scrolls as it
// would on a phone; its script form and its errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver_fixture.h"

using namespace drivertest;
using ::testing::ElementsAre;

namespace {

// A viewport of the whole screen over content three screens wide, with a button on the content.
void BuildScrollScene(eng::Scene&) {
    eng::Object* root = eng::Object::Create("Root");
    root->layout.Stretch();
    root->AddComponent<Probe>();
    eng::Object* view = Box("View", root, {0, 0}, {eng::kCanvasWidth, eng::kCanvasHeight});
    view->AddComponent<eng::Image>();
    eng::Object* content = Box("Content", view, {0, 0}, {3 * eng::kCanvasWidth, 1280});
    content->AddComponent<eng::Image>();
    auto* scroll = view->AddComponent<eng::ScrollView>();
    scroll->content = content;
    scroll->vertical = false;
    eng::Object* knob = Box("Knob", content, {1000, 600});
    knob->AddComponent<eng::Image>();
}
constexpr const char* kScrollScene = "DriverScroll";

class DragTest : public DriverTest {
  protected:
    DragTest() {
        eng::Scenes::Register(kScrollScene, BuildScrollScene);
        Load(kScrollScene);
        driver.Frames(1);
    }
    float ContentX() { return driver.Find("Content")->layout.anchoredPosition.x; }
};

TEST_F(DragTest, ContentMovesByTheDistanceDraggedAndStaysThere) {
    const struct {
        const char* line;
        float moved;
    } cases[] = {
        {"drag 600 640 200 640", -400},
        {"drag 700 100 100 900 1", -600},  // only the horizontal part scrolls
        {"drag 100 640 500 640 0.25", 400},
        // Three steps of 5: the moves within the engine's threshold of 10 do not scroll.
        {"drag 300 640 285 640 0.05", -5},
    };
    for (const auto& c : cases) {
        driver.Find("Content")->layout.anchoredPosition.x = -720;
        driver.Frames(1);
        int status = 0;
        EXPECT_TRUE(Run(std::string(c.line) + "\n", &status).empty()) << c.line;
        EXPECT_EQ(status, 0) << c.line;
        EXPECT_NEAR(ContentX(), -720 + c.moved, 0.5f) << c.line;
        driver.Seconds(2);  // no glide after a finger that came to rest
        EXPECT_NEAR(ContentX(), -720 + c.moved, 0.5f) << c.line;
    }
}

TEST_F(DragTest, FramesOfADragAndItsEndsByPath) {
    Probe::Seen().clear();
    const int64_t before = backend.framesRun();
    ASSERT_TRUE(driver.DragAt({600, 640}, {300, 640}, 0.05)) << driver.lastError();
    // The press, three steps, six frames at rest, the lift.
    EXPECT_EQ(backend.framesRun() - before, 1 + 3 + 6 + 1);
    EXPECT_THAT(Probe::Seen(), ElementsAre("touch:began", "touch:moved", "touch:moved",
                                           "touch:moved", "touch:stationary", "touch:stationary",
                                           "touch:stationary", "touch:stationary",
                                           "touch:stationary", "touch:stationary", "touch:ended"));

    // From an object to a point brings the object's centre there.
    driver.Find("Content")->layout.anchoredPosition.x = -720;
    driver.Frames(1);
    ASSERT_NEAR(driver.Find("Knob")->ScreenRect().Center().x, 330, 0.5f);
    EXPECT_TRUE(Run("drag Knob 660 640 0.5\n").empty());
    EXPECT_NEAR(driver.Find("Knob")->ScreenRect().Center().x, 660, 0.5f);
}

TEST_F(DragTest, WrongDragsMoveNothing) {
    driver.Find("Content")->layout.anchoredPosition.x = 0;
    driver.Frames(1);
    const int64_t before = backend.framesRun();
    auto out =
        Run("drag\n"
            "drag 600 640\n"
            "drag 600 640 200\n"
            "drag 600 640 200 640 soon\n"
            "drag 600 640 200 640 -1\n"
            "drag 600 640 200 640 1 2\n"
            "drag 600 640 200 640 1e17\n"
            "drag 800 640 200 640\n"
            "drag Knob 200 640\n"
            "drag Nothing 200 640\n");
    const std::string usage = "drag: expected FROM TO [SECONDS], each of FROM and TO a PATH or X Y";
    EXPECT_THAT(
        out,
        ElementsAre("error: line 1: " + usage + ", got \"\"",
                    "error: line 2: " + usage + ", got \"600 640\"",
                    "error: line 3: drag: no active object matches \"200\"",
                    "error: line 4: " + usage + ", got \"600 640 200 640 soon\"",
                    "error: line 5: " + usage + ", got \"600 640 200 640 -1\"",
                    "error: line 6: " + usage + ", got \"600 640 200 640 1 2\"",
                    "error: line 7: drag: more than a year of game time (1897344000 frames) in "
                    "one command",
                    "error: line 8: drag: 800 640 is off the screen",
                    "error: line 9: drag: Root/View/Content/Knob is off the screen at 1050 650",
                    "error: line 10: drag: no active object matches \"Nothing\""));
    EXPECT_EQ(backend.framesRun(), before);
    EXPECT_EQ(ContentX(), 0);
    // A tap keeps its own words for an object off the screen.
    EXPECT_THAT(Run("tap Knob\n"),
                ElementsAre("error: line 1: tap: Root/View/Content/Knob is off the screen at "
                            "1050 650"));
}

}  // namespace
