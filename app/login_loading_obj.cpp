/*
 * Holds the background load of "Game" back until the flag set by LetTheGameStart and the load's
 * progress both allow it.
 */
#include "app/login_loading_obj.h"

#include "app/login_control.h"

void LoginLoadingObj::OnStart() {
    sceneLoad = eng::Scenes::LoadInBackground("Game");
    if (sceneLoad) sceneLoad->allowSceneActivation = false;
}

void LoginLoadingObj::OnFrame() {
    // Tested every frame, so whichever condition comes last releases the scene.
    if (startscene && sceneLoad && sceneLoad->progress() >= 0.9f)
        sceneLoad->allowSceneActivation = true;
}

void LoginLoadingObj::StartLoad() {
    LoginControl::startLoad = true;
}

void LoginLoadingObj::LoadGame() {
    StartSequence("LoadGame", LetTheGameStart());
}

eng::Sequence LoginLoadingObj::LetTheGameStart() {
    co_await eng::Wait(1.0f);
    startscene = true;
}
