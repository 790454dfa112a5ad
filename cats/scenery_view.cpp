#include "cats/scenery_view.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/tween.h"
#include "platform/widgets.h"

namespace {

constexpr float kGlideSeconds = 0.4f;
// A figure this close to the view's edge is not comfortably in view: a finger's width.
constexpr float kEdgeMargin = 96.0f;

}  // namespace

void BringIntoView(eng::Object& figure, bool instant) {
    // figure -> position group -> scenery picture (the scroll view's content) -> scroll view
    eng::Object* group = figure.parent();
    eng::Object* content = group ? group->parent() : nullptr;
    eng::Object* view = content ? content->parent() : nullptr;
    auto* scroll = view ? view->GetComponent<eng::ScrollView>() : nullptr;
    if (!scroll || scroll->content.Get() != content || scroll->IsDragging()) return;

    const eng::Rect shown = view->ScreenRect();
    const eng::Rect room = content->ScreenRect();
    const float x = figure.ScreenRect().Center().x;
    if (x >= shown.min.x + kEdgeMargin && x <= shown.max.x - kEdgeMargin) return;

    // The figure to the middle, as far as the room's edges allow.
    float shift = shown.Center().x - x;
    shift = std::clamp(shift, shown.max.x - room.max.x, shown.min.x - room.min.x);
    const float scale = view->Screen().scale.x;
    if (scale == 0) return;
    const float target = content->layout.anchoredPosition.x + shift / scale;
    scroll->StopMovement();
    eng::Tween::KillAll(*content);
    if (instant)
        content->layout.anchoredPosition.x = target;
    else
        eng::Tween::MoveAnchoredX(*content, target, kGlideSeconds);
}
