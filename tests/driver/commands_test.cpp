// The driver's command language: a script through the interpreter and through the real program,
// the output rules, and the commands that drive the lifecycle, the advertising SDK and the hooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "demo_scene.h"
#include "driver_fixture.h"
#include "platform/ads_sdk.h"
#include "platform/driver_hooks.h"
#include "platform/files.h"
#include "program_run.h"

using namespace drivertest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const std::string kFixtures = std::string(GATOLAR_FIXTURES_DIR) + "/driver/";

// A newline at the end adds no empty last entry, and empty text gives no lines at all, so output
// and fixtures compare equal with or without a final newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fixture that cannot be read fails the test under its name and yields empty text, so the test
// still runs to its end.
std::string ReadFixture(const std::string& name) {
    auto text = eng::Files::Read(kFixtures + name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

TEST_F(DriverTest, DemoScriptPrintsWhatIsExpectedLineByLine) {
    Load(kDemoScene);
    int status = 0;
    // Run returns the printed lines and puts the exit status in its last argument, so output and
    // status are checked separately.
    auto out = Run(ReadFixture("demo.script"), &status);
    EXPECT_EQ(out, Lines(ReadFixture("demo.expected")));
    EXPECT_EQ(status, 1);  // the script has a bad line
    EXPECT_TRUE(driver.HasQuit());
}

TEST(DriverProgram, PlaysTheScriptHeadlessWithTheGameLogOnStandardError) {
    // The seed and the clock are pinned so that the expected file can hold the exact output.
    ProgramRun run = RunProgram("--headless --seed 1 --clock 2026-05-01T09:30 --script " +
                                kFixtures + "menu.script");
    EXPECT_EQ(run.status, 1);  // the script has a bad line
    EXPECT_EQ(Lines(run.out), Lines(ReadFixture("menu.expected")));
    // Looks for one line among the others, since standard error carries the rest of the game's log
    // too.
    EXPECT_THAT(Lines(run.err), Contains("Salvou"));  // the save as the script quits
}

// The driver tests' demo scene is theirs: the game neither contains nor offers it.
TEST(DriverProgram, RefusesTheDemoScene) {
    ProgramRun run = RunProgram("--headless --seed 1 --scene Demo");
    // Status 2 means the program refused to start. A run that started and then met a failure ends
    // with 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "gatolar: no scene Demo\n");
}

TEST(DriverProgram, OptionsAndTheWindowBuild) {
    // The window needs a display; without one the program says so in one line.
    ProgramRun window = RunProgram("", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(window.status, 2);
    EXPECT_EQ(window.out, "");
    EXPECT_EQ(Lines(window.err).size(), 1u);
    EXPECT_THAT(window.err, HasSubstr("--headless"));

    // A bad value, an option without its value, an unknown option and a script that is not there:
    // each must be refused before anything is printed.
    for (const char* bad : {"--headless --clock noon", "--headless --seed x", "--headless --lang",
                            "--headless --frobnicate", "--headless --script /nonexistent/s.txt"}) {
        ProgramRun run = RunProgram(bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }

    // An empty script is a clean run; the data folder is the one given.
    std::string dir = std::filesystem::temp_directory_path() /
                      ("gatolar-driver-program-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left; otherwise the check that the
    // folder exists would not show that the program made it.
    std::filesystem::remove_all(dir);
    ProgramRun ok = RunProgram("--headless --seed 5 --lang Portuguese --data-dir " + dir);
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

// Mended: a run whose saves all failed exited 0, as if the progress were on disk.
TEST(DriverProgram, ARunWhoseLastSaveFailedExits1) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("gatolar-driver-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "quit.txt").string();
    ASSERT_TRUE(eng::Files::WriteAtomic(script, "quit\n"));
    // A regular file where the data folder should be. Opening a save beneath it fails whatever the
    // user's rights, which removing write permission would not achieve for root.
    const std::string notAFolder = (dir / "data").string();
    ASSERT_TRUE(eng::Files::WriteAtomic(notAFolder, "a file, not a folder"));

    ProgramRun failed = RunProgram("--headless --seed 1 --scene Game --script " + script +
                                   " --data-dir " + notAFolder);
    EXPECT_EQ(failed.status, 1);
    // The double slash belongs to the expected text: the message shows the folder and the file
    // name as they were joined.
    EXPECT_THAT(failed.err, HasSubstr("Falha ao salvar " + notAFolder + "//player10.cat: open"));
    EXPECT_THAT(failed.err, HasSubstr("Not a directory"));
    EXPECT_THAT(failed.err, HasSubstr("gatolar: the last save failed"));

    // The same script with a folder that can be made. It shows that the status of 1 above comes
    // from the failed save and not from the script or the other options.
    const std::string folder = (dir / "folder").string();
    ProgramRun saved =
        RunProgram("--headless --seed 1 --scene Game --script " + script + " --data-dir " + folder);
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_TRUE(eng::Files::Exists(folder + "/player10.cat"));
    std::filesystem::remove_all(dir);
}

TEST(DriverProgram, LanguageByCodeOrNameAndNothingElse) {
    const std::string welcome[] = {"Welcome to Gatolar!", "Bem-vindo ao Gatolar!"};
    // `welcomeIn` is an index into `welcome`. The refused languages carry -1, which is not used
    // because their branch does not look at it. "PORTUGUÊS" needs more than ASCII case folding,
    // and the shell turns '' into an empty argument.
    const struct {
        const char* lang;
        int status;
        int welcomeIn;  // 0 English, 1 Portuguese
    } cases[] = {
        {"en", 0, 0},       {"English", 0, 0},   {"ENGLISH", 0, 0},   {"pt", 0, 1},
        {"PT", 0, 1},       {"Português", 0, 1}, {"PORTUGUÊS", 0, 1}, {"portuguese", 0, 1},
        {"Spanish", 2, -1}, {"klingon", 2, -1},  {"''", 2, -1},
    };
    for (const auto& c : cases) {
        ProgramRun run = RunProgram(std::string("--headless --seed 1 --scene Game --lang ") +
                                    c.lang + " --script " + kFixtures + "welcome.script");
        EXPECT_EQ(run.status, c.status) << c.lang << ": " << run.err;
        if (c.status == 0) {
            // The driver prints a text in quotes, so the expected line has them as well.
            EXPECT_EQ(run.out, "\"" + welcome[c.welcomeIn] + "\"\n") << c.lang;
        } else {
            EXPECT_EQ(run.out, "") << c.lang;
            EXPECT_THAT(run.err, HasSubstr("gatolar: --lang takes one of pt (Português), en "
                                           "(English), got "))
                << c.lang;
        }
    }
}

TEST_F(DriverTest, EveryBadLineReportsItsNumberAndTheRunGoesOn) {
    Load(kPathScene);
    int status = 0;
    auto out =
        Run("frames two\n"
            "\n"
            "# a comment\n"
            "seconds -1\n"
            "clock soon\n"
            "tap\n"
            "tap-at 10\n"
            "key space\n"
            "scene now\n"
            "ads maybe\n"
            "count Row\n"
            "text Switch\n"
            "tap Hidden\n"
            "screenshot shot.jpg\n"
            "drag Row 0 1e172\n",
            &status);
    EXPECT_THAT(
        out,
        ElementsAre(
            "error: line 1: frames: expected a whole number of frames, got \"two\"",
            "error: line 4: seconds: expected a number of seconds, got \"-1\"",
            "error: line 5: clock: expected +SECONDS or a local time YYYY-MM-DDTHH:MM[:SS]",
            "error: line 6: tap: expected a PATH",
            "error: line 7: tap-at: expected X Y, got \"10\"",
            "error: line 8: key: expected left, right, up, down, enter, backspace or escape, got "
            "\"space\"",
            "error: line 9: scene: takes no argument, got \"now\"",
            "error: line 10: ads: expected ready, unready, reward, fail, timeout or close, got "
            "\"maybe\"",
            "2", "error: line 12: text: Root/Switch shows no text",
            "error: line 13: tap: no active object matches \"Hidden\"",
            "error: line 14: screenshot: expected FILE.png, got \"shot.jpg\"",
            // A point past a float's range would be infinity.
            "error: line 15: drag: expected FROM TO [SECONDS], each of FROM and TO a PATH or X Y, "
            "got \"Row 0 1e172\""));
    EXPECT_EQ(status, 1);
    // Lines that were refused must not have run a single frame.
    EXPECT_EQ(backend.framesRun(), 0);

    // At 60 frames a second, 0.05 seconds are 3 frames, which with the first 3 make 6. The second
    // `clock` sets an absolute time, so the jump of 60 seconds before it leaves no trace.
    auto fine = Run("frames 3\nseconds 0.05\nclock +60\nclock 2026-06-01T12:00:30\n", &status);
    EXPECT_TRUE(fine.empty());
    EXPECT_EQ(backend.framesRun(), 6);
    EXPECT_EQ(backend.Now(), eng::DateTime::FromCivil(2026, 6, 1, 12, 0, 30));
    EXPECT_EQ(status, 1);  // a run that failed once stays failed
}

// Numbers a script can write but a run cannot honour are refused, not wrapped or skipped.
TEST_F(DriverTest, CountsAndClockJumpsBeyondWhatCanRunAreRefused) {
    Load(kPathScene);
    int status = 0;
    auto out =
        Run("clock +900000000000\n"
            "clock -900000000000\n"
            "clock +1e300\n"
            "clock -64000000000\n"
            "seconds 1e17\n"
            "seconds 31622401\n"
            "frames 1897344001\n"
            "frames 99999999999999999999\n",
            &status);
    const std::string tooMany = "more than a year of game time (1897344000 frames) in one command";
    EXPECT_THAT(
        out, ElementsAre("error: line 1: clock: the clock would leave the calendar",
                         "error: line 2: clock: the clock would leave the calendar",
                         "error: line 3: clock: the clock would leave the calendar",
                         "error: line 4: clock: the clock would leave the calendar",
                         "error: line 5: seconds: " + tooMany, "error: line 6: seconds: " + tooMany,
                         "error: line 7: frames: " + tooMany,
                         "error: line 8: frames: expected a whole number of frames, got "
                         "\"99999999999999999999\""));
    EXPECT_EQ(status, 1);
    // A refused command must leave both the frame count and the clock untouched, not stop halfway.
    EXPECT_EQ(backend.framesRun(), 0);
    EXPECT_EQ(backend.Now(), kStart);

    // To the calendar's last second and back is fine (to within the rounding of a double).
    const eng::DateTime last = eng::DateTime::FromCivil(9999, 12, 31, 23, 59, 59);
    const double toEnd = (last - kStart).TotalSeconds();
    EXPECT_TRUE(driver.AdvanceClock(toEnd)) << driver.lastError();
    // The margin of 1e4 ticks is one millisecond. Ticks near the year 9999 are about 3.16e18, far
    // above the 2^53 up to which a double holds whole numbers exactly; there, neighbouring doubles
    // lie 512 apart.
    EXPECT_NEAR(static_cast<double>(backend.Now().ticks), static_cast<double>(last.ticks), 1e4);
    // The clock stands at 23:59:59 on the last day, so one more second would be the year 10000.
    EXPECT_FALSE(driver.AdvanceClock(1));
    EXPECT_TRUE(driver.AdvanceClock(-toEnd));
    EXPECT_NEAR(static_cast<double>(backend.Now().ticks), static_cast<double>(kStart.ticks), 1e4);
    // Ticks divided by 1e7 are the seconds since the calendar began, so going back one second more
    // falls before its first moment.
    EXPECT_FALSE(driver.AdvanceClock(-static_cast<double>(kStart.ticks) / 1e7 - 1));
    // One past the limit, asked of the driver directly: it must refuse by itself, not rely on the
    // interpreter to do so.
    EXPECT_FALSE(driver.Frames(eng::kMaxScriptFrames + 1));
    EXPECT_FALSE(driver.Seconds(-1));
    EXPECT_EQ(backend.framesRun(), 0);
}

// A screenshot before any frame would show the scene as built, before its components fill in
// their texts and pictures; one frame runs first.
TEST_F(DriverTest, ScreenshotBeforeTheFirstFrameRunsOne) {
    Load(kPathScene);
    std::vector<int64_t> framesAtShot;
    // Notes how many frames had run at the moment of the shot, which the script's output cannot
    // tell.
    eng::SetScreenshotHandler([&](const std::string&) {
        framesAtShot.push_back(backend.framesRun());
        return true;
    });
    auto out = Run("screenshot a.png\nscreenshot b.png\nframes 2\nscreenshot c.png\n");
    // The handler refers to a local vector, so it must be taken out before the test returns.
    eng::SetScreenshotHandler(nullptr);
    EXPECT_TRUE(out.empty());
    // The first shot brings its own frame, the second finds one already run and adds none, and the
    // third comes after two more: 1, 1, 3.
    EXPECT_THAT(framesAtShot, ElementsAre(1, 1, 3));
}

TEST_F(DriverTest, ReportingCommandsPrintOneLineEach) {
    Load(kPathScene);
    // Quotes around the argument of `type` keep its leading spaces, and the second `type` adds to
    // the text instead of replacing it. `tree` and `log` can print several lines and so close with
    // a line holding a dot, which is all that `log` prints when it has nothing to tell.
    auto out =
        Run("scene\n"
            "text Row[1]\n"
            "active Hidden\n"
            "count #Item\n"
            "tap Name Field\n"
            "type \"  \\\"Mia\\\"\"\n"
            "type Gata\n"
            "text Name Field\n"
            "tree Other\n"
            "log\n");
    EXPECT_THAT(out, ElementsAre("DriverPaths", "\"second\"", "false", "2", "\"  \\\"Mia\\\"Gata\"",
                                 "Other [0 0 720 1280]",
                                 "  Label @Text [0 0 720 1280] Text \"other\"", ".", "."));
}

TEST_F(DriverTest, LogLinesCannotBeMistakenForTheEnd) {
    Load(kPathScene);
    eng::Log::Info(".");
    eng::Log::Error("two\nlines");
    eng::Log::Info("Salvou");
    // A logged dot is doubled so that it differs from the closing one, and a line break is written
    // as \n so that one entry stays on one line. The first `log` uses the entries up: the second
    // prints the closing dot alone.
    EXPECT_THAT(Run("log\nlog\n"), ElementsAre("..", "two\\nlines", "Salvou", ".", "."));
}

TEST_F(DriverTest, LifecycleCommandsAndQuitEndsTheRun) {
    Load(kPathScene);
    // Starts at -1, so a status of 0 can only have come from Run.
    int status = -1;
    auto out = Run("frames 1\npause\nresume\nquit\nframes 10\nscene\n", &status);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(status, 0);
    EXPECT_THAT(Probe::Seen(), ElementsAre("pause", "resume", "quit"));
    // Still the one frame from the first line: `frames 10` and `scene` after the quit were not
    // carried out.
    EXPECT_EQ(backend.framesRun(), 1);
}

// Keeps the events as text, name and placement, in the order they arrive, so a test can compare
// the whole sequence at once.
class RecordingAds : public eng::AdsListener {
  public:
    std::vector<std::string> events;
    void OnAdEvent(eng::AdKind, eng::AdEvent e, const eng::AdEventInfo& info) override {
        // Indexed by the numeric value of eng::AdEvent, so the order here must follow that enum;
        // an event added there needs its name at the same position.
        static const char* names[] = {"loaded",      "load-failed", "shown", "clicked", "closed",
                                      "show-failed", "started",     "ended", "failed",  "reward"};
        events.push_back(std::string(names[static_cast<int>(e)]) + " " + info.placementId);
    }
};

TEST_F(DriverTest, AdsCommandsDriveTheScriptedSdk) {
    Load(kPathScene);
    RecordingAds listener;
    eng::AdsSdk& sdk = eng::AdsSdk::Current();
    // The commands act on the backend's SDK while the test speaks to the current one. They have to
    // be the same object, or the listener would hear nothing.
    ASSERT_EQ(&sdk, &backend.ads());
    sdk.SetListener(&listener);
    sdk.Load(eng::AdKind::RewardedVideo, "video");
    // The load is still pending here, so there is no advertisement to reward. The error does not
    // stop the script, and `ads ready` on the next line completes the load.
    auto out = Run("ads reward\nads ready\n");
    EXPECT_THAT(out, ElementsAre("error: line 1: ads: no advertisement is showing"));
    EXPECT_TRUE(sdk.IsReady("video"));
    sdk.Show(eng::AdKind::RewardedVideo, "video");
    EXPECT_TRUE(Run("ads reward\nads close\nads unready\n").empty());
    EXPECT_FALSE(sdk.IsReady("video"));
    sdk.Load(eng::AdKind::RewardedVideo, "video");
    // Answers the load just requested with a failure, which arrives as "load-failed video".
    EXPECT_TRUE(Run("ads fail\n").empty());
    sdk.Load(eng::AdKind::Splash, "splash");
    EXPECT_TRUE(Run("ads timeout\n").empty());
    // The complete sequence, so an event too many fails the test as well. `ads unready` is missing
    // from it because it changes what IsReady answers without telling the listener.
    EXPECT_THAT(listener.events,
                ElementsAre("loaded video", "started video", "ended video", "reward video",
                            "closed video", "load-failed video", "loaded splash"));
    // The listener lives on this test's stack, so the SDK must let go of it before the function
    // returns.
    sdk.SetListener(nullptr);
}

TEST_F(DriverTest, ScreenshotAndPlayerUseTheRegisteredHooks) {
    Load(kPathScene);
    // Run before anything is registered: both commands must report this as an ordinary bad line.
    auto out = Run("screenshot shot.png\nplayer\n");
    EXPECT_THAT(
        out,
        ElementsAre(
            "error: line 1: screenshot: no renderer is registered yet, so nothing can be drawn",
            "error: line 2: player: the game has registered no player state yet"));

    std::vector<std::string> shots;
    // Captured by reference, so setting it to false below makes the handler already registered
    // start to fail.
    bool drawOk = true;
    eng::SetScreenshotHandler([&](const std::string& file) {
        shots.push_back(file);
        return drawOk;
    });
    eng::SetPlayerStateHandler([] {
        eng::Json j = eng::Json::MakeObject();
        j.Set("playerCoins", 100);
        // The line break must come out escaped, as the state has to fit on one line of output.
        j.Set("note", "two\nlines");
        return j;
    });
    // The file name contains a space on purpose: the rest of the line is taken as one name.
    out = Run("screenshot out/a b.png\nplayer\n");
    drawOk = false;
    auto failed = Run("screenshot c.png\n");
    // Both handlers are removed so that later tests start without hooks, and because the first
    // refers to locals of this test.
    eng::SetScreenshotHandler(nullptr);
    eng::SetPlayerStateHandler(nullptr);

    EXPECT_THAT(shots, ElementsAre("out/a b.png", "c.png"));
    EXPECT_THAT(out, ElementsAre("{\"playerCoins\":100,\"note\":\"two\\nlines\"}"));
    // When the handler returns false, the command becomes an error that names the file.
    EXPECT_THAT(failed, ElementsAre("error: line 1: screenshot: could not write c.png"));
}

}  // namespace
