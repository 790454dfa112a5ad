// The code panel's check, played from the options screen against an HTTPS server on loopback: what
// each answer grants and shows, that the game keeps running its frames while it waits, that an
// address it cannot trust gets nothing, and that no log line ever holds the typed code.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_fixture.h"
#include "https_test_server.h"
#include "options/options_menu.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "test_temp.h"

using namespace gametest;

namespace {

constexpr const char* kDebugOn = "GATODBG01";    // 9 letters and digits
constexpr const char* kDebugOff = "GATONODBG2";  // 10

class CodeCheck : public GameTest {
  protected:
    CodeCheck() : folder_(TestTempDir("code-check")), server_(folder_) {
        backend().services().http = eng::MakeHttpClient({server_.caFile(), 1.0});
        OptionsMenu::codeServer = server_.Url();
        OptionsMenu::debugOnCode = kDebugOn;
        OptionsMenu::debugOffCode = kDebugOff;
    }
    ~CodeCheck() override {
        OptionsMenu::codeServer.clear();
        OptionsMenu::debugOnCode.clear();
        OptionsMenu::debugOffCode.clear();
        log_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A new run of the program on the same data folder and server.
    void Restart() {
        log_.reset();  // captures end in the reverse order of their start: this one first
        StartBackend(kStart);
        backend().services().http = eng::MakeHttpClient({server_.caFile(), 1.0});
        ResetRequests();
    }

    // From the main scene to the code panel, as a player goes.
    void OpenCodePanel(bool debugMode = false) {
        Save([&](PlayerSaveData& d) {
            CatsAtHome(d, 1);
            d.pDebugMode = debugMode;
        });
        LoadGame();
        for (const char* path : {"TopBar/MenuButton", "MainMenu/Sheet/Body/Options",
                                 "OptionsMenu/Sheet/Body/CodeButton"}) {
            ASSERT_TRUE(driver().Tap(path)) << driver().lastError();
            driver().Seconds(0.4);
        }
        ASSERT_TRUE(OptionsMenu::Instance->passwordMenuActive);
        // The lines from here on: what the code panel writes.
        log_ = std::make_unique<eng::LogCapture>();
    }

    // Types the code, confirms it and runs frames until the check has ended; the frames it took.
    int Check(const std::string& code) {
        OptionsMenu& options = *OptionsMenu::Instance;
        options.codeInput->SetText("");
        EXPECT_TRUE(driver().Tap("PasswordMenu/Card/CodeInput"));
        EXPECT_TRUE(driver().Type(code));
        EXPECT_TRUE(driver().Tap("PasswordMenu/Card/ConfirmButton"));
        int frames = 0;
        for (; options.serverWorking && frames < 20000; ++frames) {
            driver().Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(options.serverWorking);
        return frames;
    }

    void ExpectNoLineHolds(const std::string& code) {
        for (const std::string& line : Lines())
            EXPECT_EQ(line.find(code), std::string::npos) << line;
    }

    std::vector<std::string> Lines() { return log_ ? log_->Texts() : std::vector<std::string>{}; }

    std::filesystem::path folder_;
    testing_https::Server server_;
    std::unique_ptr<eng::LogCapture> log_;
};

TEST_F(CodeCheck, EachAnswerGrantsOrRefusesAsItShould) {
    struct Case {
        const char* code;
        const char* answer;
        int status;
        int rubies, coins;  // added to the wallet
        std::vector<std::string> lines;
        int currency;            // of the coin message; 0 for none
        const char* messageKey;  // of the system message; "" for none
    } cases[] = {
        {"RBY50-KITTEN", "true", 200, 50, 0, {"Código válido", "50 Ruby"}, 2, ""},
        // "RBY50-" is not in "RBY500-": the dash comes after the last zero.
        {"xRBY500-9", "true", 200, 500, 0, {"Código válido", "500 Ruby"}, 2, ""},
        // The list's order decides, not where a pattern stands in the code.
        {"CN1000-RBY200-", "true", 200, 200, 0, {"Código válido", "200 Ruby"}, 2, ""},
        {"CN500-A", "true", 200, 0, 500, {"Código válido", "500 moedas"}, 1, ""},
        {"CN1000-B", "true", 200, 0, 1000, {"Código válido", "1000 moedas"}, 1, ""},
        {"HELLOCAT", "true", 200, 0, 0, {"Código válido", "Nada acontece feijoada"}, 0, ""},
        {"RBY50-USED", "false", 200, 0, 0, {Tr("SCR_INVALIDCODE")}, 0, "SCR_INVALIDCODE"},
        {"RBY50-NEAR", "true\n", 200, 0, 0, {Tr("SCR_INVALIDCODE")}, 0, "SCR_INVALIDCODE"},
        {"RBY50-DOWN", "true", 503, 0, 0, {}, 0, "SCR_SERVEROFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Restart();
        server_.Answer(c.answer, c.status);
        OpenCodePanel();
        const int rubies = player().playerRuby, coins = player().playerCoins;
        const size_t sent = server_.Requests().size();

        Check(c.code);
        ASSERT_EQ(server_.Requests().size(), sent + 1);
        EXPECT_EQ(server_.Requests().back().body, c.code);
        EXPECT_EQ(player().playerRuby, rubies + c.rubies);
        EXPECT_EQ(player().playerCoins, coins + c.coins);
        std::vector<std::string> lines = Lines();
        lines.erase(lines.begin());  // "Clicou"
        std::erase_if(lines, [](const std::string& l) { return l == "Salvou"; });
        if (c.status == 200)
            EXPECT_EQ(lines, c.lines);
        else
            EXPECT_TRUE(lines.size() == 1 && lines[0].rfind("ERROR: ", 0) == 0) << lines.size();
        EXPECT_EQ(OptionsMenu::Instance->coinsMessage, c.currency != 0);
        if (c.currency) {
            driver().Frames(1);
            EXPECT_EQ(driver().Text("MessageMenu/CoinsMessage/CMCoinValue"),
                      std::to_string(c.rubies + c.coins));
            EXPECT_EQ(driver()
                          .Find("MessageMenu/CoinsMessage/CMCoin")
                          ->GetComponent<eng::Image>()
                          ->sprite.path(),
                      c.currency == 2 ? "Sprites/UI/rubyIcon" : "Sprites/UI/Coin");
        }
        EXPECT_EQ(SendTextMessage::messageActive, *c.messageKey != 0);
        if (*c.messageKey) {
            EXPECT_EQ(SendTextMessage::msgText, Tr(c.messageKey));
            EXPECT_EQ(SendTextMessage::msgType, 0);
        }
        // Whatever the answer: the panel closed and the wallet on disk.
        EXPECT_FALSE(OptionsMenu::Instance->passwordMenuActive);
        EXPECT_EQ(driver().Active("PasswordMenu"), false);
        auto saved = SaveData::LoadPlayer();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->pRuby, player().playerRuby);
        EXPECT_EQ(saved->pCoins, player().playerCoins);
        ExpectNoLineHolds(c.code);
    }
}

TEST_F(CodeCheck, TheGameKeepsGoingWhileTheServerSaysNothing) {
    server_.StaySilent();
    OpenCodePanel();
    OptionsMenu& options = *OptionsMenu::Instance;
    ASSERT_TRUE(driver().Tap("PasswordMenu/Card/CodeInput"));
    ASSERT_TRUE(driver().Type("RBY200-WAIT"));
    ASSERT_TRUE(driver().Tap("PasswordMenu/Card/ConfirmButton"));
    ASSERT_TRUE(options.serverWorking);
    // While it waits the panel says so, and offers no button to press again.
    EXPECT_EQ(driver().Active("PasswordMenu/Card/CodeChecking"), true);
    EXPECT_EQ(driver().Active("PasswordMenu/Card/ConfirmButton"), false);
    EXPECT_EQ(driver().Active("PasswordMenu/Card/CancelButton"), false);
    options.CheckPassword();  // a press that got through anyway does nothing
    EXPECT_EQ(Lines(), std::vector<std::string>{"Clicou"});

    int frames = 0;
    for (; options.serverWorking && frames < 20000; ++frames) {
        driver().Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A one-second time-out spans many frames: none of them waited for the server.
    EXPECT_GT(frames, 20);
    EXPECT_FALSE(options.serverWorking);
    EXPECT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(SendTextMessage::msgText, Tr("SCR_SERVEROFF"));
    EXPECT_EQ(SendTextMessage::msgType, 0);
    EXPECT_TRUE(SendTextMessage::messageActive);
    EXPECT_EQ(player().playerRuby, 50);
    // The panel is closed and comes back ready for the next code.
    EXPECT_EQ(driver().Active("PasswordMenu"), false);
    options.OpenPasswordMenu();
    EXPECT_EQ(driver().Active("PasswordMenu/Card/ConfirmButton"), true);
    EXPECT_EQ(driver().Active("PasswordMenu/Card/CodeChecking"), false);
    ExpectNoLineHolds("RBY200-WAIT");
}

// Quitting gives the check up at once: with a server that stays quiet and a client that would
// wait ten minutes, the check is over in the first frame after the quit.
TEST_F(CodeCheck, QuittingGivesUpACheckTheServerLeavesWaiting) {
    server_.StaySilent();
    backend().services().http = eng::MakeHttpClient({server_.caFile(), 600});
    OpenCodePanel();
    ASSERT_TRUE(driver().Tap("PasswordMenu/Card/CodeInput"));
    ASSERT_TRUE(driver().Type("RBY50-QUIT"));
    ASSERT_TRUE(driver().Tap("PasswordMenu/Card/ConfirmButton"));
    for (int i = 0; i < 4000 && server_.Requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server_.Requests().size(), 1u);
    ASSERT_TRUE(OptionsMenu::Instance->serverWorking);

    driver().Quit();
    driver().Frames(1);
    EXPECT_FALSE(OptionsMenu::Instance->serverWorking);
    EXPECT_EQ(player().playerRuby, 50);
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ERROR: cancelled"), lines.end());
    ExpectNoLineHolds("RBY50-QUIT");
}

TEST_F(CodeCheck, AnAddressThatCannotBeReachedOrTrustedGetsNothing) {
    const std::string port = std::to_string(server_.port());
    int closedPort = 0;
    {
        std::filesystem::create_directories(folder_ / "gone");
        testing_https::Server gone(folder_ / "gone");
        closedPort = gone.port();
    }
    for (const std::string& address :
         {"https://localhost:" + std::to_string(closedPort) + "/code",
          "http://localhost:" + port + "/code", "ftp://localhost:" + port + "/code",
          server_.Url("127.0.0.1")}) {
        SCOPED_TRACE(address);
        Restart();
        OptionsMenu::codeServer = address;
        OpenCodePanel();
        Check("RBY500-SECRET");
        const std::vector<std::string> lines = Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("ERROR: ", 0) == 0; }));
        EXPECT_EQ(SendTextMessage::msgText, Tr("SCR_SERVEROFF"));
        EXPECT_EQ(player().playerRuby, 50);
        EXPECT_FALSE(OptionsMenu::Instance->passwordMenuActive);
        ExpectNoLineHolds("RBY500-SECRET");
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(CodeCheck, WithoutAnAddressTheButtonOnlyLogs) {
    OptionsMenu::codeServer.clear();
    OpenCodePanel();
    ASSERT_TRUE(driver().Tap("PasswordMenu/Card/CodeInput"));
    ASSERT_TRUE(driver().Type("RBY50-NOSERVER"));
    ASSERT_TRUE(driver().Tap("PasswordMenu/Card/ConfirmButton"));
    driver().Seconds(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Clicou"});
    EXPECT_FALSE(OptionsMenu::Instance->serverWorking);
    EXPECT_TRUE(OptionsMenu::Instance->passwordMenuActive);
    EXPECT_EQ(player().playerRuby, 50);
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(CodeCheck, TheDebugCodesSwitchDebugModeWhateverTheAnswer) {
    struct Case {
        const char* code;
        const char* answer;
        bool onCode;  // the settings hold the two codes (else both are empty)
        bool before, after;
    } cases[] = {
        {"xxGATODBG01yy", "false", true, false, true},
        {"GATONODBG2", "true", true, true, false},
        {"GATODBG01GATONODBG2", "true", true, false, true},  // on wins
        {"HELLOCAT", "true", true, true, true},
        {"HELLOCAT", "true", false, true, true},  // an empty code matches nothing
        {"HELLOCAT", "true", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.onCode ? "" : " without debug codes"));
        Restart();
        OptionsMenu::debugOnCode = c.onCode ? kDebugOn : "";
        OptionsMenu::debugOffCode = c.onCode ? kDebugOff : "";
        server_.Answer(c.answer);
        OpenCodePanel(c.before);
        Check(c.code);
        EXPECT_EQ(player().debugMode, c.after);
        auto saved = SaveData::LoadPlayer();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->pDebugMode, c.after);
        ExpectNoLineHolds(kDebugOn);
        ExpectNoLineHolds(kDebugOff);
    }
}

}  // namespace
