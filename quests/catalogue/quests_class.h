#pragma once
// One row of the quest catalogue: a household errand a cat can be sent on.
#include <cstdint>
#include <string>
#include <utility>

class QuestsClass {
  public:
    int32_t questId = 0;
    std::string questTitle;
    std::string questDescription;
    int32_t questTime = 0;    // seconds
    int32_t questReward = 0;  // amount
    int32_t questDiff = 0;    // 0 (easiest) to 4

    QuestsClass() = default;
    QuestsClass(int32_t questId_, std::string questTitle_, std::string questDescription_,
                int32_t questTime_, int32_t questReward_, int32_t questDiff_)
        : questId(questId_),
          questTitle(std::move(questTitle_)),
          questDescription(std::move(questDescription_)),
          questTime(questTime_),
          questReward(questReward_),
          questDiff(questDiff_) {}
};
