#pragma once
// The decoration objects: sixteen things for a cat's room, each with a shop entry. The shop does
// not list them yet; the table is there for the day it does.
#include <map>
#include <vector>

#include "platform/assets.h"
#include "platform/object.h"
#include "shop/catalogue/obj_class.h"

class ObjectsDictionary : public eng::ComponentOf<ObjectsDictionary> {
  public:
    static constexpr int OBJCATEGORY = 6;
    static std::map<int, ObjClass> objList;

    // Working fields of the build.
    ObjClass obj;
    ShopItemClass objShop;
    int auxId = 0;
    eng::Sprite auxSprite;
    std::vector<ShopItemClass> objShopList;
    std::vector<eng::Sprite> objSpriteList;

    // Installs a new table and fills it.
    void OnStart() override;
};
