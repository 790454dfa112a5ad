// The JSON form of a snapshot: what "write" accepts and refuses, and "sharedCats".
#include <gtest/gtest.h>

#include "core/save_json.h"
#include "platform/files.h"

using eng::Json;

namespace {

// A file that is absent or does not parse is reported under its name and comes back as a null
// Json, so the caller goes on to its own check. The checks here are EXPECT because ASSERT can only
// be used in a function that returns void.
Json FixtureJson(const std::string& name) {
    auto text = eng::Files::Read(std::string(GATOLAR_FIXTURES_DIR) + "/save/" + name);
    EXPECT_TRUE(text) << name;
    auto j = Json::Parse(text.value_or("null"));
    EXPECT_TRUE(j) << name;
    return j.value_or(Json());
}

// The comparison is between parsed values, so the layout of the fixture's text plays no part in
// it.
TEST(SaveJson, RoundTripsEveryFixture) {
    for (const char* name : {"newgame.json", "rich.json", "kinds.json", "full.json"}) {
        Json j = FixtureJson(name);
        std::string error;
        auto d = SaveFromJson(j, &error);
        // This has to be an ASSERT: the next line dereferences `d`, which is empty after a
        // refusal.
        ASSERT_TRUE(d) << name << ": " << error;
        EXPECT_EQ(SaveToJson(*d), j) << name;
    }
}

// Raw pointers are compared rather than contents, since two separate cats with equal fields would
// pass a comparison by value.
TEST(SaveJson, SharedKeysBecomeOneObject) {
    std::string error;
    auto d = SaveFromJson(FixtureJson("rich.json"), &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->pPlayerActiveCats.at(0).get(), d->pPlayerAllCats[0].get());
    // The map's keys are not positions in the list: the cat under key 3 is the one at index 2.
    EXPECT_EQ(d->pPlayerActiveCats.at(3).get(), d->pPlayerAllCats[2].get());
    // Luna's active record equals no all-cats entry and is not listed: it stays her own.
    EXPECT_NE(d->pPlayerActiveCats.at(1).get(), d->pPlayerAllCats[1].get());
}

// The rich fixture with one change made through a JSON pointer-like path.
Json Changed(const std::function<void(Json&)>& change) {
    // The fixture is parsed anew on every call, so one case's change cannot carry over into the
    // next.
    Json j = FixtureJson("rich.json");
    change(j);
    return j;
}

// Returns a reference into `j`, so assigning to the result edits the document in place. Without
// the key the test is marked as failed and `j` itself is returned, because a reference must refer
// to something.
Json& Member(Json& j, const std::string& key) {
    for (auto& [k, v] : j.AsObject())
        if (k == key) return v;
    ADD_FAILURE() << "no " << key;
    return j;
}

TEST(SaveJson, RefusesWhatIsNotTheShape) {
    const struct {
        const char* name;
        Json json;
        // A part of the expected error, not the whole of it: some cases give the full path and
        // reason, others just the key that must be mentioned.
        const char* message;
    } cases[] = {
        {"not an object", Json(Json::Array{}), "$: expected an object"},
        {"missing key", Changed([](Json& j) { j.AsObject().erase(j.AsObject().begin()); }),
         "missing \"pCoins\""},
        {"unknown key", Changed([](Json& j) { j.Set("pGems", 3); }), "unknown key \"pGems\""},
        {"coins out of range",
         Changed([](Json& j) { Member(j, "pCoins") = Json(int64_t{1} << 31); }),
         "$.pCoins: expected a 32-bit integer"},
        {"coins as text", Changed([](Json& j) { Member(j, "pCoins") = Json("100"); }), "$.pCoins"},
        {"key with a leading zero",
         Changed([](Json& j) { Member(j, "pPlayerCards").Set("012", 1); }), "\"012\""},
        {"key not a number", Changed([](Json& j) { Member(j, "pPlayerCards").Set("x", 1); }),
         "\"x\""},
        {"null cat", Changed([](Json& j) { Member(j, "pPlayerAllCats").AsArray()[0] = Json(); }),
         "$.pPlayerAllCats[0]: expected an object"},
        {"name not a string",
         Changed([](Json& j) { Member(Member(j, "pPlayerAllCats").AsArray()[0], "catName") = 5; }),
         "catName"},
        {"bad date kind",
         Changed([](Json& j) { Member(Member(j, "pCatGoldTime"), "kind") = Json("martian"); }),
         "$.pCatGoldTime.kind"},
        {"ticks past the last day", Changed([](Json& j) {
             // One tick past the end of the calendar: a tick is 100 nanoseconds, and the last one
             // of the year 9999 is 3155378975999999999.
             Member(Member(j, "pCatGoldTime"), "ticks") = Json(int64_t{3155378976000000000});
         }),
         "$.pCatGoldTime.ticks"},
        {"shared key not in the map", Changed([](Json& j) { Member(j, "sharedCats").Push(9); }),
         "key 9 is not a key"},
        {"shared cat equal to none", Changed([](Json& j) { Member(j, "sharedCats").Push(1); }),
         "equals no cat"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(SaveFromJson(c.json, &error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
