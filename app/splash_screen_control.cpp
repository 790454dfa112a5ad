/*
 * Waits in a sequence, so delayTime passes without holding up OnStart.
 */
#include "app/splash_screen_control.h"

#include "platform/scene.h"

void SplashScreenControl::OnStart() {
    StartSequence("LoadIntro", LoadIntro());
}

eng::Sequence SplashScreenControl::LoadIntro() {
    co_await eng::Wait(delayTime);
    eng::Scenes::Load("Intro");
}
