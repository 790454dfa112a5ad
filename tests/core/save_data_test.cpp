// SaveData against a real data folder: the file's life (write, read, delete), its log lines, and
// the two faults it mends (a crash in the middle of a save; a file that cannot be used).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/player_state.h"
#include "core/save_codec.h"
#include "core/save_data.h"
#include "core/save_json.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "test_services.h"
#include "tests/core/save_fixture_bytes.h"

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::LogLine;

namespace {

class SaveDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("gatolar-save-" + std::to_string(rd()));
        fs::create_directories(dir_);
        engine_ = std::make_unique<eng::Engine>(TestServices(dir_.string()));
        SaveData::NewRun();
    }
    void TearDown() override {
        eng::Files::SimulateCrashAfterBytes(-1);
        eng::Files::SimulateStatError(0);
        SaveData::NewRun();
        engine_.reset();
        fs::remove_all(dir_);
    }
    std::string SaveFile() const { return (dir_ / "player10.cat").string(); }
    void Put(const std::string& bytes) { ASSERT_TRUE(eng::Files::WriteAtomic(SaveFile(), bytes)); }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    eng::LogCapture log_;
};

TEST_F(SaveDataTest, ThePathIsTheDataFolderTwoSlashesAndTheFileName) {
    EXPECT_EQ(SaveData::fileName, "player10.cat");
    EXPECT_EQ(SaveData::Path(), dir_.string() + "//player10.cat");
}

TEST_F(SaveDataTest, NoFileGivesANewGame) {
    const eng::DateTime now{638100000000000000, eng::DateTimeKind::Local};
    eng::Services::Current().clock = std::make_shared<eng::VirtualClock>(now);
    auto d = SaveData::LoadPlayer();
    eng::Services::Current().clock = std::make_shared<eng::SystemClock>();
    ASSERT_TRUE(d);
    EXPECT_EQ(log_.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Arquivo não existe"}}));
    EXPECT_EQ(d->pCoins, 100);
    EXPECT_EQ(d->pRuby, 50);
    EXPECT_EQ(d->pPlayerBooster, 1);
    EXPECT_EQ(d->pPlayerPacks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 99}));
    EXPECT_TRUE(d->pPlayerAllCats.empty());
    EXPECT_TRUE(d->pPlayerScenes.empty());
    EXPECT_EQ(d->pCatGoldTime, now);  // the device's local time as the snapshot is made
    EXPECT_TRUE(Files().empty());
}

TEST_F(SaveDataTest, APlayerSavedAndLoadedKeepsItsCatsShared) {
    PlayerState player;
    auto mina =
        std::make_shared<PlayerCat>(0, 0, 2, "Mina", false, false, false, false, false, 0, 0, 0, 0);
    player.playerAllCats.push_back(mina);
    player.playerActiveCats.Add(0, mina);  // recruited and never sent away
    player.playerCards.Add(12, 3);
    player.catGoldTime = {638000000000000000, eng::DateTimeKind::Local};
    player.playerQuests.Add(4,
                            BuscasVar(30, 20, 1, 0, {638000000000000007, eng::DateTimeKind::Utc}));
    ASSERT_TRUE(SaveData::SavePlayer(player));
    EXPECT_EQ(log_.Lines(), (std::vector<LogLine>{{LogLevel::Info, "Salvou"}}));

    auto loaded = SaveData::LoadPlayer();
    ASSERT_TRUE(loaded);
    PlayerState again;
    again.LoadPlayerData(*loaded);
    EXPECT_EQ(PlayerToJson(again), PlayerToJson(player));
    ASSERT_EQ(again.playerAllCats.size(), 1u);
    EXPECT_EQ(again.playerActiveCats.at(0).get(), again.playerAllCats[0].get());
    again.playerActiveCats.at(0)->cHat = true;  // dressing it in one place shows in the other
    EXPECT_TRUE(again.playerAllCats[0]->cHat);
    EXPECT_EQ(again.catGoldTime, player.catGoldTime);
    EXPECT_EQ(again.playerQuests.at(4).buscaStarted.kind, eng::DateTimeKind::Utc);
}

