#pragma once
// The main scene's navigation as its builder makes it: MenuButtonControl, the quest button, every
// screen's panel registered by menu index (the table in game_menu.cpp), and the main menu over
// them, opened by the top bar's menu button.
#include "app/menu_button_control.h"
#include "platform/object.h"

namespace game_scene {

// Builds them under the canvas, in drawing order; `topBar` gets its "MenuButton".
MenuButtonControl* BuildNavigation(eng::Object* canvas, eng::Object* topBar);

}  // namespace game_scene
