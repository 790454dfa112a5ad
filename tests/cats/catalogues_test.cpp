/*
 * Checks two lists built at start: the helper cats, named at random from a pool, and the scenes
 * with their shop items. Both lists are static members, so they outlive the dictionary object that
 * built them and the next build replaces their content. Names come from the shared random source,
 * which is seeded first where they matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "cats/catalogue/cat_helper_dictionary.h"
#include "cats/catalogue/scene_dictionary.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Returns the names in list order. The static list keeps the rows of this build until the next
// one.
std::vector<std::string> BuildNames(uint64_t seed) {
    eng::Random::SeedShared(seed);
    CatHelperDictionary d;
    d.OnCreate();
    std::vector<std::string> names;
    for (const auto& [id, row] : CatHelperDictionary::catHelperList) names.push_back(row.catName);
    return names;
}

TEST(CatHelperDictionary, FixedIdsAndDistinctNamesDrawnAnewEachStart) {
    eng::LogCapture quiet;
    const auto first = BuildNames(1);
    ASSERT_EQ(CatHelperDictionary::catHelperList.size(), 8u);
    int expected = 0;
    for (const auto& [id, row] : CatHelperDictionary::catHelperList) {
        // The counter moves on with each row, so the ids must be 0 to 7 in order.
        EXPECT_EQ(id, expected++);
        EXPECT_EQ(row.catId, id);
    }
    const auto pool = CatHelperDictionary::DefaultNames();
    ASSERT_EQ(pool.size(), 45u);
    const std::set<std::string> poolSet(pool.begin(), pool.end());
    std::set<std::string> seen;
    for (const auto& n : first) {
        EXPECT_TRUE(poolSet.count(n)) << n;
        EXPECT_TRUE(seen.insert(n).second) << "drawn twice: " << n;
    }
    // The build from seed 2 has replaced the list by now, so getting the first names back from
    // seed 1 shows that they depend on the seed and not on earlier rows.
    EXPECT_NE(BuildNames(2), first);
    EXPECT_EQ(BuildNames(1), first);
}

TEST(CatHelperDictionary, MoreRowsThanNamesAreCappedWithAnError) {
    eng::LogCapture log;
    CatHelperDictionary d;
    // No name is used twice, so the pool of 45 limits the rows: the 5 beyond it are dropped and an
    // error is logged.
    d.catTotal = 50;
    d.OnCreate();
    EXPECT_EQ(CatHelperDictionary::catHelperList.size(), 45u);
    EXPECT_TRUE(log.Contains("CatHelperDictionary: catTotal 50 exceeds the 45 names"));
}

TEST(SceneDictionary, BedroomAndGardenWithTheirShopItems) {
    eng::LogCapture quiet;
    SceneDictionary d;
    d.OnStart();
    d.OnStart();  // a second build replaces the first
    ASSERT_EQ(SceneDictionary::sceneList.size(), 2u);
    // The references are taken after the last build, since another one could leave them dangling.
    const SceneClass& bedroom = SceneDictionary::sceneList[0];
    const SceneClass& garden = SceneDictionary::sceneList[1];
    EXPECT_EQ(bedroom.name, "Quarto");
    EXPECT_EQ(garden.name, "Jardim");
    EXPECT_EQ(garden.sceneID, 1);
    for (const SceneClass* s : {&bedroom, &garden}) {
        EXPECT_EQ(s->sceneShop.itemId, s->sceneID);
        EXPECT_EQ(s->sceneShop.itemCategory, SceneDictionary::SCENECATEGORY);
        EXPECT_EQ(s->sceneShop.itemDescription, "Desc");
        EXPECT_EQ(s->sceneShop.itemPrice, 12);
        EXPECT_EQ(s->sceneShop.itemCurrency, "coin");
    }
    // Two builds still leave two items, so OnStart does not append to the earlier ones.
    EXPECT_EQ(d.sceneShopList.size(), 2u);
    EXPECT_EQ(SceneDictionary::Find(2), nullptr);
}

}  // namespace
