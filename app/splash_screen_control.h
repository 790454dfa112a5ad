#pragma once
// The splash scene: shows the game's picture for `delayTime` seconds, then the loading screen.
#include "platform/object.h"
#include "platform/sequence.h"

class SplashScreenControl : public eng::ComponentOf<SplashScreenControl> {
  public:
    float delayTime = 3.0f;

    void OnStart() override;

  private:
    eng::Sequence LoadIntro();
};
