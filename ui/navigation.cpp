#include "ui/navigation.h"

namespace ui {

// Refs read empty once their panel is destroyed with its scene, so a reloaded scene starts with
// no stale panel even before it registers its own.
std::array<eng::Ref<eng::Object>, kMenuCount>& Navigation::Panels() {
    static std::array<eng::Ref<eng::Object>, kMenuCount> panels;
    return panels;
}

eng::Object* Navigation::Panel(int index) {
    if (index < 0 || index >= kMenuCount) return nullptr;
    return Panels()[static_cast<size_t>(index)].Get();
}

void Navigation::SetPanel(int index, eng::Object* panel) {
    if (index < 0 || index >= kMenuCount) return;
    Panels()[static_cast<size_t>(index)] = panel;
}

eng::AnimationController* Navigation::Anim(int index) {
    eng::Object* panel = Panel(index);
    return panel ? panel->GetComponent<eng::AnimationController>() : nullptr;
}

void Navigation::Activate(int index, bool active) {
    if (eng::Object* panel = Panel(index)) panel->SetActive(active);
}

void Navigation::Animate(int index, bool open) {
    eng::AnimationController* anim = Anim(index);
    if (anim && anim->IsActiveAndEnabled()) anim->SetBool("menuActive", open);
}

}  // namespace ui
