#pragma once
// The first-time hint that the room scrolls: an arrow at each edge the room can still be dragged
// towards, pulsing gently, until the player first drags the room. That first drag is remembered
// in the preference "SceneryDragged", so the hint never comes back. The component sits on the
// scroll view "Scenery"; while the player drags, it also stops any glide that would fight the
// finger (a cat being brought into view).
#include "platform/object.h"

class SceneryScrollHint : public eng::ComponentOf<SceneryScrollHint> {
  public:
    static constexpr const char* kDraggedKey = "SceneryDragged";

    eng::Ref<eng::Object> leftArrow;
    eng::Ref<eng::Object> rightArrow;

    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(leftArrow);
        v(rightArrow);
    }

  private:
    void Show(eng::Object* arrow, bool shown, float pulse);
    bool dragged_ = false;
};
