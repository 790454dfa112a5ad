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
    CatHelperclass(int32_t catId, std::string catName, eng::Sprite catSprite,
                   eng::Sprite catSleepSprite, eng::Sprite catHead)
        : catId(catId),
          catName(std::move(catName)),
          catSprite(std::move(catSprite)),
          catSleepSprite(std::move(catSleepSprite)),
          catHead(std::move(catHead)) {}
};
