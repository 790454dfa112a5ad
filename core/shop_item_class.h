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
    ShopItemClass(int32_t itemId_, int32_t itemCategory_, std::string itemName_,
                  std::string itemDescription_, int32_t itemPrice_, std::string itemCurrency_,
                  eng::Sprite itemSprite_)
        : itemId(itemId_),
          itemCategory(itemCategory_),
          itemName(std::move(itemName_)),
          itemDescription(std::move(itemDescription_)),
          itemPrice(itemPrice_),
          itemCurrency(std::move(itemCurrency_)),
          itemSprite(std::move(itemSprite_)) {}
};
