#pragma once
// The game's scenes, registered with the engine by name, and the one the game opens with.
#include <string>

// Registers every scene the game has; the program and the tests call it once before loading.
void RegisterScenes();

// The scene the game opens with: "SplashScreen", or the main scene "Game" where the start-up
// scenes are not registered.
std::string StartScene();
