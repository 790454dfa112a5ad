// The save file's two readers: the fast one takes the files we and the runtime write, the graph
// reader every other, and a file reads the same whichever took it. A broken file is refused with
// the very error it was refused with before there was a fast path.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/nrbf_reader.h"
#include "core/save_codec.h"
#include "core/save_compare.h"
#include "tests/core/save_fixture_bytes.h"

namespace {

// A reader's answer as text: its error, or that it read the file.
std::string Outcome(const nrbf::Result<DecodedSave>& r) {
    return r.ok() ? "read" : "error " + r.error().Describe();
}

// DecodeSave and the graph reader alone give the same answer for `bytes`; returns whether the
// fast path answered.
bool ReadsAsTheGraphReader(const std::string& bytes, const std::string& what) {
    auto fast = DecodeSaveFast(bytes);
    auto graph = DecodeSaveGraph(bytes);
    auto both = DecodeSave(bytes);
    EXPECT_EQ(Outcome(both), Outcome(graph)) << what;
    if (both.ok() && graph.ok()) {
        EXPECT_EQ(SaveDifference(both.value(), graph.value()), "") << what;
    }
    if (fast) {
        EXPECT_TRUE(graph.ok()) << what << ": the fast path read a file the graph reader refuses";
        if (graph.ok()) {
            EXPECT_EQ(SaveDifference(*fast, graph.value()), "") << what;
        }
    }
    return fast.has_value();
}

std::string Int32(int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

TEST(SaveReaders, WhatTheRuntimeAndWeWriteGoesTheFastPath) {
    for (const char* name : {"newgame", "rich", "kinds", "full", "trailing"}) {
        std::string file = Fixture(std::string(name) + ".cat");
        EXPECT_TRUE(ReadsAsTheGraphReader(file, name)) << name;
        auto ours = DecodeSave(file);
        ASSERT_TRUE(ours.ok() && ours.value().data) << name;
        EXPECT_TRUE(ReadsAsTheGraphReader(EncodeSave(*ours.value().data), name)) << name;
    }
    // A valid stream of another root is the graph reader's to describe.
    EXPECT_FALSE(ReadsAsTheGraphReader(Fixture("other-root.cat"), "other-root"));
}

TEST(SaveReaders, UnusualButValidFilesReadTheSameEitherWay) {
    std::string full = Fixture("full.cat");
    auto graph = nrbf::Decode(full);
    ASSERT_TRUE(graph.ok());
    const auto& g = graph.value();
    const nrbf::Object* root = g.Root();
    int32_t catList = g.Values(*root)[g.ClassOf(*root).MemberIndex("pPlayerAllCats")].ref;
    int32_t catItems = g.Values(*g.Find(catList))[0].ref;
    int32_t cats = g.Values(*g.Find(catList))[1].AsInt32();
    ASSERT_GT(cats, 1);

    // The file ends with the clothes, each a record of 18 bytes that names the first one's class
    // by id: the last two swapped are still a valid file of the same save.
    std::string swapped = full;
    const size_t kRoupa = 18, last = full.size() - 1 - kRoupa;
    ASSERT_EQ(full.back(), '\x0B');
    ASSERT_EQ(full[last], '\x01');
    ASSERT_EQ(full[last - kRoupa], '\x01');
    swapped.replace(last - kRoupa, 2 * kRoupa,
                    full.substr(last, kRoupa) + full.substr(last - kRoupa, kRoupa));
    EXPECT_TRUE(ReadsAsTheGraphReader(swapped, "two clothes swapped"));

    // A list that counts fewer cats than its items hold: the last cat is left out of the list.
    std::string values = "\x09" + Int32(catItems) + Int32(cats) + Int32(cats);
    std::string shorter = full;
    size_t at = shorter.find(values);
    ASSERT_NE(at, std::string::npos);
    shorter.replace(at + 5, 4, Int32(cats - 1));
    EXPECT_FALSE(ReadsAsTheGraphReader(shorter, "a cat past the list's count"));

    // The base library spelled otherwise in every type name.
    EXPECT_FALSE(ReadsAsTheGraphReader(Replace(full, "Version=4.0.0.0", "Version=4.0.0.9"),
                                       "another base library version"));
}

TEST(SaveReaders, BrokenFilesAreRefusedExactlyAsBefore) {
    // The rich save has every kind of record and both forms of a class record. Every prefix of
    // it breaks off somewhere inside what the fast path reads.
    std::string rich = Fixture("rich.cat");
    for (size_t n = 0; n < rich.size(); ++n) {
        std::string prefix = rich.substr(0, n);
        EXPECT_FALSE(DecodeSaveFast(prefix)) << n;
        EXPECT_EQ(Outcome(DecodeSave(prefix)), Outcome(DecodeSaveGraph(prefix))) << n;
    }
    // Every byte changed: some changes only change a value, which the fast path reads; the rest
    // are for the graph reader to refuse or read.
    int fast = 0, graph = 0;
    for (size_t i = 0; i < rich.size(); ++i) {
        std::string changed = rich;
        changed[i] = static_cast<char>(changed[i] ^ 0xFF);
        (ReadsAsTheGraphReader(changed, "byte " + std::to_string(i)) ? fast : graph) += 1;
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(fast, 0);
    EXPECT_GT(graph, 0);
}

}  // namespace
