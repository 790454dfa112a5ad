/*
 * Checks the static clothes tables that OnCreate builds, one per slot. The tests look at the rows
 * and their shop entries, at the picture paths against a scratch asset folder, and at Find with
 * ids and categories the catalogue lacks. The tables and the asset root are shared by the whole
 * process, so each test builds the tables again, and the one that moves the root puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/log.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

namespace {

// Ties a table to the category its rows must carry and to its expected size. The pointer refers to
// a static table and owns nothing.
struct Slot {
    const std::map<int, RoupinhaClass>* table;
    int category;
    size_t size;
};

TEST(RoupasDictionary, TablesKeysIdsAndShopEntries) {
    eng::LogCapture quiet;
    RoupasDictionary d;
    d.OnCreate();
    const Slot slots[] = {{&RoupasDictionary::hatList, RoupasDictionary::HATCATEGORY, 10},
                          {&RoupasDictionary::faceList, RoupasDictionary::FACECATEGORY, 2},
                          {&RoupasDictionary::bodyList, RoupasDictionary::BODYCATEGORY, 8},
                          {&RoupasDictionary::tailList, RoupasDictionary::TAILCATEGORY, 5}};
    for (const Slot& s : slots) {
        // A wrong size ends the test here, before the lookups with operator[] further down, which
        // on a std::map would add an empty row for a missing key.
        ASSERT_EQ(s.table->size(), s.size) << "category " << s.category;
        int expected = 0;
        for (const auto& [key, item] : *s.table) {
            // The map iterates in ascending order, so the running count proves that ids start at 0
            // and have no gaps.
            EXPECT_EQ(key, expected++);
            EXPECT_EQ(item.roupaId, key);
            EXPECT_EQ(item.roupaShop.itemId, key);
            EXPECT_EQ(item.roupaCategory, s.category);
            EXPECT_EQ(item.roupaShop.itemCategory, s.category);
            EXPECT_EQ(item.roupaShop.itemDescription, "");
        }
    }
    // A few rows of the price list, one per slot and currency.
    EXPECT_EQ(RoupasDictionary::hatList[7].roupaShop.itemPrice, 55);
    EXPECT_EQ(RoupasDictionary::hatList[7].roupaShop.itemCurrency, "ruby");
    EXPECT_EQ(RoupasDictionary::faceList[1].roupaShop.itemPrice, 200);
    EXPECT_EQ(RoupasDictionary::bodyList[5].roupaShop.itemPrice, 220);
    EXPECT_EQ(RoupasDictionary::tailList[4].roupaShop.itemCurrency, "ruby");
    // Rebuilding replaces the tables rather than adding to them.
    d.OnCreate();
    EXPECT_EQ(RoupasDictionary::hatList.size(), 10u);
    EXPECT_EQ(d.roupaIdleList.size(), 10u);  // the hats' own lists stay on the component
}

TEST(RoupasDictionary, PicturesFollowEachSlotsPathScheme) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "gatolar-roupas-test";
    // Files left by an earlier run would make missing pictures seem present; removing a folder
    // that does not exist is no error.
    fs::remove_all(root);
    // Files for just two garments, hat 7 and tail 4. The tail's names differ by use: the idle
    // picture ends in _4, the icon in _1 and the sleeping one has no number.
    const char* files[] = {"Roupas/Chapeus/pirataHI", "Roupas/Chapeus/pirataHSL",
                           "Roupas/Icones/pirataHI",  "Roupas/Rabo/sinoRI_4",
                           "Roupas/Rabo/sinoRSL",     "Roupas/Icones/sinoRI_1"};
    for (const char* f : files) {
        fs::path p = root / (std::string(f) + ".svg");
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
    }
    // The root has to change before OnCreate, so that the sprites are looked for among the files
    // written above.
    eng::Assets::SetRoot(root.string());
    {
        eng::LogCapture quiet;
        RoupasDictionary d;
        d.OnCreate();
    }
    // The component is gone by now, but the rows live in static tables, so the references remain
    // valid.
    const RoupinhaClass& pirate = RoupasDictionary::hatList[7];
    EXPECT_EQ(pirate.idleSprite.path(), "Roupas/Chapeus/pirataHI");
    EXPECT_EQ(pirate.sleepSprite.path(), "Roupas/Chapeus/pirataHSL");
    EXPECT_EQ(pirate.roupaShop.itemSprite.path(), "Roupas/Icones/pirataHI");
    const RoupinhaClass& bell = RoupasDictionary::tailList[4];
    EXPECT_EQ(bell.idleSprite.path(), "Roupas/Rabo/sinoRI_4");
    EXPECT_EQ(bell.sleepSprite.path(), "Roupas/Rabo/sinoRSL");
    EXPECT_EQ(bell.roupaShop.itemSprite.path(), "Roupas/Icones/sinoRI_1");
    EXPECT_TRUE(RoupasDictionary::hatList[6].idleSprite.empty());  // its file is not there
    // Later tests in the same process use the same root, so it goes back to the real assets before
    // the scratch folder disappears.
    eng::Assets::SetRoot(GATOLAR_ASSETS_DIR);
    fs::remove_all(root);
}

TEST(RoupasDictionary, FindRefusesWhatTheCatalogueLacks) {
    eng::LogCapture quiet;
    RoupasDictionary d;
    d.OnCreate();
    EXPECT_NE(RoupasDictionary::Find(RoupasDictionary::FACECATEGORY, 1), nullptr);
    // The two faces have ids 0 and 1, so 2 is the first id past the end. An unknown id, a negative
    // one and an unknown category all give null.
    EXPECT_EQ(RoupasDictionary::Find(RoupasDictionary::FACECATEGORY, 2), nullptr);
    EXPECT_EQ(RoupasDictionary::Find(RoupasDictionary::HATCATEGORY, -1), nullptr);
    EXPECT_EQ(RoupasDictionary::Find(7, 0), nullptr);
}

}  // namespace
