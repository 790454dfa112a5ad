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
    SceneClass(int32_t sceneID, std::string name, eng::Sprite sceneSprite, ShopItemClass sceneShop)
        : sceneID(sceneID),
          name(std::move(name)),
          sceneSprite(std::move(sceneSprite)),
          sceneShop(std::move(sceneShop)) {}
};
