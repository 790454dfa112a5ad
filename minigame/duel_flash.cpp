/*
 * Lights a tinted overlay at its peak and lowers its alpha frame by frame until the time runs out.
 */
#include "minigame/duel_flash.h"

#include <algorithm>

#include "platform/clock.h"

void DuelFlash::Flash(bool guardianHit) {
    color_ = guardianHit ? kHitColor : kHurtColor;
    left_ = kSeconds;
    Apply();
}

void DuelFlash::OnFrame() {
    if (left_ <= 0) return;
    // Stopping at exactly 0 makes the last Apply write a fully transparent color.
    left_ = std::max(0.0f, left_ - eng::Time::deltaTime());
    Apply();
}

void DuelFlash::Apply() {
    if (!overlay) return;
    eng::Color c = color_;
    // With 0.225 of the 0.45 seconds left, strength is 0.5 and alpha 0.275.
    c.a = kPeakAlpha * Strength();
    overlay->color = c;
    overlay->raycastTarget = false;
}
