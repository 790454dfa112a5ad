#pragma once
// The pieces of the main scene "Game", each built by its own function (scenes/game.cpp puts them
// together).
#include "platform/object.h"

namespace game_scene {

// Standing positions per scenery; the golden cat needs one more than the catalogue has cats.
inline constexpr int kPositionsPerScenery = 12;
// The scenery is three screens wide; the view opens on the middle one.
inline constexpr float kSceneryWidth = 2160.0f;
inline constexpr float kCatSize = 180.0f;

// The cat figure: picture, CatVar, CatMenu with its pop-up, toggle, controllers and the four
// clothing children. `vehicle` is the template the departure flies in.
eng::Object* BuildCatTemplate(eng::Object* vehicle);
eng::Object* BuildGoldCatTemplate();

// The scroll view "Scenery" with "SceneryBG" (the display) and the two position groups.
eng::Object* BuildScenery(eng::Object* canvas, eng::Object* catTemplate, eng::Object* goldTemplate);

// The wallet and the quest button; returns the bar.
eng::Object* BuildTopBar(eng::Object* canvas);

// The new-cat message panel, holding "NewCatMessage" with "CMText" and "CMCat"; inactive.
eng::Object* BuildCatMessagePanel(eng::Object* canvas);

// The first-run tutorial: a few pages and the closing button; inactive.
eng::Object* BuildTutorialPanel(eng::Object* canvas);

}  // namespace game_scene