// Mended: saving used to rename the file's library to ours, and a .NET reader whose classes live
// in a module of another name could no longer read the file.
TEST_F(SaveDataTest, AFileKeepsItsLibraryNameThroughTheGame) {
    const std::string other = "Gatil, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    PlayerSaveData d;
    d.pCoins = 321;
    Put(EncodeSave(d, other));
    PlayerState player;
    player.LoadPlayerData(SaveData::LoadPlayerOrRecover());
    player.playerCoins += 1;
    ASSERT_TRUE(SaveData::SavePlayer(player));
    std::string saved = *eng::Files::Read(SaveFile());
    EXPECT_NE(saved.find(other), std::string::npos);
    EXPECT_EQ(saved.find("Gatolar"), std::string::npos);
    EXPECT_EQ(SaveData::LoadPlayer()->pCoins, 322);

    // A new game names the library SaveData::libraryName.
    SaveData::DeletePlayerData();
    PlayerState fresh;
    fresh.LoadPlayerData(SaveData::LoadPlayerOrRecover());
    ASSERT_TRUE(SaveData::SavePlayer(fresh));
    EXPECT_NE(eng::Files::Read(SaveFile())->find(SaveData::libraryName), std::string::npos);
}

// Mended: a date of kind bits 3 (local, in an hour a clock change repeats) came back as 2. A file
// the runtime wrote, loaded into the player and saved again, is the runtime's file byte for byte.
TEST_F(SaveDataTest, ARuntimeFileLoadedAndSavedComesOutUnchanged) {
    for (const char* name : {"kinds.cat", "full.cat", "newgame.cat"}) {
        Put(Fixture(name));
        PlayerState player;
        player.LoadPlayerData(SaveData::LoadPlayerOrRecover());
        ASSERT_TRUE(SaveData::SavePlayer(player));
        EXPECT_EQ(*eng::Files::Read(SaveFile()), Fixture(name)) << name;
    }
    PlayerState player;
    player.LoadPlayerData(*SaveData::LoadPlayer());
    EXPECT_FALSE(player.catGoldTime.repeatedHour);
    Put(Fixture("kinds.cat"));
    player.LoadPlayerData(*SaveData::LoadPlayer());
    const eng::DateTime repeated = player.playerQuests.at(5).buscaStarted;
    EXPECT_EQ(repeated.kind, eng::DateTimeKind::Local);
    EXPECT_TRUE(repeated.repeatedHour);
    EXPECT_EQ(repeated.ToBinary() >> 62, 3u);
}

TEST_F(SaveDataTest, BytesBehindTheMessageEndAreIgnored) {
    Put(Fixture("trailing.cat"));
    auto d = SaveData::LoadPlayer();
    ASSERT_TRUE(d);
    EXPECT_EQ(SaveToJson(*d).Dump() + "\n", Fixture("newgame.json"));
}

TEST_F(SaveDataTest, DeleteRemovesTheFileOrOnlySaysItIsMissing) {
    SaveData::DeletePlayerData();
    EXPECT_EQ(log_.TakeNew(), (std::vector<LogLine>{{LogLevel::Error, "Arquivo não existe"}}));
    EXPECT_TRUE(Files().empty());
    ASSERT_TRUE(SaveData::SavePData(PlayerSaveData()));
    log_.TakeNew();
    SaveData::DeletePlayerData();
    EXPECT_EQ(log_.TakeNew(), (std::vector<LogLine>{{LogLevel::Info, "PlayerData Deletado"}}));
    EXPECT_TRUE(Files().empty());
}

// Mended: the game used to write over the old file in place, so a crash half-way lost the save.
TEST_F(SaveDataTest, ACrashWhileSavingLeavesTheOldSave) {
    PlayerSaveData first;
    first.pCoins = 111;
    ASSERT_TRUE(SaveData::SavePData(first));
    std::string before = *eng::Files::Read(SaveFile());
    log_.TakeNew();

    PlayerSaveData second;
    second.pCoins = 222;
    eng::Files::SimulateCrashAfterBytes(100);
    EXPECT_FALSE(SaveData::SavePData(second));
    eng::Files::SimulateCrashAfterBytes(-1);
    auto lines = log_.TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(*eng::Files::Read(SaveFile()), before);
    EXPECT_EQ(SaveData::LoadPlayer()->pCoins, 111);

    // A whole save replaces the file: no tail of a longer old file stays behind.
    first.pPlayerCards.Add(1, 1);
    for (int i = 0; i < 100; ++i) first.pPlayerCards.Set(i, i);
    ASSERT_TRUE(SaveData::SavePData(first));
    ASSERT_TRUE(SaveData::SavePData(second));
    EXPECT_EQ(*eng::Files::Read(SaveFile()), EncodeSave(second));
}

