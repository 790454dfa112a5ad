#pragma once
// The pop-up menu of a cat standing in the scenery, and sending the cat on a quest from it: the
// rule that accepts or refuses the cat, the quest record it leaves in the player state, and the
// departure in a vehicle (plane, rocket or ball) that carries the cat out of the scenery.
#include <optional>

#include "platform/geometry.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace gatolar {
class PlayerData;
}

class CatMenu : public eng::ComponentOf<CatMenu> {
  public:
    // A request to hide every cat pop-up; the scenery's press handler sets it.
    static bool clearCatMenus;

    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<eng::Object> gCatMenu;  // the child "CatMenu"
    eng::Ref<eng::Toggle> menuToggle;
    float tweenTime = 2.0f;  // seconds of each leg of the departure
    eng::Ref<eng::Object> vehicleObj;
    eng::Ref<eng::Object> sceneryBG;
    eng::Ref<eng::ScrollView> scenery;
    eng::Vec2 initPos;
    bool gMenuOpende = false;

    void OpenCatMenu(bool change);
    void CatGoQuest();
    void GoCatHorizontal(eng::Object* cat, eng::Object* vehicle);
    void GoCatVertical(eng::Object* cat, eng::Object* vehicle);
    void DestroyCatVehicle(eng::Object* cat, eng::Object* vehicle);
    static void ClearCatMenus();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(player);
        v(gCatMenu);
        v(menuToggle);
        v(vehicleObj);
        v(sceneryBG);
        v(scenery);
    }

  private:
    static void KeepOnScreen(eng::Object& menu);
    // The lookups of the first activation; a tap can reach the cat in the frame it was drawn,
    // before its first activation, so the handlers run them too.
    void Setup();
    bool setUp_ = false;
    bool departing_ = false;
    // Where the pop-up stands beside its cat, before it is pushed inside the screen.
    std::optional<eng::Vec2> menuAt_;
};
