#include "core/player_data_component.h"

#include "core/save_data.h"
#include "core/save_json.h"
#include "localization/localization_manager.h"
#include "platform/driver_hooks.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "ui/send_text_message.h"

namespace gatolar {

eng::Ref<PlayerData> PlayerData::Instance;
bool PlayerData::catMessage = false;
bool PlayerData::questCatalogueRequest = false;

void PlayerData::OnCreate() {
    Instance = this;
    // The driver's `player` reads the live state, in the save tool's shape, while this lives.
    eng::SetPlayerStateHandler(
        []() -> eng::Json { return Instance ? PlayerToJson(*Instance) : eng::Json(nullptr); });

    static_cast<::PlayerState&>(*this) = ::PlayerState{};
    playerScenes.clear();

    // An unreadable save is kept aside by the loader and a new game begins.
    saveData = SaveData::LoadPlayerOrRecover();
    LoadPlayerData(*saveData);
    if (playerScenes.empty()) playerScenes.push_back(0);

    if (!playerAllCats.empty()) {
        VersionNotice();
    } else if (tutorialMenu) {
        tutorialMenu->SetActive(true);
    }
    questCatalogueRequest = true;
}

void PlayerData::OnFrame() {
    if (coinsText) coinsText->text = std::to_string(playerCoins);
    if (rubyText) rubyText->text = std::to_string(playerRuby);

    if (catMessage && eng::Input::PressBegan()) CloseCatMessage();

    // What went wrong with the save file, told once; a message already open is not replaced.
    if (!SendTextMessage::messageActive)
        if (const char* notice = SaveData::TakeNotice())
            SendTextMessage::SystemMessage(
                Quillane::LocalizationManager::GetTranslationText(notice), 0);
    // The new-cat rule runs next, in NewCatRule on this object (cats/recruiting.h): recruiting
    // needs the cat catalogue and the scenery, which sit above the player state.
}

void PlayerData::CloseCatMessage() {
    catMessage = false;
    if (messageMenu) {
        if (eng::Object* message = messageMenu->FindChild("NewCatMessage"))
            message->SetActive(false);
        messageMenu->SetActive(false);
    }
    VersionNotice();
}

void PlayerData::VersionNotice() {
    newVersion = eng::RemoteConfig::Current().GetString("Version", currentVersion);
    if (newVersion != currentVersion)
        SendTextMessage::SystemMessage(
            Quillane::LocalizationManager::GetTranslationText("SCR_VERSION"), 1);
}

void PlayerData::OnDestroy() {
    if (Instance == this) eng::SetPlayerStateHandler(nullptr);
}

void PlayerData::OnPause(bool paused) {
    if (paused) SaveData::SavePlayer(*this);
}

void PlayerData::OnQuit() {
    SaveData::SavePlayer(*this);
}

void PlayerData::VisitRefs(eng::RefVisitor& v) {
    v(coinsText);
    v(rubyText);
    v(tutorialMenu);
    v(cardObjList);
    v(messageMenu);
    v(sceneDisplay);
}

}  // namespace gatolar
