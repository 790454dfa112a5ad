/*
 * Checks the platform's basic pieces one by one: dates and time spans, JSON, file writes, number
 * text and log capture. Most tests turn a value into its stored form and back, or feed malformed
 * input and check that it is refused. The expected bytes, offsets and tick counts are exact, since
 * saved data depends on them. The file tests work in their own temporary folders, and one of them
 * runs an Engine with a replaced storage service to count commits.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/datetime.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/services.h"
#include "test_temp.h"

using namespace eng;

TEST(DateTime, CivilRoundTripAndKnownTicks) {
    // 2026-12-29 00:00 in the runtime's ticks, and the Unix epoch.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, DateTime::kUnixEpochTicks);
    DateTime d = DateTime::FromCivil(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.ToIso(), "2024-02-29T13:05:09");
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
    // A second is 10,000,000 ticks, so the last tick of the last day lies 9,999,999 after
    // 23:59:59.
    EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59).ticks + 9'999'999, DateTime::kMaxTicks);
}

TEST(DateTime, ParseIsoRejectsMalformed) {
    // Seconds may be left out and then read as zero.
    EXPECT_EQ(DateTime::ParseIso("2026-12-29T08:30")->ToIso(), "2026-12-29T08:30:00");
    // In order: empty text, month 13, a 29 February outside a leap year, a wrong separator, and
    // fields without leading zeros.
    for (const char* bad :
         {"", "2026-13-01T00:00", "2025-02-29T00:00", "2026-12-29X08:30", "2026-1-1T0:0"})
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
}

TEST(DateTime, BinaryKeepsKindBits) {
    // The binary form keeps the kind in the top two bits and the ticks in the 62 below, so each
    // kind must come back with its ticks unchanged.
    for (DateTimeKind k : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime d{638000000000000000, k};
        EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
    }
    EXPECT_EQ(DateTime::FromBinary(DateTime{5, DateTimeKind::Local}.ToBinary()).kind,
              DateTimeKind::Local);
    // Kind bits 3 (a local time in a repeated hour) read as local and are written back as 3.
    DateTime repeated = DateTime::FromBinary((3ull << 62) | 7);
    EXPECT_EQ(repeated.kind, DateTimeKind::Local);
    EXPECT_EQ(repeated.ToBinary(), (3ull << 62) | 7);
    // Arithmetic keeps the repeated-hour mark: 7 plus one tick gives 8 under the same top bits.
    EXPECT_EQ((repeated + TimeSpan{1}).ToBinary(), (3ull << 62) | 8);
    EXPECT_EQ(DateTime::FromBinary((2ull << 62) | 7).ToBinary(), (2ull << 62) | 7);
}

TEST(TimeSpan, ComponentsTruncate) {
    // The total is 11045.9 seconds. The fraction is dropped and not rounded, so 5.9 seconds read
    // as 5.
    TimeSpan s = TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5.9);
    EXPECT_EQ(s.Hours(), 3);
    EXPECT_EQ(s.Minutes(), 4);
    EXPECT_EQ(s.Seconds(), 5);
}

TEST(Json, ParsesAndDumpsStably) {
    const char* text =
        R"({"a":1,"b":[true,false,null],"c":"x\"\u00e9","d":638000000000000000,"e":45.5,"f":0.0})";
    auto j = Json::Parse(text);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Find("d")->AsInt(), 638000000000000000);
    EXPECT_EQ(j->Find("c")->AsString(), "x\"\xC3\xA9");
    EXPECT_EQ(
        j->Dump(),
        R"({"a":1,"b":[true,false,null],"c":"x\"é","d":638000000000000000,"e":45.5,"f":0.0})");
}

TEST(Json, RejectsMalformedWithOffset) {
    const struct {
        std::string text;
        size_t offset;
    } cases[] = {
        {"", 0},
        {"{", 1},
        {"[1,]", 3},
        {"{\"a\" 1}", 5},
        {"01", 1},
        {"\"\\ud800\"", 7},
        {"tru", 3},
        {"1 2", 2},
        {"\"a\x01\"", 2},
        {"1e400", 4},
        // Text that is not UTF-8: a stray byte, a cut sequence, an encoded surrogate, too long.
        {"\"\xFF\"", 1},
        {"[\"\xC3(\"]", 3},
        {"\"\xED\xA0\x80\"", 2},
        {"\"\xC0\xAF\"", 1},
        {"\"\xE2\x82\"", 3},
    };
    for (const auto& c : cases) {
        Json::ParseError err{};
        EXPECT_FALSE(Json::Parse(c.text, &err)) << c.text;
        EXPECT_EQ(err.offset, c.offset) << c.text << ": " << err.message;
        EXPECT_FALSE(err.message.empty()) << c.text;
    }
}

TEST(Json, NestingHasALimit) {
    Json::ParseError err{};
    // The limit stops the parser long before such input could use up the stack. Levels 1 to 256
    // are accepted, so the bracket at offset 256, the 257th, is the one refused.
    std::string deep(100000, '[');
    EXPECT_FALSE(Json::Parse(deep, &err));
    EXPECT_EQ(err.message, "nesting too deep");
    EXPECT_EQ(err.offset, 256u);
    EXPECT_TRUE(Json::Parse(std::string(256, '[') + std::string(256, ']')));
    // With a limit of 3 the object is level 1, so the third bracket after "b", at offset 17, would
    // be level 4. Brackets inside the string "[[[" do not count.
    EXPECT_FALSE(Json::Parse(R"({"a":"[[[","b":[[[1]]]})", &err, 3));
    EXPECT_EQ(err.offset, 17u);
    EXPECT_TRUE(Json::Parse(R"({"a":"[[[","b":[[1]]})", nullptr, 3));
}

TEST(Json, NumbersAndMembersReadAsWritten) {
    auto j = Json::Parse(
        R"({"max":9223372036854775807,"min":-9223372036854775808,"big":18446744073709551615,)"
        R"("neg":-0,"x":1,"x":2,"e":2.5e3})");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Find("max")->AsInt(), INT64_MAX);
    EXPECT_EQ(j->Find("min")->AsInt(), INT64_MIN);
    // This is 2^64 - 1, beyond the signed 64-bit range, so it is kept as a double instead of
    // wrapping or being refused.
    EXPECT_EQ(j->Find("big")->type(), Json::Type::Double);
    EXPECT_EQ(j->Find("big")->AsDouble(), 18446744073709551615.0);
    EXPECT_EQ(j->Find("neg")->AsInt(), 0);
    EXPECT_EQ(j->Find("x")->AsInt(), 1);  // a repeated name: the first one answers
    EXPECT_EQ(j->Find("e")->AsDouble(), 2500.0);
    std::vector<std::string> names;
    // Walking the members shows both "x" entries in written order, although Find answers with the
    // first.
    for (const auto& [k, v] : j->AsObject()) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"max", "min", "big", "neg", "x", "x", "e"}));
}

TEST(Files, InterruptedAtomicWriteLeavesOldFileWhole) {
    auto dir = TestTempDir("gatolar_files_test");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(Files::MakeDirs(dir.string()));
    std::string path = (dir / "save.bin").string();
    ASSERT_TRUE(Files::WriteAtomic(path, "old contents"));
    // The write breaks off after 3 bytes and must report failure with the old file still whole.
    // The setting stays on until -1 clears it, so it has to be cleared before the next write.
    Files::SimulateCrashAfterBytes(3);
    EXPECT_FALSE(Files::WriteAtomic(path, "new contents that never land"));
    Files::SimulateCrashAfterBytes(-1);
    EXPECT_EQ(Files::Read(path).value(), "old contents");
    ASSERT_TRUE(Files::WriteAtomic(path, "new"));
    EXPECT_EQ(Files::Read(path).value(), "new");
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::Read(path).has_value());
}

// The browser's storage keeps the data folder only when told to after each change that landed.
TEST(Files, CommitHookFollowsEveryChangeThatLanded) {
    auto dir = TestTempDir("gatolar_files_commit_test");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(Files::MakeDirs(dir.string()));
    // Counts commits in a variable of the test, held by reference, so the count can still be read
    // after the engine and its services are gone.
    struct Counting : Storage {
        explicit Counting(int& n) : Storage(""), commits(n) {}
        void Commit() override { ++commits; }
        int& commits;
    };
    int commits = 0;
    auto services = std::make_shared<Services>();
    services->storage = std::make_shared<Counting>(commits);
    // Files has no storage argument of its own; its changes reach this Commit only while the
    // engine holding these services is alive.
    auto engine = std::make_unique<Engine>(services);
    std::string path = (dir / "player10.cat").string();
    std::string aside = (dir / "player10.cat.bad").string();
    EXPECT_TRUE(Files::WriteAtomic(path, "save"));
    EXPECT_EQ(commits, 1);
    Files::SimulateCrashAfterBytes(2);
    EXPECT_FALSE(Files::WriteAtomic(path, "lost"));
    Files::SimulateCrashAfterBytes(-1);
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(Files::WriteAtomic(aside, "older"));
    // A refused rename changes nothing on disk, so the count stays at the 2 from the two writes.
    // The delete and the rename that follow bring it to 4.
    EXPECT_FALSE(Files::RenameNoReplace(path, aside));  // it would replace
    EXPECT_EQ(commits, 2);
    EXPECT_TRUE(Files::Delete(aside));
    EXPECT_TRUE(Files::RenameNoReplace(path, aside));
    EXPECT_EQ(commits, 4);
    EXPECT_FALSE(Files::Delete(path));  // gone already
    EXPECT_EQ(commits, 4);
    // Without an engine the delete still works, but there is no storage to tell, so the count
    // stays at 4.
    engine.reset();
    EXPECT_TRUE(Files::Delete(aside));
    EXPECT_EQ(commits, 4);
    std::filesystem::remove_all(dir);
}

TEST(NumberText, ShortestTextReadsBackAndStrictReadTakesOnlyWholeNumbers) {
    // The values include the smallest positive double, 5e-324, and a third, which has no exact
    // decimal form. The comparison is exact: the text must give back the same double.
    for (double d : {0.0, 0.1, 45.5, -2.5e-7, 1e300, 5e-324, 1.0 / 3}) {
        std::string text = FormatShortest(d);
        double back = 0;
        ASSERT_TRUE(ParseWholeDouble(text, back)) << text;
        EXPECT_EQ(back, d) << text;
    }
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(45.5), "45.5");
    // The 7 is a marker: a refused text must leave the output untouched. Spaces, a leading plus,
    // hex, trailing characters and values too large for a double are all refused.
    double out = 7;
    for (const char* bad : {"", " 1", "1 ", "+1", "0x10", "1.5x", "1e999", "-1e999", "--1"})
        EXPECT_FALSE(ParseWholeDouble(bad, out)) << bad;
    EXPECT_EQ(out, 7);
    ASSERT_TRUE(ParseWholeDouble("-2e3", out));
    EXPECT_EQ(out, -2000);
}

TEST(Log, CaptureSeesExactLines) {
    LogCapture cap;
    Log::Info("Salvou");
    Log::Error("Arquivo não existe");
    ASSERT_EQ(cap.Lines().size(), 2u);
    EXPECT_EQ(cap.Lines()[1], (LogLine{LogLevel::Error, "Arquivo não existe"}));
    // Lines leaves the captured lines in place, so TakeNew still hands over both. The next call
    // returns only what was logged since.
    EXPECT_EQ(cap.TakeNew().size(), 2u);
    Log::Info("x");
    EXPECT_EQ(cap.TakeNew().size(), 1u);
}
