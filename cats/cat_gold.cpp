/*
 * Decides when the golden cat is due, has the scenery display place it, and pays when it is
 * pressed. CheckGoldCat measures the time since the player's catGoldTime; ShowAd restarts that
 * time, removes the figure and pays. goldCatActive keeps a second cat from being asked for while
 * one stands.
 */
#include "cats/cat_gold.h"

#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "core/saturating.h"
#include "core/unbiased_time.h"
#include "localization/localization_manager.h"
#include "ui/send_text_message.h"

eng::Ref<CatGold> CatGold::Instance;

void CatGold::OnCreate() {
    Instance = this;
}

void CatGold::OnStart() {
    player = gatolar::PlayerData::Instance;
}

bool CatGold::Due(eng::TimeSpan passed) {
    // Hours() is the hour part of the span, not its total: 29 hours gives 5 and is due, 27 hours
    // gives 3 and is not.
    return passed.Hours() >= 5;
}

void CatGold::CheckGoldCat() {
    // The scenery display may run the check before this component's own first activation.
    if (!player) player = gatolar::PlayerData::Instance;
    if (!player) return;
    currentTime = UnbiasedTime::Instance()->Now();
    timePassed = currentTime - player->catGoldTime;
    // The flag stays false when no cat could be placed, so a later check tries again.
    if (Due(timePassed) && !goldCatActive) goldCatActive = CreateGoldCat();
}

bool CatGold::CreateGoldCat() {
    return SceneDisplayControl::Instance &&
           SceneDisplayControl::Instance->DisplayOneCat(0, false, true);
}

void CatGold::ShowAd(eng::Object* catPrefab) {
    if (!player) player = gatolar::PlayerData::Instance;
    if (!player) return;
    player->catGoldTime = UnbiasedTime::Instance()->Now();
    goldCatActive = false;
    eng::Object::Destroy(catPrefab);
    PlayerReward();
}

void CatGold::PlayerReward() {
    player->playerCoins = SaturatingAdd(player->playerCoins, 50);
    SendTextMessage::CoinsMessage(
        Quillane::LocalizationManager::GetTranslationText("MSGMENU_COINDESC"), 50, 1);
}

void CatGold::HandleAdResult(bool result) {
    if (result && player) PlayerReward();
}

void CatGold::VisitRefs(eng::RefVisitor& v) {
    v(player);
}