// Mended: a file that exists but cannot be used is kept aside, never overwritten, and the game
// starts from a new game instead of from half-filled state.
TEST_F(SaveDataTest, AnUnusableFileIsKeptAsideAndANewGameStarts) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "this is not a save file"},
        {"truncated", Fixture("rich.cat").substr(0, 700)},
        {"another root class", Fixture("other-root.cat")},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        Put(c.bytes);
        log_.TakeNew();
        PlayerSaveData d = SaveData::LoadPlayerOrRecover();
        auto lines = log_.TakeNew();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].level, LogLevel::Error) << c.name;
        std::string kept = SaveData::Path() + ".unreadable-" + std::to_string(n);
        EXPECT_NE(lines[0].text.find(kept), std::string::npos) << lines[0].text;
        EXPECT_EQ(d.pCoins, 100) << c.name;
        EXPECT_EQ(d.pPlayerPacks.size(), 9u) << c.name;
        EXPECT_FALSE(eng::Files::Exists(SaveFile())) << c.name;
        EXPECT_EQ(eng::Files::Read(kept), c.bytes) << c.name;  // the earlier ones stay too
        EXPECT_STREQ(SaveData::TakeNotice(), "SCR_SAVEKEPT") << c.name;
    }
    EXPECT_EQ(Files().size(), std::size(cases));
    // A good file is simply read.
    Put(Fixture("rich.cat"));
    EXPECT_EQ(SaveData::LoadPlayerOrRecover().pCoins, 1234);
    EXPECT_EQ(SaveData::TakeNotice(), nullptr);
}

TEST_F(SaveDataTest, LoadPlayerKeepsItsOwnAnswers) {
    Put(Fixture("other-root.cat"));
    EXPECT_FALSE(SaveData::LoadPlayer());
    Put("not a save");
    EXPECT_THROW(SaveData::LoadPlayer(), SaveLoadError);
    EXPECT_TRUE(eng::Files::Exists(SaveFile()));  // only the recovering load moves it
}

// Mended: any failed status check read as "no file", a new game began, and its first save wrote
// over the player's progress. Only "no such file" means no save now.
TEST_F(SaveDataTest, AFailedStatusCheckKeepsTheGoodSaveForTheNextStart) {
    for (int error : {EIO, EACCES}) {
        SCOPED_TRACE(error);
        PlayerSaveData good;
        good.pCoins = 4321;
        ASSERT_TRUE(SaveData::SavePData(good));
        const std::string bytes = *eng::Files::Read(SaveFile());
        log_.TakeNew();

        eng::Files::SimulateStatError(error);
        PlayerSaveData started = SaveData::LoadPlayerOrRecover();
        EXPECT_EQ(started.pCoins, 100);
        auto lines = log_.TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find(std::strerror(error)), std::string::npos) << lines[0].text;
        EXPECT_EQ(lines[0].text.find("Arquivo não existe"), std::string::npos);
        EXPECT_STREQ(SaveData::TakeNotice(), "SCR_SAVEKEPT");
        EXPECT_EQ(SaveData::TakeNotice(), nullptr);

        // The disk recovers during the run: still, nothing of this run's new game goes over it.
        eng::Files::SimulateStatError(0);
        EXPECT_FALSE(SaveData::SavePData(started));
        EXPECT_TRUE(SaveData::LastSaveFailed());
        SaveData::DeletePlayerData();
        EXPECT_EQ(*eng::Files::Read(SaveFile()), bytes);
        EXPECT_EQ(Files(), (std::vector<std::string>{"player10.cat"}));

        // The next start reads it.
        SaveData::NewRun();
        EXPECT_EQ(SaveData::LoadPlayerOrRecover().pCoins, 4321);
        EXPECT_EQ(SaveData::TakeNotice(), nullptr);
        EXPECT_TRUE(SaveData::SavePData(started));
        SaveData::NewRun();
    }
    // "No such file" is a new game, as before.
    eng::Files::SimulateStatError(ENOENT);
    log_.TakeNew();
    EXPECT_EQ(SaveData::LoadPlayerOrRecover().pCoins, 100);
    EXPECT_EQ(log_.TakeNew(), (std::vector<LogLine>{{LogLevel::Error, "Arquivo não existe"}}));
    EXPECT_EQ(SaveData::TakeNotice(), nullptr);
}

