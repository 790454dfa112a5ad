// Every text a player reads stands out from what it is drawn on by 4.5 : 1 or more. The new
// player's journey (tests/fixtures/journey/new_player.script) is played here in both languages
// and each screen it pictures is measured instead: the splash and loading screens, the tutorial,
// the house advertisement, the new cat, the cat's pop-up, the quest panel running and finished,
// the reward, the main menu and every screen it opens, the code panel and the duel. The states
// the journey passes by follow it: four quests and a refusal, the forge with spare cards and its
// selection, the booster screen with no pack, the album's every card and one enlarged, an
// unnamed cat in the wardrobe and a duel fought.
//
// With GATOLAR_CONTRAST_TABLE set, the measured table is printed; with GATOLAR_CONTRAST_SHOTS=DIR,
// each measured screen is pictured there as well, to be looked at.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/in_game_ads_sdk.h"
#include "cards/booster_menu_control.h"
#include "cards/card_view.h"
#include "game_fixture.h"
#include "platform/backends/sdl/screenshot.h"
#include "platform/driver_hooks.h"
#include "scenes/duel.h"
#include "scenes/registry.h"
#include "text_contrast.h"
#include "ui/ui_parts.h"

using namespace gametest;

namespace {

struct Row {
    std::string screen;
    TextContrast text;
};

std::string Hex(eng::Color c) {
    char s[8];
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    std::snprintf(s, sizeof s, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return s;
}

// The commands of a journey as the run in `lang` plays them; its checks are the journey test's.
std::vector<std::string> JourneyCommands(const std::string& file, const std::string& lang) {
    std::ifstream in(std::string(GATOLAR_FIXTURES_DIR) + "/journey/" + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (line[0] != '#')
            out.push_back(line);
        else if (line.rfind("#" + lang + ">", 0) == 0)
            out.push_back(line.substr(4));
    }
    return out;
}

class TextContrastTest : public GameTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // With the house advertisements the journey watches; else the test's own, which show nothing
    // unless told.
    void Start(const std::string& language, bool houseAds) {
        StartBackend(eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0), 1, language);
        if (houseAds) backend().services().ads = std::make_shared<InGameAdsSdk>();
        language_ = language == "English" ? "en" : "pt";
        renderer_ = eng::MakeOffscreenRenderer(720, 1280);
        ASSERT_TRUE(renderer_);
        // Each picture the script asks for is measured in its place.
        eng::SetScreenshotHandler([this](const std::string& file) {
            Measure(language_ + "/" + file);
            return true;
        });
    }
    ~TextContrastTest() override { eng::SetScreenshotHandler(nullptr); }

    void Measure(const std::string& screen) {
        if (const char* dir = std::getenv("GATOLAR_CONTRAST_SHOTS")) {
            const auto file = std::filesystem::path(dir) / screen;
            std::filesystem::create_directories(file.parent_path());
            eng::SaveScreenshot(file.string() + (file.has_extension() ? "" : ".png"));
        }
        for (TextContrast& t : MeasureTextContrast(eng::Engine::Current(), *renderer_))
            rows_.push_back({screen, std::move(t)});
    }

    // Plays the lines, then measures what they lead to.
    void Reach(const std::string& screen, const std::vector<std::string>& commands) {
        Play(commands);
        const size_t before = rows_.size();
        Measure(language_ + "/" + screen);
        EXPECT_GT(rows_.size(), before) << screen << ": no text was measured";
    }

    void Play(const std::vector<std::string>& commands) {
        for (const std::string& c : commands) {
            std::ostringstream out;
            EXPECT_TRUE(driver().RunLine(c, out)) << c << ": " << out.str();
        }
    }

    void ExpectReadable() {
        const bool print = std::getenv("GATOLAR_CONTRAST_TABLE") != nullptr;
        for (const Row& r : rows_) {
            const TextContrast& t = r.text;
            if (print)
                std::printf("| %s | %s | \"%s\" | %d%s | %s on %s | %.2f |\n", r.screen.c_str(),
                            t.path.c_str(), t.text.c_str(), t.fontSize, t.bold ? " bold" : "",
                            Hex(t.ink).c_str(), Hex(t.under).c_str(), t.ratio);
            EXPECT_GE(t.ratio, ui::kReadableContrast)
                << r.screen << ": " << t.path << " \"" << t.text << "\", " << Hex(t.ink) << " on "
                << Hex(t.under);
        }
    }

    std::string language_;
    std::unique_ptr<eng::OffscreenRenderer> renderer_;
    std::vector<Row> rows_;
};

TEST_P(TextContrastTest, EveryScreenOfTheJourneyReads) {
    Start(GetParam(), true);
    eng::Scenes::Load(StartScene());
    Play(JourneyCommands("new_player.script", language_));
    // Something of every kind of screen was measured.
    for (const char* screen : {"01-splash.png", "11-quest-running.png", "12-quest-done.png",
                               "32-code-panel.png", "39-duel-arena.png"}) {
        bool seen = false;
        for (const Row& r : rows_) seen |= r.screen == language_ + "/" + screen;
        EXPECT_TRUE(seen) << screen;
    }
    ExpectReadable();
}

