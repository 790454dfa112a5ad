#pragma once
// The first-run tutorial panel. Closing it gives the player the first cat.
#include "platform/object.h"

class TutorialControl : public eng::ComponentOf<TutorialControl> {
  public:
    static eng::Ref<TutorialControl> Instance;

    void OnCreate() override;
    // The handler of the panel's closing button.
    void CloseTutorialMessage();
};
