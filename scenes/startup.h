#pragma once
// The two scenes before the main one: the splash picture, then the loading screen that chooses
// the first run's language and holds "Game" until its bar has filled.
inline constexpr const char* kSplashScene = "SplashScreen";
inline constexpr const char* kIntroScene = "Intro";

void RegisterStartupScenes();
