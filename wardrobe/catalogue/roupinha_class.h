#pragma once
// One clothing item of the catalogue: its slot, its shop entry and its two worn pictures.
#include <cstdint>
#include <utility>

#include "core/shop_item_class.h"
#include "platform/assets.h"

class RoupinhaClass {
  public:
    int32_t roupaId = 0;
    int32_t roupaCategory = 0;
    ShopItemClass roupaShop;
    eng::Sprite idleSprite;
    eng::Sprite sleepSprite;

    RoupinhaClass() = default;
    RoupinhaClass(int32_t roupaId_, int32_t roupaCategory_, ShopItemClass roupaShop_,
                  eng::Sprite idleSprite_, eng::Sprite sleepSprite_)
        : roupaId(roupaId_),
          roupaCategory(roupaCategory_),
          roupaShop(std::move(roupaShop_)),
          idleSprite(std::move(idleSprite_)),
          sleepSprite(std::move(sleepSprite_)) {}
};
