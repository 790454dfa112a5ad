#include "scenes/registry.h"

#include <string_view>

#include "platform/scene.h"
#include "scenes/demo.h"
#include "scenes/duel.h"
#include "scenes/game.h"

namespace {

constexpr std::string_view kStartScenes[] = {"SplashScreen", kGameScene, kDemoScene};

}  // namespace

void RegisterScenes() {
    eng::Scenes::Register(kDemoScene, BuildDemoScene);
    RegisterGameScene();
    RegisterDuelScene();
}

std::string StartScene() {
    for (std::string_view name : kStartScenes)
        if (eng::Scenes::IsRegistered(name)) return std::string(name);
    return std::string(kDemoScene);
}