// Mended: once the clock passed 9999-12-31 the game wrote dates its own reader refuses, and the
// next start kept the save aside as unreadable.
TEST_F(SaveDataTest, AClockPastTheCalendarSavesTheLastValidInstant) {
    const eng::DateTime past{eng::DateTime::kMaxTicks + 86'400'0000000LL, eng::DateTimeKind::Local};
    eng::Services::Current().clock = std::make_shared<eng::VirtualClock>(past);
    PlayerState player;
    player.LoadPlayerData(SaveData::LoadPlayerOrRecover());
    player.playerQuests.Add(7, BuscasVar(60, 10, 1, 0, eng::Clock::Device().Now()));
    log_.TakeNew();
    ASSERT_TRUE(SaveData::SavePlayer(player));
    auto lines = log_.TakeNew();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].text.find("pCatGoldTime"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("pPlayerQuests[7].buscaStarted"), std::string::npos)
        << lines[1].text;
    EXPECT_EQ(lines[2].text, "Salvou");

    PlayerSaveData back = SaveData::LoadPlayerOrRecover();
    EXPECT_EQ(back.pCatGoldTime,
              (eng::DateTime{eng::DateTime::kMaxTicks, eng::DateTimeKind::Local}));
    EXPECT_EQ(back.pPlayerQuests.at(7).buscaStarted.ticks, eng::DateTime::kMaxTicks);
    EXPECT_EQ(back.pPlayerQuests.at(7).buscaTime, 60);
    EXPECT_EQ(SaveData::TakeNotice(), nullptr);  // it loaded: nothing kept aside
}

// Mended: a save that failed wrote one log line and nothing else; the player went on unaware.
TEST_F(SaveDataTest, AFailedSaveNamesItsReasonAndLeavesOneNoticeARun) {
    fs::remove_all(dir_);
    std::ofstream(dir_) << "a file where the data folder should be";
    EXPECT_FALSE(SaveData::SavePData(PlayerSaveData()));
    EXPECT_FALSE(SaveData::SavePData(PlayerSaveData()));
    auto lines = log_.TakeNew();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find(SaveData::Path()), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(std::strerror(ENOTDIR)), std::string::npos) << lines[0].text;
    EXPECT_TRUE(SaveData::LastSaveFailed());
    EXPECT_STREQ(SaveData::TakeNotice(), "SCR_SAVEFAILED");
    EXPECT_EQ(SaveData::TakeNotice(), nullptr);  // the second failure tells nobody again

    fs::remove(dir_);
    fs::create_directories(dir_);
    EXPECT_TRUE(SaveData::SavePData(PlayerSaveData()));
    EXPECT_FALSE(SaveData::LastSaveFailed());
    EXPECT_EQ(SaveData::TakeNotice(), nullptr);
}

TEST(SaveDataNoFolder, WithoutADataFolderNothingIsReadWrittenOrDeletedAtTheRoot) {
    eng::Engine engine(TestServices(""));
    eng::LogCapture log;
    const bool strayBefore = fs::exists("/" + SaveData::fileName);
    SaveData::NewRun();
    EXPECT_FALSE(SaveData::SavePData(PlayerSaveData()));
    EXPECT_TRUE(SaveData::LastSaveFailed());
    EXPECT_TRUE(log.Contains("Falha ao salvar player10.cat: nenhuma pasta de dados"));
    EXPECT_EQ(fs::exists("/" + SaveData::fileName), strayBefore);
    auto loaded = SaveData::LoadPlayer();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->pCoins, PlayerSaveData().pCoins);  // a new game
    SaveData::DeletePlayerData();
    EXPECT_EQ(fs::exists("/" + SaveData::fileName), strayBefore);
    SaveData::NewRun();
}

}  // namespace
