#pragma once
// The pieces of the duel scene "12Casas", each built by its own function (scenes/duel.cpp puts
// them together and wires them to MG12CasasCore).
#include "minigame/mg12casas_core.h"
#include "platform/object.h"

namespace duel_scene {

// The fighting view `arena`: emblem, knight, guardian figures and indicators, the three attack
// buttons, the hearts, the guardian's health bar, the coins and the hit flash.
eng::Object* BuildArena(eng::Object* canvas, MG12CasasCore* core);

// The zodiac map `mapaZodiaco`: the twelve houses on a climbing path and the player's marker,
// whose controller moves it to the house of "enemyID" and celebrates on "playerWin".
eng::Object* BuildZodiacMap(eng::Object* canvas, MG12CasasCore* core);

}  // namespace duel_scene
