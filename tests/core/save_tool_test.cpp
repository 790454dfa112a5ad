// gatolar-save as a program: its output and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

const std::string kTool = std::string(GATOLAR_BINARY_DIR) + "/tools/save/gatolar-save";
// Ends in a slash, so a file name can be appended directly.
const std::string kFixtures = std::string(GATOLAR_FIXTURES_DIR) + "/save/";

// What one run left behind. `code` is the exit code, or -1 if the program could not be started or
// did not end by exiting.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// `args` reaches the shell as it stands, so the paths in it must hold no spaces or other
// characters the shell treats specially.
ToolRun Tool(const std::string& args) {
    // popen hands back standard output alone, so standard error takes the way round through a
    // file. The process id in its name keeps test processes running side by side apart.
    fs::path err = fs::temp_directory_path() / ("gatolar-save-err-" + std::to_string(::getpid()));
    std::string cmd = kTool + " " + args + " 2>" + err.string();
    ToolRun r{};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return {-1, "", "popen failed"};
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose returns a wait status, not the exit code, which has to be unpacked from it. A tool
    // killed by a signal becomes -1, a code that no test here expects.
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose has waited for the tool to end; earlier, the file could still be
    // incomplete.
    r.err = eng::Files::Read(err.string()).value_or("");
    fs::remove(err);
    return r;
}

class SaveTool : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip here leaves SetUp at once and the test body does not run, but TearDown still
        // does, with `dir_` empty. That is why TearDown checks it.
        if (!fs::exists(kTool)) GTEST_SKIP() << "gatolar-save is not built";
        dir_ = fs::temp_directory_path() / ("gatolar-save-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    std::string In(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(SaveTool, DumpPrintsTheSnapshot) {
    ToolRun r = Tool("dump " + kFixtures + "rich.cat");
    EXPECT_EQ(r.code, 0);
    // The fallback "?" keeps an unreadable fixture from matching a dump that printed nothing.
    EXPECT_EQ(r.out, eng::Files::Read(kFixtures + "rich.json").value_or("?"));
    EXPECT_EQ(r.err, "");
}

TEST_F(SaveTool, DumpExitCodes) {
    ASSERT_TRUE(eng::Files::WriteAtomic(In("bad.cat"), "not a save"));
    // Code 1 stands for a file that is missing or is no save. Code 3 is a readable save with
    // another root: it is described on standard output and leaves standard error empty.
    const struct {
        std::string file;
        int code;
        std::string out;
    } cases[] = {
        {In("missing.cat"), 1, ""},
        {In("bad.cat"), 1, ""},
        {kFixtures + "other-root.cat", 3, "{\"root\":\"not-PlayerSaveData\"}\n"},
    };
    for (const auto& c : cases) {
        ToolRun r = Tool("dump " + c.file);
        EXPECT_EQ(r.code, c.code) << c.file;
        EXPECT_EQ(r.out, c.out) << c.file;
        // Failures say so in one line on standard error.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.code == 1 ? 1 : 0) << r.err;
    }
}

TEST_F(SaveTool, WriteMakesTheGamesFile) {
    // `write` takes the JSON file first and the save to make second; the result must equal the
    // committed save byte for byte.
    ToolRun r = Tool("write " + kFixtures + "full.json " + In("out.cat"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(eng::Files::Read(In("out.cat")), eng::Files::Read(kFixtures + "full.cat"));
}

TEST_F(SaveTool, WriteRefusesBadJsonAndLeavesOutAlone) {
    // The old content is the witness: a tool that opened its output before checking its input
    // would have emptied it.
    ASSERT_TRUE(eng::Files::WriteAtomic(In("out.cat"), "old"));
    ASSERT_TRUE(eng::Files::WriteAtomic(In("broken.json"), "{\"pCoins\": 1,"));
    ASSERT_TRUE(eng::Files::WriteAtomic(In("shape.json"), "{\"pCoins\": 1}"));
    // Three ways to fail: text that breaks off, valid JSON without the other keys, and a file that
    // was not created.
    for (const char* in : {"broken.json", "shape.json", "missing.json"}) {
        ToolRun r = Tool("write " + In(in) + " " + In("out.cat"));
        EXPECT_EQ(r.code, 1) << in;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(eng::Files::Read(In("out.cat")), "old") << in;
    }
}

// A name that is not UTF-8 would make a save that neither the tool nor the game reads back.
TEST_F(SaveTool, WriteRefusesTextThatIsNotUtf8) {
    std::string json = eng::Files::Read(kFixtures + "full.json").value_or("");
    const std::string name = "\"catName\":\"Mina\"";
    // Without this check a changed fixture would make `replace` throw on a position of npos.
    ASSERT_NE(json.find(name), std::string::npos);
    // In order: a byte that UTF-8 does not use, a lead byte followed by a plain character, an
    // encoded surrogate (U+D800), and a three-byte sequence cut off by the end of the name.
    for (const char* bytes : {"Mi\xFFna", "Mi\xC3(na", "Mi\xED\xA0\x80na", "Mina\xE2\x82"}) {
        std::string bad = json;
        bad.replace(bad.find(name), name.size(), std::string("\"catName\":\"") + bytes + "\"");
        ASSERT_TRUE(eng::Files::WriteAtomic(In("bad.json"), bad));
        ASSERT_TRUE(eng::Files::WriteAtomic(In("out.cat"), "old"));
        ToolRun r = Tool("write " + In("bad.json") + " " + In("out.cat"));
        EXPECT_EQ(r.code, 1) << bytes;
        EXPECT_NE(r.err.find("UTF-8"), std::string::npos) << r.err;
        EXPECT_EQ(eng::Files::Read(In("out.cat")), "old");
    }
}

}  // namespace
