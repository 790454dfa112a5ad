#pragma once
// The main scene "Game": the player state, the catalogues, the scenery with the cats at home,
// the wallet, the quest panel and the message panels.
#include "platform/scene.h"

inline constexpr const char* kGameScene = "Game";

void BuildGameScene(eng::Scene& scene);
// Registers "Game" with the engine.
void RegisterGameScene();
