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
    ObjClass(int32_t objId_, ShopItemClass objShop_, eng::Sprite objSprite_)
        : objId(objId_), objShop(std::move(objShop_)), objSprite(std::move(objSprite_)) {}
};
