#pragma once
// The first-time hint that the room scrolls: an arrow at each edge the room can still be dragged
// towards, pulsing gently, until the player first drags the room. That first drag is remembered
// in the preference "SceneryDragged", so the hint never comes back. The component sits on the
// scroll view "Scenery"; while the player drags, it also stops any glide that would fight the
// finger (a cat being brought into view).
#include "platform/object.h"
#include "platform/widgets.h"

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
        v(scroll_);
        v(leftPicture_);
        v(rightPicture_);
    }

  private:
    void Show(eng::Object* arrow, eng::Ref<eng::Image>& picture, bool shown, float pulse);
    bool dragged_ = false;
    // The scroll view and the arrows' pictures, kept once found: looking them up by type every
    // frame was nearly half of the hint's frame.
    eng::Ref<eng::ScrollView> scroll_;
    eng::Ref<eng::Image> leftPicture_;
    eng::Ref<eng::Image> rightPicture_;
};
