#pragma once
// The game's scenes, registered with the engine by name, and the one the game opens with.
#include <string>

// Registers every scene the game has; the program and the tests call it once before loading.
void RegisterScenes();

// The first registered of the start scenes, in order of preference: "SplashScreen" once the game
// has it, until then the main scene "Game", and the engine's demo without either.
std::string StartScene();
