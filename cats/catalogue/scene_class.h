/*
 * Holds one scenery as a plain value: the full constructor takes its arguments by value and moves
 * them into the fields, and the default one allows an empty row to be filled later.
 */
#pragma once
// One scenery: its id, name, background picture and shop entry.
#include <cstdint>
#include <string>
#include <utility>

#include "core/shop_item_class.h"
#include "platform/assets.h"

class SceneClass {
  public:
    int32_t sceneID = 0;
    std::string name;
    eng::Sprite sceneSprite;
    ShopItemClass sceneShop;

    SceneClass() = default;
    SceneClass(int32_t sceneID_, std::string name_, eng::Sprite sceneSprite_,
               ShopItemClass sceneShop_)
        : sceneID(sceneID_),
          name(std::move(name_)),
          sceneSprite(std::move(sceneSprite_)),
          sceneShop(std::move(sceneShop_)) {}
};
