// The program in a browser page: the game starts at its start scene and the page runs its
// frames; main() returns before the first one.
#include "platform/backends/web/web_backend.h"
#include "platform/scene.h"
#include "scenes/registry.h"

int main() {
    eng::WebGameOptions options;
    options.start = [] {
        RegisterScenes();
        eng::Scenes::Load(StartScene());
    };
    eng::RunWebGame(std::move(options));
    return 0;
}
