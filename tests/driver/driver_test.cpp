// The driver's C++ API: finding objects by PATH, reading them, and input that goes through the
// real hit-testing, on the demo scene and a small scene of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "demo_scene.h"
#include "driver_fixture.h"
#include "platform/device.h"

using namespace drivertest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Reaches the same toggle button by its name, by component type with an index, and by the name of
// its listener.
TEST_F(DriverTest, DemoButtonByNameComponentAndOperation) {
    Load(kDemoScene);
    driver.Frames(1);
    EXPECT_EQ(driver.Text("Status"), "Panel closed");

    ASSERT_TRUE(driver.Tap("ToggleButton")) << driver.lastError();
    // The tap takes only two frames, far less than the 0.3 s slide, so the text from OpenPanel is
    // still showing.
    EXPECT_EQ(driver.Text("Status"), "Panel opening");
    EXPECT_EQ(driver.Text("ToggleButton"), "Close panel");  // the label below the button
    driver.Seconds(DemoControl::kPanelSlideSeconds);
    EXPECT_EQ(driver.Text("Status"), "Panel open");  // the tween's completion ran
    EXPECT_EQ(driver.Active("Panel"), true);

    // The toggle is the second button in drawing order, after the bell.
    ASSERT_TRUE(driver.Tap("@Button[1]")) << driver.lastError();
    driver.Seconds(DemoControl::kPanelSlideSeconds);
    // This text and the inactive panel both come from the completion in ClosePanel, so they hold
    // only after the whole slide.
    EXPECT_EQ(driver.Text("Status"), "Panel closed");
    EXPECT_EQ(driver.Active("Panel"), false);

    ASSERT_TRUE(driver.Tap("!TogglePanel")) << driver.lastError();
    driver.Seconds(DemoControl::kPanelSlideSeconds);
    EXPECT_EQ(driver.Text("Status"), "Panel open");
}

TEST_F(DriverTest, TapOnCoveredObjectReachesThePanel) {
    Load(kDemoScene);
    ASSERT_TRUE(driver.Tap("Bell"));
    EXPECT_EQ(driver.Text("Rings"), "Rings: 1");

    ASSERT_TRUE(driver.Tap("ToggleButton"));
    // One second outlasts the 0.3 s slide, so the panel has come to rest over the bell.
    driver.Seconds(1);
    ASSERT_TRUE(driver.Tap("Bell")) << driver.lastError();  // the bell is there, under the panel
    // Tap succeeds because the bell is active and on the screen, but the touch goes to what lies
    // on top. The unchanged status below shows that it did not hit the panel's close button
    // either.
    EXPECT_EQ(driver.Text("Rings"), "Rings: 1");
    EXPECT_EQ(driver.Text("Status"), "Panel open");

    ASSERT_TRUE(driver.Tap("Panel/CloseButton"));
    driver.Seconds(1);
    ASSERT_TRUE(driver.Tap("Bell"));
    EXPECT_EQ(driver.Text("Rings"), "Rings: 2");
}

TEST_F(DriverTest, DemoClockIsATimedSequenceThatStopsByName) {
    Load(kDemoScene);
    driver.Frames(1);  // the sequence starts with the first frame
    // Ticks fall at 1, 2 and 3 s; the extra half second keeps the check well away from the next
    // one.
    driver.Seconds(3.5);
    EXPECT_EQ(driver.Text("Ticker"), "Seconds: 3");
    // The stop button is inside the panel, and paths match only active objects, so the panel has
    // to be open first.
    ASSERT_TRUE(driver.Tap("ToggleButton"));
    driver.Seconds(1);
    ASSERT_TRUE(driver.Tap("!StopTicker")) << driver.lastError();
    // About 4.5 s have passed by now: the fourth tick has come and the fifth has not.
    EXPECT_EQ(driver.Text("Ticker"), "Stopped at 4");
    // A sequence still running would tick three more times here and overwrite the text.
    driver.Seconds(3);
    EXPECT_EQ(driver.Text("Ticker"), "Stopped at 4");
}

