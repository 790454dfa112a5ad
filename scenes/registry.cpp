/*
 * Registers the scenes and picks the opening one by asking the engine's registry, so StartScene
 * depends on RegisterScenes having run.
 */
#include "scenes/registry.h"

#include "platform/scene.h"
#include "scenes/duel.h"
#include "scenes/game.h"
#include "scenes/startup.h"

void RegisterScenes() {
    RegisterStartupScenes();
    RegisterGameScene();
    RegisterDuelScene();
}

std::string StartScene() {
    return eng::Scenes::IsRegistered(kSplashScene) ? kSplashScene : kGameScene;
}
