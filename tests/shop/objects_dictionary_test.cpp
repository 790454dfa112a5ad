/*
 * Fills the static table of shop objects through OnStart and walks it in key order, checking that
 * ids, category, price, currency and pictures agree between each object and its shop entry.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/log.h"
#include "shop/catalogue/objects_dictionary.h"

TEST(ObjectsDictionary, SixteenObjectsAtTwelveCoinsWithTheirPictures) {
    eng::LogCapture quiet;
    ObjectsDictionary d;
    d.OnStart();
    ASSERT_EQ(ObjectsDictionary::objList.size(), 16u);
    int expected = 0;
    for (const auto& [key, obj] : ObjectsDictionary::objList) {
        // A std::map iterates in ascending key order, so counting along proves that the keys run
        // from 0 to 15 without a gap.
        EXPECT_EQ(key, expected++);
        EXPECT_EQ(obj.objId, key);
        EXPECT_EQ(obj.objShop.itemId, key);
        EXPECT_EQ(obj.objShop.itemCategory, ObjectsDictionary::OBJCATEGORY);
        EXPECT_EQ(obj.objShop.itemDescription, "Desc");
        EXPECT_EQ(obj.objShop.itemPrice, 12);
        EXPECT_EQ(obj.objShop.itemCurrency, "coin");
        EXPECT_FALSE(obj.objSprite.empty()) << obj.objShop.itemName;
        EXPECT_EQ(obj.objSprite, obj.objShop.itemSprite);
    }
    EXPECT_EQ(ObjectsDictionary::objList[0].objShop.itemName, "Bola de lã");
    EXPECT_EQ(ObjectsDictionary::objList[13].objShop.itemName, "Caixa de Papelão");
    EXPECT_EQ(ObjectsDictionary::objList[15].objShop.itemName, "Almofada");
    EXPECT_EQ(d.auxId, 16);
    EXPECT_EQ(d.objShopList.size(), 16u);
}
