#pragma once
// The duel scene "12Casas": the zodiac map, the arena, the instructions, the win screen, the exit
// button, the message panel and the duel's music, all driven by MG12CasasCore.
#include "platform/scene.h"

inline constexpr const char* kDuelScene = "12Casas";

void BuildDuelScene(eng::Scene& scene);
// Registers "12Casas" with the engine.
void RegisterDuelScene();
