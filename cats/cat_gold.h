#pragma once
// The golden cat: it appears at a free place when the main scene starts, once enough hours have
// passed since it was last taken, and pays 50 coins when pressed.
#include "platform/datetime.h"
#include "platform/object.h"

namespace gatolar {
class PlayerData;
}

class CatGold : public eng::ComponentOf<CatGold> {
  public:
    static eng::Ref<CatGold> Instance;

    eng::Ref<gatolar::PlayerData> player;
    eng::DateTime currentTime;
    eng::TimeSpan timePassed;
    bool goldCatActive = false;

    void OnCreate() override;
    void OnStart() override;
    void VisitRefs(eng::RefVisitor& v) override;

    // The appearance check the scenery display runs once it has drawn the cats.
    void CheckGoldCat();
    // False when no standing position is free for it.
    bool CreateGoldCat();
    void ShowAd(eng::Object* catPrefab);
    void PlayerReward();
    void HandleAdResult(bool result);

    // Whether the golden cat is due after `passed` since it was last taken: the hours of the span
    // (reduced modulo 24) are at least 5.
    static bool Due(eng::TimeSpan passed);
};
