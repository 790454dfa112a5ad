#include "game_fixture.h"
#include "platform/input.h"

using namespace gametest;

namespace {

TEST_F(GameTest, DebugHit) {
    Save([](PlayerSaveData&) {});
    LoadGame();
    driver().Tap("!CloseTutorialMessage");
    driver().Frames(30);
    for (eng::Object* o : eng::Input::RaycastAll({540, 1224})) std::printf("hit %s\n", o->Path().c_str());
}

}  // namespace
