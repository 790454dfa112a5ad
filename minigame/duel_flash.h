#pragma once
// A flash over the arena when a blow lands: gold when the knight hits the guardian, red when the
// knight loses a heart. It fades by itself; the rest of the screen goes on beneath it.
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/widgets.h"

class DuelFlash : public eng::ComponentOf<DuelFlash> {
  public:
    static constexpr eng::Color kHitColor = eng::Color::FromBytes(0xE9, 0xC4, 0x6A);
    static constexpr eng::Color kHurtColor = eng::Color::FromBytes(0xD1, 0x49, 0x5B);
    static constexpr float kPeakAlpha = 0.55f;
    static constexpr float kSeconds = 0.45f;

    // The picture that lights up; it never takes a press.
    eng::Ref<eng::Image> overlay;

    void Flash(bool guardianHit);
    // What is left of the flash, 0 when it has faded.
    float Strength() const { return left_ / kSeconds; }

    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override { v(overlay); }

  private:
    void Apply();
    float left_ = 0.0f;
    eng::Color color_ = kHitColor;
};
