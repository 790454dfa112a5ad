#pragma once
// One row of the cat catalogue: a cat that can join the household.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/assets.h"

class CatHelperclass {
  public:
    int32_t catId = 0;
    std::string catName;
    eng::Sprite catSprite;
    eng::Sprite catSleepSprite;
    eng::Sprite catHead;

    CatHelperclass() = default;
    CatHelperclass(int32_t catId_, std::string catName_, eng::Sprite catSprite_,
                   eng::Sprite catSleepSprite_, eng::Sprite catHead_)
        : catId(catId_),
          catName(std::move(catName_)),
          catSprite(std::move(catSprite_)),
          catSleepSprite(std::move(catSleepSprite_)),
          catHead(std::move(catHead_)) {}
};