TEST_P(TextContrastTest, StatesTheJourneyPassesByRead) {
    Start(GetParam(), false);
    // The card screens' shared state lives as long as the program.
    CardView::cardBigView = false;
    BoosterMenuControl::boosterOpening = false;
    BoosterMenuControl::boosterFinished = true;
    const eng::DateTime now = backend().Now();
    Save([now](PlayerSaveData& d) {
        CatsAtHome(d, 5);
        for (const auto& cat : d.pPlayerAllCats) cat->catName = "";
        for (int id = 0; id < 4; ++id) {
            d.pPlayerActiveCats.Remove(id);
            d.pPlayerBusyCats.push_back(id);
            const double ago = id == 2 ? 3600 : 60 * id;
            d.pPlayerQuests.Add(
                id, BuscasVar(900 + 300 * id, 20, 1, 0, now - eng::TimeSpan::FromSeconds(ago)));
        }
        for (auto [id, copies] : {std::pair{1, 3}, {2, 2}, {3, 2}}) d.pPlayerCards.Add(id, copies);
        d.pPlayerBooster = 0;
        d.pTotalQuests = 60;
    });
    LoadGame();
    OpenQuestPanel();
    Reach("four-quests", {"seconds 1"});
    ASSERT_TRUE(DrawCatAs(4, false));
    SendOnQuest(4);
    Reach("refusal", {"seconds 0.5"});
    Play({"tap-at 360 640", "seconds 0.5"});
    Reach("boosters-none", {"tap TopBar/MenuButton", "seconds 0.5",
                            "tap MainMenu/Sheet/Body/Boosters", "seconds 0.5"});
    Reach("forge-spares", {"tap BoosterMenu/Sheet/CloseButton", "seconds 0.5",
                           "tap MainMenu/Sheet/Body/Forge", "seconds 0.5"});
    Reach("forge-select", {"tap !OpenSelectCard", "seconds 0.5"});
    Reach("album-all-cards",
          {"tap CraftMenu/Sheet/CloseButton", "seconds 0.5", "tap CraftMenu/Sheet/CloseButton",
           "seconds 0.5", "tap MainMenu/Sheet/Body/Album", "seconds 0.5",
           "tap AlbumMenu/Sheet/GridTab", "seconds 0.5"});
    Reach("album-card-big", {"tap #AlbumCard[1]", "seconds 1"});
    Reach("wardrobe-unnamed", {"tap !CloseCardView", "seconds 1", "tap AlbumMenu/Sheet/CloseButton",
                               "seconds 0.5", "tap TopBar/MenuButton", "seconds 0.5",
                               "tap MainMenu/Sheet/Body/Wardrobe", "seconds 0.5"});
    eng::Scenes::Load(kDuelScene);
    Reach("duel-arena", {"frames 2", "tap tutorial/Sheet/StartButton", "seconds 8"});
    ExpectReadable();
}

// The measure itself: the quest button's label recoloured, read off the pixels as drawn.
TEST_P(TextContrastTest, TheMeasureReadsThePixelsAsDrawn) {
    Start(GetParam(), false);
    Save([](PlayerSaveData& d) { CatsAtHome(d, 1); });
    LoadGame();
    eng::Text* label = eng::Object::FindComponent<eng::Text>("QuestButton/Label");
    ASSERT_TRUE(label);
    const struct {
        eng::Color ink;
        float ratio;
    } cases[] = {
        {ui::kInk, ui::ContrastRatio(ui::kInk, ui::kPrimary)},
        {ui::kSheet, ui::ContrastRatio(ui::kSheet, ui::kPrimary)},
        {ui::kPrimary, 1.0f},  // no pixel shows it: kept, at 1
    };
    for (const auto& c : cases) {
        label->color = c.ink;
        bool found = false;
        for (const TextContrast& t : MeasureTextContrast(eng::Engine::Current(), *renderer_)) {
            if (!t.path.ends_with("QuestButton/Label")) continue;
            found = true;
            EXPECT_NEAR(t.ratio, c.ratio, 0.05f) << Hex(c.ink);
            EXPECT_EQ(Hex(t.under), Hex(ui::kPrimary));
        }
        EXPECT_TRUE(found) << Hex(c.ink);
    }
    // Under the main menu's dimmer it is not read, and left out.
    label->color = ui::kInk;
    Play({"tap TopBar/MenuButton", "seconds 0.5"});
    for (const TextContrast& t : MeasureTextContrast(eng::Engine::Current(), *renderer_))
        EXPECT_FALSE(t.path.ends_with("QuestButton/Label"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextContrastTest, ::testing::Values("Portuguese", "English"));

}  // namespace
