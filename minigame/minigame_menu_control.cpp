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
    // Without a fresh save the duel would write back an older file and undo what was not saved;
    // when the save fails the player stays here (the save itself tells why).
    if (gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get())
        if (!SaveData::SavePlayer(*player)) return;
    eng::Scenes::Load("12Casas");
}
