#pragma once
// The zodiac map shows the climb so far: the houses whose guardian has fallen are dimmed, the
// one being fought and those above it stay bright.
#include <vector>

#include "minigame/mg12casas_core.h"
#include "platform/object.h"
#include "platform/widgets.h"

class ZodiacMapProgress : public eng::ComponentOf<ZodiacMapProgress> {
  public:
    // A dark tint rather than a fade: the path beneath must not show through a beaten house.
    static constexpr eng::Color kBeatenTint{0.45f, 0.45f, 0.5f, 1.0f};

    eng::Ref<MG12CasasCore> core;
    // The emblems of houses 1 to 12, in order.
    std::vector<eng::Ref<eng::Image>> houses;

    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(core);
        for (auto& h : houses) v(h);
    }
};
