#include "minigame/minigame_menu_control.h"

#include "core/player_data_component.h"
#include "core/save_data.h"
#include "platform/scene.h"

void MinigameMenuControl::OpenMinigameFocus() {
    if (minigameFocus) minigameFocus->SetActive(true);
}

void MinigameMenuControl::CloseMinigamefocus() {
    if (minigameFocus) minigameFocus->SetActive(false);
}

void MinigameMenuControl::StartMinigame12casas() {
    if (gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get())
        SaveData::SavePlayer(*player);
    eng::Scenes::Load("12Casas");
}
