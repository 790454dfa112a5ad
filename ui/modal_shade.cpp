/*
 * Fades a separate shade from clear to kShade.a while its card is enabled and deactivates it with
 * the card; each enabling restarts the fade from zero.
 */
#include "ui/modal_shade.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace ui {

namespace {

void SetAlpha(eng::Object* shade, float t) {
    if (auto* picture = shade ? shade->GetComponent<eng::Graphic>() : nullptr)
        picture->color.a = kShade.a * eng::Evaluate(eng::Ease::OutQuad, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

void ModalShade::OnEnable() {
    shown_ = 0;
    if (eng::Object* s = shade.Get()) {
        SetAlpha(s, 0);
        s->SetActive(true);
    }
}

void ModalShade::OnFrame() {
    // The frame that crosses kSheetOpenSeconds still sets the alpha, clamped to full; later frames
    // return here.
    if (shown_ >= kSheetOpenSeconds) return;
    shown_ += eng::Time::deltaTime();
    SetAlpha(shade.Get(), shown_ / kSheetOpenSeconds);
}

void ModalShade::OnDisable() {
    if (eng::Object* s = shade.Get()) s->SetActive(false);
}

void BringToFront(eng::Object* o) {
    if (!o) return;
    if (auto* modal = o->GetComponent<ModalShade>())
        if (eng::Object* s = modal->shade.Get()) s->SetAsLastSibling();
    // Moved after the shade, so the card ends up above it.
    o->SetAsLastSibling();
}

}  // namespace ui