TEST_F(DriverTest, PathFormsFindActiveObjectsInDrawingOrder) {
    Load(kPathScene);
    struct Case {
        const char* path;
        const char* found;  // Path() of the object
    };
    // A # matches a tag, @ a component type and ! a listener's name; a leading / starts at a scene
    // root, .. steps up to the parent, and [k] counts matches from 0. For Label[2] the active
    // labels are "first", "second" and "other", so index 2 gives the last.
    const Case cases[] = {
        {"Label", "Root/Row/Label"},  // the first of several, in drawing order
        {"Row[1]/Label", "Root/Row/Label"},
        {"Root/Row", "Root/Row"},
        {"/Root/Row/Label", "Root/Row/Label"},
        {"Other/Label", "Other/Label"},
        {"#Top", "Root"},
        {"#Item[1]", "Root/Row"},
        {"@Probe", "Root"},
        {"@EditableText", "Root/Name Field"},
        {"!Pick", "Root/Row"},
        {"!SetMusic", "Root/Switch"},
        {"Name Field", "Root/Name Field"},
        {"#Item[0]/../Switch", "Root/Switch"},
        {"Label[2]", "Other/Label"},  // the hidden label is not counted
    };
    for (const Case& c : cases) {
        eng::Object* o = driver.Find(c.path);
        ASSERT_TRUE(o) << c.path << ": " << driver.lastError();
        EXPECT_EQ(o->Path(), c.found) << c.path;
    }
    // Path() carries no index, so both rows read "Root/Row" in the table above. The label texts
    // and the pointer comparisons are what prove that the index picks the right row.
    EXPECT_EQ(driver.Text("Row[1]"), "second");
    EXPECT_EQ(driver.Text("#Item[0]/Label"), "first");
    EXPECT_EQ(driver.Find("Row[1]"), driver.Find("#Item[1]"));
    EXPECT_NE(driver.Find("Row[0]"), driver.Find("Row[1]"));
}

