#pragma once
// The reveal of a special card the player has just been granted (the Planet Cat).
#include "platform/handle.h"
#include "platform/object.h"

class SpecialCardControl : public eng::ComponentOf<SpecialCardControl> {
  public:
    static inline eng::Ref<SpecialCardControl> Instance;

    eng::Ref<eng::Object> specialMenu;      // set in the scene
    eng::Ref<eng::Object> gatoPlanetaMenu;  // its child "GatoPlaneta"

    void OnCreate() override;
    void OpenGatoPlaneta();
    void CloseSpecialMenu();
    void CloseAllSpecialCards();

    void VisitRefs(eng::RefVisitor& v) override {
        v(specialMenu);
        v(gatoPlanetaMenu);
    }
};
