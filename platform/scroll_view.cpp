// Scroll views: dragging the content, gliding on after release, staying inside the viewport.
#include <cmath>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/widgets.h"

namespace eng {
namespace {
constexpr float kStopSpeed = 1.0f;  // reference pixels per second under which gliding ends
}  // namespace

void ScrollView::MoveContent(Vec2 delta) {
    Object* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 parentScale = c->parent() ? c->parent()->Screen().scale : Vec2{1, 1};
    if (parentScale.x == 0 || parentScale.y == 0) return;
    Vec2 before = c->layout.anchoredPosition;
    c->layout.anchoredPosition += Vec2{delta.x / parentScale.x, delta.y / parentScale.y};

    // Keep the viewport covered: a content edge may not come inside the viewport's edge (when
    // the content is smaller than the viewport, it stays at its lower-left edge).
    Rect view = object().ScreenRect();
    Rect r = c->ScreenRect();
    Vec2 fix{0, 0};
    if (horizontal) {
        if (r.Width() <= view.Width())
            fix.x = view.min.x - r.min.x;
        else if (r.min.x > view.min.x)
            fix.x = view.min.x - r.min.x;
        else if (r.max.x < view.max.x)
            fix.x = view.max.x - r.max.x;
    }
    if (vertical) {
        if (r.Height() <= view.Height())
            fix.y = view.max.y - r.max.y;
        else if (r.min.y > view.min.y)
            fix.y = view.min.y - r.min.y;
        else if (r.max.y < view.max.y)
            fix.y = view.max.y - r.max.y;
    }
    if (fix.x != 0 || fix.y != 0) {
        c->layout.anchoredPosition += Vec2{fix.x / parentScale.x, fix.y / parentScale.y};
        if (fix.x != 0) velocity_.x = 0;
        if (fix.y != 0) velocity_.y = 0;
    }
    if (!(c->layout.anchoredPosition == before)) onValueChanged.Invoke(c->layout.anchoredPosition);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    MoveContent(e.delta);
    lastDragFrame_ = Time::frameCount();
    float dt = Time::deltaTime();
    if (dt > 0) {
        // Smoothed, so one uneven frame does not decide the glide.
        Vec2 now{horizontal ? e.delta.x / dt : 0, vertical ? e.delta.y / dt : 0};
        velocity_ = velocity_ * 0.2f + now * 0.8f;
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollView::OnFrame() {
    if (dragging_) {
        // A finger held still before letting go should not fling the content.
        if (lastDragFrame_ != Time::frameCount()) velocity_ = velocity_ * 0.2f;
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    float dt = Time::deltaTime();
    MoveContent(velocity_ * dt);
    float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    if (std::fabs(velocity_.x) < kStopSpeed) velocity_.x = 0;
    if (std::fabs(velocity_.y) < kStopSpeed) velocity_.y = 0;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

}  // namespace eng
