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
    QuestsClass(int32_t questId, std::string questTitle, std::string questDescription,
                int32_t questTime, int32_t questReward, int32_t questDiff)
        : questId(questId),
          questTitle(std::move(questTitle)),
          questDescription(std::move(questDescription)),
          questTime(questTime),
          questReward(questReward),
          questDiff(questDiff) {}
};