TEST_F(DriverTest, PathErrorsSayWhatIsWrong) {
    Load(kPathScene);
    struct Case {
        const char* path;
        const char* error;
    };
    // The first rows are well-formed paths that find nothing usable, the rest are malformed.
    // Root/Hidden/Label merely fails to match, while #Top/Hidden/Label steps down from a found
    // object and so can name the inactive one it reached.
    const Case cases[] = {
        {"Nobody", "no active object matches \"Nobody\""},
        {"Hidden", "no active object matches \"Hidden\""},
        {"/Row", "no active object matches \"/Row\""},  // Row is not a scene root
        {"Row[2]", "\"Row[2]\": only 2 active objects match"},
        {"Row[0]/Nope", "\"Row[0]/Nope\": no \"Nope\" below Root/Row"},
        {"Root/Hidden/Label", "no active object matches \"Root/Hidden/Label\""},
        {"#Top/Hidden/Label", "\"#Top/Hidden/Label\": Root/Hidden/Label is not active"},
        {"", "bad path \"\": empty"},
        {"#", "bad path \"#\": nothing after #"},
        {"Row[", "bad path \"Row[\": no ] after ["},
        {"Row[x]", "bad path \"Row[x]\": [k] takes a whole number from 0"},
        {"Row[-1]", "bad path \"Row[-1]\": [k] takes a whole number from 0"},
        {"Row[0]x", "bad path \"Row[0]x\": expected / after ]"},
        {"Row[0]/", "bad path \"Row[0]/\": nothing after the last /"},
        {"Root//Row", "bad path \"Root//Row\": an empty name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(driver.Find(c.path), nullptr) << c.path;
        // The wording is compared exactly, so a changed message in the driver must be changed here
        // too.
        EXPECT_EQ(driver.lastError(), c.error) << c.path;
    }
}

TEST_F(DriverTest, CountIgnoresIndexAndActiveSeesInactiveObjects) {
    Load(kPathScene);
    EXPECT_EQ(driver.Count("Label"), 3);
    // With the index dropped, both rows count.
    EXPECT_EQ(driver.Count("Row[1]"), 2);
    EXPECT_EQ(driver.Count("#Item/Label"), 2);
    EXPECT_EQ(driver.Count("@Text"), 3);
    EXPECT_EQ(driver.Count("Nobody"), 0);
    // No match is a valid answer of 0; only a path that cannot be parsed gives no value.
    EXPECT_EQ(driver.Count("Row["), std::nullopt);

    EXPECT_EQ(driver.Active("Row"), true);
    EXPECT_EQ(driver.Active("Hidden"), false);
    // The label itself was never switched off; it counts as inactive because its parent is, and
    // line by line below it turns active with the parent alone.
    EXPECT_EQ(driver.Active("Hidden/Label"), false);
    EXPECT_EQ(driver.Active("Nobody"), std::nullopt);
    EXPECT_EQ(driver.lastError(), "no object matches \"Nobody\"");

    driver.Find("Hidden/Label");  // a failed find leaves the object alone
    // Goes through the engine because driver.Find does not return inactive objects.
    eng::Object::Find("Root")->FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(driver.Active("Hidden/Label"), true);
    EXPECT_EQ(driver.Count("Label"), 4);
}

TEST_F(DriverTest, TreeLinesCarryWhatATestNeeds) {
    Load(kPathScene);
    auto lines = driver.Tree("Root");
    ASSERT_TRUE(lines) << driver.lastError();
    // Two spaces of indent mark each level, then come name, tag, components, the rectangle as x,
    // y, width and height, and a summary of the widget. Hidden and its label are left out, a name
    // with a space is quoted, and the stretched labels show their row's rectangle.
    EXPECT_THAT(
        *lines,
        ElementsAre("Root #Top @Probe [0 0 720 1280]",
                    "  Row #Item @Image @Button [0 1000 720 100] Button !Pick",
                    "    Label @Text [0 1000 720 100] Text \"first\"",
                    "  Row #Item @Image [0 800 720 100] Image",
                    "    Label @Text [0 800 720 100] Text \"second\"",
                    "  Switch @Image @Toggle [10 400 120 60] Toggle:on disabled !SetMusic",
                    "  \"Name Field\" @Image @EditableText [100 200 400 80] EditableText \"\""));

    auto all = driver.Tree();
    ASSERT_TRUE(all);
    // The two further lines are Other and its label.
    EXPECT_EQ(all->size(), lines->size() + 2);
    EXPECT_EQ(all->back(), "  Label @Text [0 0 720 1280] Text \"other\"");
    EXPECT_FALSE(driver.Tree("Nobody"));
}

TEST_F(DriverTest, TouchBeginsInOneFrameAndEndsInTheNext) {
    Load(kPathScene);
    ASSERT_TRUE(driver.Tap("Row"));
    // Probe writes at most one entry a frame, so two entries mean the touch began and ended in
    // separate frames.
    EXPECT_THAT(Probe::Seen(), ElementsAre("touch:began", "touch:ended"));

    Probe::Seen().clear();
    ASSERT_TRUE(driver.Press("Row[1]"));
    driver.Frames(2);
    // The refused press runs no frame: the list below has only the press, the two frames asked for
    // and the release.
    EXPECT_FALSE(driver.Press("Row"));
    EXPECT_EQ(driver.lastError(), "a touch is already held; release it first");
    ASSERT_TRUE(driver.Release());
    EXPECT_THAT(Probe::Seen(),
                ElementsAre("touch:began", "touch:stationary", "touch:stationary", "touch:ended"));
    EXPECT_FALSE(driver.Release());
    EXPECT_EQ(driver.lastError(), "no touch is held");

    Probe::Seen().clear();
    ASSERT_TRUE(driver.Click("Switch"));
    ASSERT_TRUE(driver.PressKey(eng::Key::Left));
    // Click acts through the mouse, so no touch is recorded. The switch is not interactable, but
    // Probe reads the device and sees the button edges anyway.
    EXPECT_THAT(Probe::Seen(), ElementsAre("mouse:down", "mouse:up", "left:down"));
}

TEST_F(DriverTest, TapGoesWhereAFingerWould) {
    Load(kPathScene);
    eng::Object* switchObject = driver.Find("Switch");
    auto* toggle = switchObject->GetComponent<eng::Toggle>();
    toggle->interactable = true;
    // The centre of the switch: 10 + 120 / 2 = 70 and 400 + 60 / 2 = 430. The toggle starts on, so
    // one hit turns it off.
    ASSERT_TRUE(driver.TapAt({70, 430}));
    EXPECT_FALSE(toggle->isOn());

    // A sibling drawn later over the switch takes the touch.
    eng::Object* cover = Box("Cover", eng::Object::Find("Root"), {0, 350}, {300, 200});
    cover->AddComponent<eng::Image>();
    ASSERT_TRUE(driver.Tap("Switch"));
    EXPECT_FALSE(toggle->isOn());

    switchObject->layout.anchoredPosition = {-500, 400};
    EXPECT_FALSE(driver.Tap("Switch"));
    // The centre is now at -500 + 60 = -440. TapAt below fails likewise, as the screen is 720
    // wide.
    EXPECT_EQ(driver.lastError(), "Root/Switch is off the screen at -440 430");
    EXPECT_FALSE(driver.TapAt({721, 10}));
}

TEST_F(DriverTest, TypeGoesToTheFocusedField) {
    Load(kPathScene);
    EXPECT_FALSE(driver.Type("Mia"));
    EXPECT_EQ(driver.lastError(), "no editable text has the focus");
    ASSERT_TRUE(driver.Tap("Name Field"));
    ASSERT_TRUE(driver.Type("Mia"));
    // A second call adds to the text already there, hence the leading space.
    ASSERT_TRUE(driver.Type(" Gata"));
    EXPECT_EQ(driver.Text("Name Field"), "Mia Gata");
}

TEST_F(DriverTest, DeviceClockMovesWithFramesAndJumpsOnlyWhenTold) {
    Load(kPathScene);
    driver.Frames(61);
    ASSERT_EQ(Probe::Clock().size(), 61u);
    EXPECT_EQ(Probe::Clock()[0], kStart);  // the first frame reads the start exactly
    // Entry 60 is read after 60 completed frames of 1/60 s, which is exactly one second.
    EXPECT_EQ(Probe::Clock()[60], kStart + eng::TimeSpan::FromSeconds(1));
    // Now() already includes the 61st frame: 61/60 s is 10,166,666 ticks of 100 ns, rounded down.
    // Adding a rounded 166,666 per frame would lose 40 ticks each second and fail this check.
    EXPECT_EQ(backend.Now(), kStart + eng::TimeSpan{10'000'000 + 166'666});
    EXPECT_NEAR(eng::Time::time(), 61.0 / 60.0, 1e-4);

    int64_t frames = backend.framesRun();
    ASSERT_TRUE(driver.AdvanceClock(3600));
    // The jump runs no frames, so the game sees the new time only in its next frame.
    EXPECT_EQ(backend.framesRun(), frames);
    EXPECT_EQ(backend.Now().Hour(), 10);

    ASSERT_TRUE(driver.SetClock("2027-01-01T00:00"));
    driver.Frames(120);
    // The first 61 entries are 0 to 60, so entry 61 is the first frame after SetClock and reads
    // the set time exactly.
    EXPECT_EQ(Probe::Clock()[61], eng::DateTime::FromCivil(2027, 1, 1));
    EXPECT_EQ(backend.Now(), eng::DateTime::FromCivil(2027, 1, 1, 0, 0, 2));
    EXPECT_EQ(backend.Now().kind, eng::DateTimeKind::Local);

    EXPECT_FALSE(driver.SetClock("tomorrow"));
    // Some 31,700 years back, before year 1. Both refused calls must leave the clock as it was.
    EXPECT_FALSE(driver.AdvanceClock(-1e12));
    EXPECT_EQ(backend.Now(), eng::DateTime::FromCivil(2027, 1, 1, 0, 0, 2));
}

TEST_F(DriverTest, LogGivesTheLinesSinceTheLastCall) {
    Load(kDemoScene);
    // Drops whatever was logged up to here, so that the count below covers the two taps alone.
    driver.TakeLog();
    ASSERT_TRUE(driver.Tap("Bell"));
    ASSERT_TRUE(driver.Tap("Bell"));
    auto lines = driver.TakeLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Ring 1");
    EXPECT_EQ(lines[1].text, "Ring 2");
    EXPECT_TRUE(driver.TakeLog().empty());
}

TEST(HeadlessBackend, DeviceFactsFromOptionsAndATemporaryDataFolder) {
    std::string temporary;
    {
        // The inner scope destroys the backend before the check that its temporary folder is gone.
        eng::HeadlessOptions o;
        o.language = "Portuguese";
        eng::HeadlessBackend backend(o);
        temporary = backend.dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(temporary));
        EXPECT_EQ(eng::Device::DataFolder(), temporary);
        EXPECT_EQ(eng::Device::SystemLanguage(), "Portuguese");
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // The process id keeps test processes running at the same time out of each other's folder.
    std::string kept = std::filesystem::temp_directory_path() /
                       ("gatolar-driver-data-" + std::to_string(getpid()));
    // Clears leftovers from an earlier process with the same id. It also means that the folder
    // found at the end was made while the backend lived.
    std::filesystem::remove_all(kept);
    {
        eng::HeadlessOptions o;
        o.dataDir = kept;
        eng::HeadlessBackend backend(o);
        EXPECT_EQ(eng::Device::DataFolder(), kept);
    }
    EXPECT_TRUE(std::filesystem::is_directory(kept));  // a folder we were given stays
    std::filesystem::remove_all(kept);
}

}  // namespace
