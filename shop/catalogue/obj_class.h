#pragma once
// One decoration object: its id, its shop entry and its picture.
#include <cstdint>
#include <utility>

#include "core/shop_item_class.h"
#include "platform/assets.h"

class ObjClass {
  public:
    int32_t objId = 0;
    ShopItemClass objShop;
    eng::Sprite objSprite;

    ObjClass() = default;
    ObjClass(int32_t objId, ShopItemClass objShop, eng::Sprite objSprite)
        : objId(objId), objShop(std::move(objShop)), objSprite(std::move(objSprite)) {}
};
