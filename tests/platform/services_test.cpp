/*
 * Checks the services around the game: random numbers, preferences, assets, remote configuration,
 * the scripted ad network and the device clock. Tests that touch the disk work in folders under
 * the build directory, and those that need an engine give it test services, some of which are
 * swapped while it runs. Expected errors are caught with LogCapture and compared, so an extra log
 * line fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/ads_sdk.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/remote_config.h"
#include "test_services.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Removes what an earlier run left under this name and hands back an empty folder. A second call
// with the same name wipes the first one's files, so tests use different names.
fs::path FreshDir(const char* name) {
    fs::path dir = fs::path(GATOLAR_BINARY_DIR) / "test-data" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(RandomSource, IntegerDrawsNeverReachTheUpperBound) {
    Random r(42);
    std::map<int, int> seen;
    for (int i = 0; i < 30000; ++i) ++seen[r.NextInt(0, 3)];
    ASSERT_EQ(seen.size(), 3u);  // 0, 1, 2 and never 3
    // With 30000 draws over three values each is expected 10000 times, with a standard deviation
    // of about 82. The margin of 400 is nearly five of those, and the fixed seed makes the outcome
    // repeatable.
    for (auto [v, n] : seen) EXPECT_NEAR(n, 10000, 400) << v;
    // An empty range gives its lower bound. The next range, -3 to -2, holds one value because the
    // upper bound is excluded.
    EXPECT_EQ(r.NextInt(5, 5), 5);
    EXPECT_EQ(r.NextInt(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        float f = r.NextFloat(2.0f, 7.0f);
        ASSERT_GE(f, 2.0f);
        // Floats may equal the upper bound, unlike the integer draws above.
        ASSERT_LE(f, 7.0f);
    }
    Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextBits(), b.NextBits());
}

TEST(Preferences, SurviveARestartAndAMalformedFileStartsEmpty) {
    fs::path dir = FreshDir("prefs");
    Engine engine(TestServices(dir.string()));
    EXPECT_FALSE(Preferences::HasKey("Language"));
    Preferences::SetString("Language", "pt");
    Preferences::SetInt("MusicVolume", 1);
    Preferences::SetInt("Notifications", 0);
    // Set and then deleted before saving, so the reload below shows that a deleted key does not
    // reach the file.
    Preferences::DeleteKey("Notifications");
    ASSERT_TRUE(Preferences::Save());

    Preferences::Reload();  // a new run reads the file
    EXPECT_EQ(Preferences::GetString("Language"), "pt");
    EXPECT_EQ(Preferences::GetInt("MusicVolume"), 1);
    EXPECT_FALSE(Preferences::HasKey("Notifications"));
    // A value of another type is not converted: the caller's default comes back, here -1 for the
    // text "pt" and "x" for the number 1.
    EXPECT_EQ(Preferences::GetInt("Language", -1), -1);  // a string read as an int
    EXPECT_EQ(Preferences::GetString("MusicVolume", "x"), "x");

    // The closing brace is left out, so the text does not parse as JSON.
    ASSERT_TRUE(Files::WriteAtomic(Preferences::FilePath(), "{\"Language\": \"pt\""));
    // Reload only forgets what was loaded; the file is read at the next access. That is why a
    // capture opened after this line still sees the error, and the second access adds no other.
    Preferences::Reload();
    LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("Language"));
    EXPECT_EQ(Preferences::GetInt("MusicVolume", 5), 5);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // Drops the empty state that came from the malformed file, so it does not linger after this
    // test.
    Preferences::Reload();
}

TEST(Assets, SpritesAndDataByResourcePathAndOneLineForAMissingOne) {
    fs::path root = FreshDir("assets");
    fs::create_directories(root / "Sprites/UI");
    fs::create_directories(root / "Quillane");
    ASSERT_TRUE(Files::WriteAtomic((root / "Sprites/UI/Coin.svg").string(),
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" "
                                   "height=\"64\"><circle r=\"4\"/></svg>"));
    // This picture has no width or height attributes, so its size must come from the viewBox: "0 0
    // 120 80" gives a width of 120.
    ASSERT_TRUE(Files::WriteAtomic((root / "Sprites/UI/Ruby.svg").string(),
                                   "<svg viewBox=\"0 0 120 80\"></svg>"));
    ASSERT_TRUE(Files::WriteAtomic((root / "Quillane/LocalizationManager.json").string(), "{}"));
    Assets::SetRoot(root.string());

    // Resource paths carry no extension. Sprites resolve to .svg files under the root, and
    // LoadText below finds a .json file the same way.
    Sprite coin = Assets::LoadSprite("Sprites/UI/Coin");
    ASSERT_FALSE(coin.empty());
    EXPECT_EQ(coin.path(), "Sprites/UI/Coin");
    EXPECT_EQ(coin.file(), (root / "Sprites/UI/Coin.svg").string());
    EXPECT_EQ(coin.width(), 96);
    EXPECT_EQ(coin.height(), 64);
    EXPECT_EQ(Assets::LoadSprite("Sprites/UI/Coin"), coin);  // cached
    EXPECT_EQ(Assets::LoadSprite("Sprites/UI/Ruby").width(), 120);
    EXPECT_EQ(Assets::LoadText("Quillane/LocalizationManager"), std::optional<std::string>("{}"));

    EXPECT_FALSE(coin.missing());

    // A missing picture is empty, yet not the same as no sprite at all: it keeps its path.
    LogCapture log;
    Sprite nothing = Assets::LoadSprite("Sprites/UI/Nothing");
    EXPECT_TRUE(nothing.empty());
    EXPECT_FALSE(nothing);
    EXPECT_TRUE(nothing.missing());
    EXPECT_EQ(nothing.path(), "Sprites/UI/Nothing");
    EXPECT_EQ(nothing.file(), "");
    EXPECT_EQ(nothing.width(), 0);
    // Asking again gives an equal sprite and logs nothing more: the list below has one line for
    // this path after two loads.
    EXPECT_EQ(Assets::LoadSprite("Sprites/UI/Nothing"), nothing);
    EXPECT_FALSE(Sprite().missing());
    EXPECT_FALSE(nothing == Sprite());
    EXPECT_FALSE(Assets::LoadText("Quillane/Nothing").has_value());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Sprite not found: Sprites/UI/Nothing",
                                                     "Data asset not found: Quillane/Nothing"}));
    // The asset root is shared by the whole process, so it is pointed back at the real assets for
    // the tests that follow.
    Assets::SetRoot(GATOLAR_ASSETS_DIR);
}

TEST(RemoteConfig, EmptyByDefaultFileBackedWhenConfigured) {
    Engine engine(TestServices());
    EXPECT_EQ(RemoteConfig::Current().GetString("Version", "1.0.0"), "1.0.0");
    fs::path dir = FreshDir("remote");
    std::string file = (dir / "remote.json").string();
    ASSERT_TRUE(Files::WriteAtomic(file, "{\"Version\":\"1.2.0\",\"Count\":3}"));
    engine.services().remoteConfig = RemoteConfig::FromSetting(file);
    EXPECT_EQ(RemoteConfig::Current().GetString("Version", "1.0.0"), "1.2.0");
    // Count is the number 3 in the file, and reading it as a string gives the default instead of
    // "3".
    EXPECT_EQ(RemoteConfig::Current().GetString("Count", "none"), "none");
    {
        LogCapture log;
        engine.services().remoteConfig = RemoteConfig::FromSetting((dir / "missing.json").string());
        // The missing file is reported when the configuration is made, before a value is asked
        // for; lookups then fall back to their defaults.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(RemoteConfig::Current().GetString("Version", "d"), "d");
    }
    auto test = std::make_shared<TestRemoteConfig>();
    test->Set("Version", "9.9.9");
    // Current follows the running engine's services, so a replacement takes effect at the next
    // lookup without a restart.
    engine.services().remoteConfig = test;
    EXPECT_EQ(RemoteConfig::Current().GetString("Version", ""), "9.9.9");
    engine.services().remoteConfig = RemoteConfig::FromSetting("");
    EXPECT_EQ(RemoteConfig::Current().GetString("Version", "d"), "d");
}

// The switch has no default case, so a compiler can warn when a new enumerator lacks a label. The
// return after it covers values outside the enum.
const char* EventName(AdEvent e) {
    switch (e) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::LoadFailed:
            return "load-failed";
        case AdEvent::Shown:
            return "shown";
        case AdEvent::Clicked:
            return "clicked";
        case AdEvent::Closed:
            return "closed";
        case AdEvent::ShowFailed:
            return "show-failed";
        case AdEvent::VideoStarted:
            return "started";
        case AdEvent::VideoEnded:
            return "ended";
        case AdEvent::VideoFailed:
            return "video-failed";
        case AdEvent::Reward:
            return "reward";
    }
    return "?";
}

struct AdsLog : AdsListener {
    std::vector<std::string> events;
    void OnInitSuccess() override { events.push_back("init"); }
    void OnInitFail(const std::string& m) override { events.push_back("init-fail " + m); }
    // Builds one line from the event, the placement and, if present, the error and the time-out
    // mark, such as "video-failed inter broken". The ad kind is left out.
    void OnAdEvent(AdKind, AdEvent e, const AdEventInfo& info) override {
        std::string line = std::string(EventName(e)) + " " + info.placementId;
        if (!info.errorMessage.empty()) line += " " + info.errorMessage;
        if (info.timedOut) line += " timed-out";
        events.push_back(line);
    }
};

TEST(ScriptedAds, TheScriptDecidesWhatTheNetworkDoes) {
    ScriptedAdsSdk sdk;
    AdsLog log;
    sdk.SetListener(&log);
    sdk.Initialize("app", "key");
    // The network is not ready yet, so this load stays pending without an event, and the Show
    // below fails with "not ready".
    sdk.Load(AdKind::RewardedVideo, "video");
    EXPECT_FALSE(sdk.IsReady("video"));
    sdk.Show(AdKind::RewardedVideo, "video");
    // Becoming ready answers the pending load, which gives "loaded video". Loads asked for from
    // here on are answered at once, as "inter" is below.
    sdk.SetReady(true);
    EXPECT_TRUE(sdk.IsReady("video"));
    sdk.Show(AdKind::RewardedVideo, "video");
    EXPECT_EQ(sdk.showing(), "video");
    sdk.Reward();
    sdk.Close();
    sdk.Load(AdKind::Interstitial, "inter");
    sdk.Show(AdKind::Interstitial, "inter");
    // With an ad on screen, Fail ends that ad with the given message. With none showing, as
    // further down, it fails the pending loads in the order they were asked for, here splash and
    // then inter, with "no fill".
    sdk.Fail("broken");
    sdk.SetReady(false);
    sdk.Load(AdKind::Splash, "splash");
    sdk.Load(AdKind::Interstitial, "inter");
    sdk.Fail();
    sdk.Load(AdKind::Splash, "splash");
    // A time-out arrives as a loaded event with its timedOut flag set, not as a failure.
    sdk.TimeOut();
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"init", "video-failed video not ready", "loaded video",
                                        "started video", "ended video", "reward video",
                                        "closed video", "loaded inter", "shown inter",
                                        "video-failed inter broken", "load-failed splash no fill",
                                        "load-failed inter no fill", "loaded splash timed-out"}));
    // Calls are recorded with their first argument. SetListener came earlier but is not among
    // them, so Initialize is at the front.
    EXPECT_EQ(sdk.calls().front(), (ScriptedAdsSdk::Call{"Initialize", "app"}));

    ScriptedAdsSdk failing;
    failing.SetListener(&log);
    // Has to be set before Initialize, which reports the outcome to the listener. The log is
    // shared with the first SDK, so the new line is looked for at its end.
    failing.SetInitResult("no network");
    failing.Initialize("app", "key");
    EXPECT_FALSE(failing.IsInitialized());
    EXPECT_EQ(log.events.back(), "init-fail no network");
}

TEST(DeviceClock, VirtualClockIsInstalledAndMoved) {
    auto clock = std::make_shared<VirtualClock>(DateTime::FromCivil(2026, 12, 29, 8, 30));
    Engine engine(TestServices());
    engine.services().clock = clock;
    EXPECT_EQ(Clock::Device().Now().ToIso(), "2026-12-29T08:30:00");
    EXPECT_EQ(Clock::Device().Now().kind, DateTimeKind::Local);
    // 90 seconds take 08:30:00 to 08:31:30.
    clock->AdvanceSeconds(90);
    EXPECT_EQ(Clock::Device().Now().ToIso(), "2026-12-29T08:31:30");
    engine.services().clock = std::make_shared<SystemClock>();
    DateTime now = Clock::Device().Now();
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    // The real time cannot be known in advance, so only a lower bound is checked.
    EXPECT_GE(now.Year(), 2024);
}

}  // namespace

namespace {

TEST(Storage, WithoutADataFolderNothingIsWrittenAndTheAttemptIsAnError) {
    // Run from a scratch folder, so that a fallback on the working folder would show.
    fs::path scratch = FreshDir("no-data-folder");
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end.
    const fs::path before = fs::current_path();
    fs::current_path(scratch);
    {
        // The block ends the engine's life before the folder is inspected, so a file written
        // during shutdown would be noticed too.
        Engine engine(TestServices());
        EXPECT_EQ(Device::DataFolder(), "");
        EXPECT_EQ(Preferences::FilePath(), "");
        LogCapture log;
        Preferences::SetString("Language", "pt");
        EXPECT_EQ(Preferences::GetString("Language"), "pt");  // kept for this run
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(log.Lines(),
                  (std::vector<LogLine>{
                      {LogLevel::Error, "Preferences not saved: no data folder is set"}}));
    }
    EXPECT_TRUE(fs::is_empty(scratch));
    // Leaves the scratch folder before deleting it, since some systems refuse to remove the
    // current folder.
    fs::current_path(before);
    fs::remove_all(scratch);
}

}  // namespace
