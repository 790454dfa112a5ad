#include "scenes/registry.h"

#include <string_view>

#include "platform/scene.h"
#include "scenes/demo.h"
#include "scenes/duel.h"
#include "scenes/game.h"
#include "scenes/startup.h"

namespace {

constexpr std::string_view kStartScenes[] = {kSplashScene, kGameScene, kDemoScene};

}  // namespace

void RegisterScenes() {
    eng::Scenes::Register(kDemoScene, BuildDemoScene);
    RegisterStartupScenes();
    RegisterGameScene();
    RegisterDuelScene();
}

std::string StartScene() {
    for (std::string_view name : kStartScenes)
        if (eng::Scenes::IsRegistered(name)) return std::string(name);
    return std::string(kDemoScene);
}
