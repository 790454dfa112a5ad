// Save files written by the .NET runtime (tests/fixtures/save, made by tools/dotnet) read back to
// the JSON the runtime printed for them, and what we write matches the runtime's bytes.
#include <gtest/gtest.h>

#include "core/nrbf_reader.h"
#include "core/save_codec.h"
#include "core/save_json.h"
#include "tests/core/save_fixture_bytes.h"

namespace {

PlayerSaveData Decoded(const std::string& bytes) {
    auto r = DecodeSave(bytes);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().Describe());
    EXPECT_TRUE(r.ok() && r.value().data);
    return r.ok() && r.value().data ? std::move(*r.value().data)
                                    : PlayerSaveData(PlayerSaveData::Blank{});
}

TEST(SaveFixtures, EveryRuntimeFileDumpsToItsJson) {
    for (const char* name : {"newgame", "rich", "kinds", "full", "trailing"}) {
        std::string expected = Fixture(std::string(name) + ".json");
        EXPECT_EQ(SaveToJson(Decoded(Fixture(std::string(name) + ".cat"))).Dump() + "\n", expected)
            << name;
    }
}

TEST(SaveFixtures, OurBytesAreTheRuntimes) {
    // States the runtime built by adding in order come out byte for byte; the rich one has a
    // history (removals, a list made with a larger capacity) that a std::vector does not keep,
    // so it only has to come back to the same snapshot.
    for (const char* name : {"newgame", "kinds", "full"}) {
        std::string file = Fixture(std::string(name) + ".cat");
        EXPECT_EQ(EncodeSave(Decoded(file)), file) << name;
    }
    std::string rich = Fixture("rich.cat");
    PlayerSaveData once = Decoded(rich);
    EXPECT_EQ(SaveToJson(Decoded(EncodeSave(once))), SaveToJson(once));
}

TEST(SaveFixtures, AnotherRootIsNotASave) {
    auto r = DecodeSave(Fixture("other-root.cat"));
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.value().data);
    EXPECT_EQ(r.value().rootClass, "PlayerCat");
}

TEST(SaveLayout, SharedCatsStayOneObject) {
    PlayerSaveData d = Decoded(Fixture("rich.cat"));
    ASSERT_GE(d.pPlayerAllCats.size(), 3u);
    // Mina (0) and Tom (3) never left home; Luna (1) came back with a record of her own.
    EXPECT_EQ(d.pPlayerActiveCats.at(0).get(), d.pPlayerAllCats[0].get());
    EXPECT_EQ(d.pPlayerActiveCats.at(3).get(), d.pPlayerAllCats[2].get());
    EXPECT_NE(d.pPlayerActiveCats.at(1).get(), d.pPlayerAllCats[1].get());
    d.pPlayerActiveCats.at(3)->cHat = true;
    EXPECT_TRUE(d.pPlayerAllCats[2]->cHat);
    // And they are one object again in the file we write.
    PlayerSaveData again = Decoded(EncodeSave(d));
    EXPECT_EQ(again.pPlayerActiveCats.at(3).get(), again.pPlayerAllCats[2].get());
    EXPECT_TRUE(again.pPlayerAllCats[2]->cHat);
}

// The dictionary's record in a stream we wrote, found through the root's member.
const nrbf::Object* MapRecord(const nrbf::Graph& g, const char* member) {
    const nrbf::Object* root = g.Root();
    return g.Find(g.Values(*root)[g.ClassOf(*root).MemberIndex(member)].ref);
}

TEST(SaveLayout, EmptyMapsHaveNoPairsUntilTheyHeldOne) {
    PlayerSaveData d;
    d.pPlayerQuests.Add(1, BuscasVar(30, 20, 1, 0, d.pCatGoldTime));
    d.pPlayerQuests.Remove(1);
    std::string bytes = EncodeSave(d);
    auto g = nrbf::Decode(bytes);
    ASSERT_TRUE(g.ok());
    // Never held an entry: no buckets and no "KeyValuePairs" member at all.
    const auto& never = g.value().ClassOf(*MapRecord(g.value(), "pPlayerCards"));
    EXPECT_EQ(never.MemberNames(),
              (std::vector<std::string_view>{"Version", "Comparer", "HashSize"}));
    // Emptied: the runtime keeps its buckets and writes an empty array of pairs.
    const auto& emptied = g.value().ClassOf(*MapRecord(g.value(), "pPlayerQuests"));
    EXPECT_EQ(emptied.MemberIndex("KeyValuePairs"), 3);
    PlayerSaveData back = Decoded(bytes);
    EXPECT_TRUE(back.pPlayerCards.empty());
    EXPECT_EQ(back.pPlayerCards.BucketCount(), 0);
    EXPECT_TRUE(back.pPlayerQuests.empty());
    EXPECT_EQ(back.pPlayerQuests.BucketCount(), 3);
    EXPECT_EQ(back.pPlayerQuests.Version(), 2);
}

TEST(SaveLayout, DateKindsAndTicksComeBackUnchanged) {
    PlayerSaveData d;
    d.pCatGoldTime = {638000000000000123, eng::DateTimeKind::Local};
    d.pPlayerQuests.Add(1, BuscasVar(1, 1, 1, 0, {5, eng::DateTimeKind::Utc}));
    d.pPlayerQuests.Add(2, BuscasVar(1, 1, 1, 0, {eng::DateTime::kMaxTicks, {}}));
    PlayerSaveData back = Decoded(EncodeSave(d));
    EXPECT_EQ(back.pCatGoldTime, d.pCatGoldTime);
    EXPECT_EQ(back.pPlayerQuests.at(1).buscaStarted, d.pPlayerQuests.at(1).buscaStarted);
    EXPECT_EQ(back.pPlayerQuests.at(2).buscaStarted, d.pPlayerQuests.at(2).buscaStarted);
}

TEST(SaveLayout, TheLibraryNameIsASettingAndAnyIsRead) {
    PlayerSaveData d;
    std::string bytes =
        EncodeSave(d, "Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    auto g = nrbf::Decode(bytes);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.value().libraries.begin()->second,
              "Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(SaveToJson(Decoded(bytes)), SaveToJson(d));
    EXPECT_NE(EncodeSave(d).find(kDefaultSaveLibrary), std::string::npos);
}

}  // namespace
