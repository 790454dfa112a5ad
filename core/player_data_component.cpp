#include "core/player_data_component.h"

#include "app/send_text_message.h"
#include "cats/cat_helper_dictionary.h"
#include "cats/scene_display_control.h"
#include "core/save_data.h"
#include "core/save_json.h"
#include "localization/localization_manager.h"
#include "platform/driver/hooks.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "quests/quests_dictionary.h"

namespace gatolar {

eng::Ref<PlayerData> PlayerData::Instance;
bool PlayerData::catMessage = false;

void PlayerData::OnCreate() {
    Instance = this;
    // The driver's `player` reads the live state, in the save tool's shape, while this lives.
    eng::SetPlayerStateHandler(
        []() -> eng::Json { return Instance ? PlayerToJson(*Instance) : eng::Json(nullptr); });
    if (auto* d = eng::Object::FindComponent<SceneDisplayControl>("SceneryBG")) sceneDisplay = d;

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
    QuestsDictionary::updateQuestDictionary = true;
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

    if (NewCatDue(static_cast<int>(playerAllCats.size()), totalQuests)) AddCatHelper();
}

void PlayerData::OpenCatMessage(int catId, const std::string& catName) {
    catMessage = true;
    if (messageMenu) {
        messageMenu->SetActive(true);
        if (auto* picture = messageMenu->GetComponent<eng::Graphic>())
            picture->color = eng::Color::FromBytes(22, 89, 186);
        if (eng::Object* message = messageMenu->FindChild("NewCatMessage")) {
            message->SetActive(true);
            if (eng::Object* text = message->FindChild("CMText"))
                if (auto* t = text->GetComponent<eng::Text>())
                    t->text = catName + " " +
                              Quillane::LocalizationManager::GetTranslationText("MSNMENU_NEWCAT");
            if (eng::Object* cat = message->FindChild("CMCat"))
                if (auto* image = cat->GetComponent<eng::Image>()) {
                    const CatHelperclass* row = CatHelperDictionary::Find(catId);
                    image->sprite = row ? row->catSprite : eng::Sprite();
                }
        }
    }
    SceneDisplayControl::showCats = true;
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
