#pragma once
// The scenery on show and the cats at home in it, on the screen object "SceneryBG" (which also
// carries the scenery picture). Draws everything anew on request, draws one cat that comes home,
// and places the golden cat.
#include <vector>

#include "core/cat_var.h"
#include "core/player_cat.h"
#include "platform/animation.h"
#include "platform/geometry.h"
#include "platform/object.h"

namespace gatolar {
class PlayerData;
}

class SceneDisplayControl : public eng::ComponentOf<SceneDisplayControl> {
  public:
    static eng::Ref<SceneDisplayControl> Instance;
    // Redraw request: all cats are drawn again in the next frame, once however often it is set.
    static bool showCats;
    // The cat that has just joined: the next redraw brings it into view (-1: none).
    static int catToShow;

    eng::Ref<eng::Object> catPrefab;
    eng::Ref<eng::Object> catGoldPrefab;
    std::vector<eng::Ref<eng::Object>> scenePositions;
    eng::Ref<eng::Object> activeScene;
    std::vector<eng::Ref<eng::Object>> scenePosList;
    // Anchored positions of the standing places of the group on show; a cat's catPosId indexes it.
    std::vector<eng::Vec2> scenePos;
    std::vector<eng::Ref<eng::Object>> catHelpers;
    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<eng::AnimationController> catAnimator;
    eng::Ref<CatVar> currentCat;

    const std::vector<eng::Vec2>& ScenePos() const { return scenePos; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override;

    void ShowCats();
    // catGold false: draws the cat `catId` that has just come home; true: places the golden cat
    // (false when no position is free for it). `changePos` has no effect.
    bool DisplayOneCat(int catId, bool changePos, bool catGold);

  private:
    void ShowScenery();
    // The position group of the scenery on show, activated, with scenePos rebuilt from it.
    void TakeActiveGroup();
    void DrawCat(const PlayerCatPtr& atHome, int p);
};
