// What the player is told when the save file fails: a save that cannot be written, an old save
// that cannot be read. Both come up as system messages over the main scene.
#include <cerrno>
#include <filesystem>

#include "platform/files.h"
#include "screenshot_fixture.h"

using namespace gametest;

namespace {

class SaveNotices : public Screenshots {
  protected:
    SaveNotices() { SaveData::NewRun(); }
    ~SaveNotices() override {
        eng::Files::SimulateStatError(0);
        SaveData::NewRun();
        Quillane::LocalizationManager::instance.reset();
    }
    std::string SaveFile() const { return dataDir() + "//player10.cat"; }
    void TwoCatsAtHome() {
        Save([](PlayerSaveData& d) {
            d.pPlayerAllCats = {Cat(0, 0), Cat(1, 1)};
            d.pPlayerActiveCats.Add(0, d.pPlayerAllCats[0]);
            d.pPlayerActiveCats.Add(1, d.pPlayerAllCats[1]);
        });
    }
    void ExpectMessage(const char* key) {
        EXPECT_EQ(driver().Active("MessagePanel/DefaultMessage"), true);
        EXPECT_EQ(driver().Text("MessagePanel/DefaultMessage/CMText"), Tr(key));
    }
};

TEST_F(SaveNotices, AFailedSaveIsToldOnceARunInEachLanguage) {
    for (const std::string code : {"pt", "en"}) {
        SCOPED_TRACE(code);
        StartBackend(kStart);
        ResetRequests();
        SaveData::NewRun();
        TwoCatsAtHome();
        LoadGame();
        Quillane::LocalizationManager::ChangeLanguage(code);
        // Something in the way of the save's temporary file: the folder cannot take the save.
        const std::string blocker = SaveFile() + ".tmp";
        std::filesystem::create_directory(blocker);

        ASSERT_TRUE(DrawCatAs(0, false));
        eng::LogCapture log;
        SendOnQuest(0);
        driver().Frames(1);
        EXPECT_TRUE(log.Contains("Falha ao salvar " + SaveFile() + ": open " + blocker +
                                 ": Is a directory"));
        ExpectMessage("SCR_SAVEFAILED");
        Take("save_failed_" + code + ".png");
        ASSERT_TRUE(driver().TapAt({360, 200}));
        EXPECT_EQ(driver().Active("MessagePanel"), false);

        // The next failure of the run is only logged.
        ASSERT_TRUE(DrawCatAs(1, false));
        SendOnQuest(1);
        driver().Frames(2);
        EXPECT_EQ(player().playerQuests.Count(), 2);
        EXPECT_FALSE(SendTextMessage::messageActive);
        EXPECT_TRUE(SaveData::LastSaveFailed());
        std::filesystem::remove(blocker);
    }
}

TEST_F(SaveNotices, AnOldSaveKeptAsideIsToldOnce) {
    ASSERT_TRUE(eng::Files::WriteAtomic(SaveFile(), "not a save file"));
    LoadGame();
    ExpectMessage("SCR_SAVEKEPT");
    EXPECT_EQ(eng::Files::Read(SaveFile() + ".unreadable-1"), "not a save file");
    Take("save_kept.png");
    ASSERT_TRUE(driver().TapAt({360, 200}));
    driver().Frames(2);
    EXPECT_FALSE(SendTextMessage::messageActive);

    // The next start finds no file: a new game again, and nothing more to tell.
    StartBackend(kStart);
    ResetRequests();
    SaveData::NewRun();
    LoadGame();
    driver().Frames(2);
    EXPECT_FALSE(SendTextMessage::messageActive);
}

// Mended: a failed status check at start read as "no file", and the new game's first save wrote
// over the player's progress.
TEST_F(SaveNotices, AFailedStatusCheckLeavesTheSaveForTheNextStart) {
    TwoCatsAtHome();
    const std::string good = *eng::Files::Read(SaveFile());
    eng::Files::SimulateStatError(EIO);
    LoadGame();
    eng::Files::SimulateStatError(0);
    EXPECT_TRUE(player().playerAllCats.empty());
    ExpectMessage("SCR_SAVEKEPT");
    driver().Quit();  // saves, or would
    EXPECT_EQ(eng::Files::Read(SaveFile()), good);

    StartBackend(kStart);
    ResetRequests();
    SaveData::NewRun();
    LoadGame();
    EXPECT_EQ(player().playerAllCats.size(), 2u);
    EXPECT_FALSE(SendTextMessage::messageActive);
}

}  // namespace
