#pragma once
// The loading screen's hold on the main scene: "Game" loads in the background from the screen's
// first activation and may become active only once LoadGame() has run and a second has passed.
// StartLoad() and LoadGame() are raised by the loading bar's animation.
#include <memory>

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/sequence.h"

class LoginLoadingObj : public eng::ComponentOf<LoginLoadingObj> {
  public:
    std::shared_ptr<eng::SceneLoad> sceneLoad;
    bool startscene = false;

    void StartLoad();
    void LoadGame();

    void OnStart() override;
    void OnFrame() override;

  private:
    eng::Sequence LetTheGameStart();
};
