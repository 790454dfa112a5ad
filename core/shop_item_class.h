#pragma once
// One thing for sale: the record the clothing, scenery and object catalogues hand to the shop.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/assets.h"

class ShopItemClass {
  public:
    int32_t itemId = 0;
    // 0 card pack, 1 hat, 2 body, 3 face, 4 tail, 5 scenery, 6 decoration object, 10 key.
    int32_t itemCategory = 0;
    std::string itemName;
    std::string itemDescription;
    int32_t itemPrice = 0;
    std::string itemCurrency;  // "coin" or "ruby"
    eng::Sprite itemSprite;

    ShopItemClass() = default;
    ShopItemClass(int32_t itemId, int32_t itemCategory, std::string itemName,
                  std::string itemDescription, int32_t itemPrice, std::string itemCurrency,
                  eng::Sprite itemSprite)
        : itemId(itemId),
          itemCategory(itemCategory),
          itemName(std::move(itemName)),
          itemDescription(std::move(itemDescription)),
          itemPrice(itemPrice),
          itemCurrency(std::move(itemCurrency)),
          itemSprite(std::move(itemSprite)) {}
};
