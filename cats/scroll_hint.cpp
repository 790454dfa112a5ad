/*
 * Compares the screen rectangles of the scroll view and its content each frame, and shows a
 * pulsing arrow at each edge beyond which the room goes on. A drag sets dragged_, which hides both
 * arrows in that same frame and is stored for the next start to read.
 */
#include "cats/scroll_hint.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/tween.h"
#include "platform/widgets.h"

namespace {
constexpr double kPulsePeriod = 1.2;  // seconds
constexpr float kNudge = 10.0f;       // how far the arrows lean towards their edge

}  // namespace

void SceneryScrollHint::OnStart() {
    dragged_ = eng::Preferences::GetInt(kDraggedKey, 0) == 1;
    // Sets the arrows at once, so they do not wait for the first frame in whatever state they were
    // loaded.
    OnFrame();
}

void SceneryScrollHint::OnFrame() {
    eng::ScrollView* scroll = object().GetComponent(scroll_);
    eng::Object* content = scroll ? scroll->content.Get() : nullptr;
    if (scroll && content && scroll->IsDragging()) {
        eng::Tween::KillAll(*content);
        if (!dragged_) {
            dragged_ = true;
            eng::Preferences::SetInt(kDraggedKey, 1);
        }
    }
    bool left = false, right = false;
    if (!dragged_ && content) {
        const eng::Rect shown = object().ScreenRect();
        const eng::Rect room = content->ScreenRect();
        // The slack of 1 keeps rounding at a room edge from raising an arrow: 0.5 beyond the view
        // shows none, 2 does.
        left = room.min.x < shown.min.x - 1;
        right = room.max.x > shown.max.x + 1;
    }
    float pulse = 0.0f;  // a hidden arrow has no use for it
    if (left || right)
        pulse = static_cast<float>(
            0.5 + 0.5 * std::sin(eng::Time::time() * 2 * 3.14159265358979 / kPulsePeriod));
    Show(leftArrow.Get(), leftPicture_, left, pulse);
    Show(rightArrow.Get(), rightPicture_, right, pulse);
}

void SceneryScrollHint::Show(eng::Object* arrow, eng::Ref<eng::Image>& picture, bool shown,
                             float pulse) {
    if (!arrow) return;
    if (arrow->activeSelf() != shown) arrow->SetActive(shown);
    if (!shown) return;
    // The arrow's picture is its one child, which leans out and back inside the arrow's box.
    eng::Object* mark = arrow->ChildCount() > 0 ? arrow->Child(0) : nullptr;
    if (!mark) return;
    // With pulse between 0 and 1, alpha runs from 0.6 to 1.
    if (auto* image = mark->GetComponent(picture)) image->color.a = 0.6f + 0.4f * pulse;
    mark->layout.anchoredPosition.x = (arrow == leftArrow.Get() ? -kNudge : kNudge) * pulse;
}
