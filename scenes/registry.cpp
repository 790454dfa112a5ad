#include "scenes/registry.h"

#include <string_view>

#include "platform/scene.h"
#include "scenes/demo.h"

namespace {

constexpr std::string_view kStartScenes[] = {"SplashScreen", kDemoScene};

}  // namespace

void RegisterScenes() {
    eng::Scenes::Register(kDemoScene, BuildDemoScene);
}

std::string StartScene() {
    for (std::string_view name : kStartScenes)
        if (eng::Scenes::IsRegistered(name)) return std::string(name);
    return std::string(kDemoScene);
}
