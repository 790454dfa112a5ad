// The monkey run played in the test process: random events on every screen it reaches, the
// player's state checked after each, and a broken state reported with what replays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program/monkey.h"
#include "test_temp.h"

namespace {

class MonkeyTest : public ::testing::Test {
  protected:
    MonkeyTest() : dir_(TestTempDir("monkey-test")) {}
    ~MonkeyTest() override { std::filesystem::remove_all(dir_); }

    MonkeyOptions Options(uint64_t events, uint64_t seed) {
        MonkeyOptions o;
        o.events = events;
        o.seed = seed;
        o.dataDir = (dir_ / ("data-" + std::to_string(seed))).string();
        o.replayDir = (dir_ / "replay").string();
        o.clock = eng::DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
        return o;
    }

    std::filesystem::path dir_;
};

TEST_F(MonkeyTest, RandomEventsBreakNothing) {
    for (uint64_t seed : {1u, 2u}) {
        std::ostringstream out;
        MonkeyResult r = RunMonkey(Options(300, seed), out);
        EXPECT_TRUE(r.ok) << out.str();
        EXPECT_EQ(r.events, 300u);
        // It got past the start into the main scene and pressed something there.
        EXPECT_TRUE(r.scenes.count("Game")) << out.str();
        EXPECT_FALSE(r.operations.empty());
        EXPECT_NE(out.str().find("failures 0"), std::string::npos) << out.str();
    }
}

TEST_F(MonkeyTest, BrokenInvariantIsReportedWithSeedEventAndReplay) {
    MonkeyOptions o = Options(200, 7);
    // From event 40 the checker is shown a wallet below zero.
    o.inspect = [](uint64_t event, PlayerSaveData& state) {
        if (event >= 40) state.pCoins = -5;
    };
    std::ostringstream out;
    MonkeyResult r = RunMonkey(o, out);
    ASSERT_FALSE(r.ok);
    // The first event after 40 that had a player to check (the splash screen has none).
    EXPECT_GE(r.failedEvent, 40u);
    EXPECT_EQ(r.events, r.failedEvent);
    EXPECT_EQ(r.failure, "coins -5");
    EXPECT_NE(out.str().find("FAILED at event " + std::to_string(r.failedEvent) + " of seed 7"),
              std::string::npos)
        << out.str();
    // The scripts hold every event played, one line each at least, and the command runs them.
    ASSERT_FALSE(r.scripts.empty());
    size_t lines = 0;
    for (const std::string& file : r.scripts) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#' && line != "player") ++lines;
        EXPECT_NE(r.replay.find("--script " + file), std::string::npos) << r.replay;
    }
    EXPECT_GE(lines, r.failedEvent);
    EXPECT_NE(r.replay.find("--seed 7"), std::string::npos) << r.replay;
}

}  // namespace
