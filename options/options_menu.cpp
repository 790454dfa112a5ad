#include "options/options_menu.h"

#include "cards/catalogue/cards_dictionary.h"
#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"

using eng::Preferences;

void OptionsMenu::OnCreate() {
    Instance = this;
}

void OptionsMenu::OnStart() {
    if (Preferences::HasKey("MusicVolume")) {
        const bool on = Preferences::GetInt("MusicVolume") == 1;
        if (eng::Toggle* t = musicToggle.Get()) t->SetIsOnWithoutNotify(on);
        SetMusic(on);
    }
    if (Preferences::HasKey("Notifications"))
        if (eng::Toggle* t = notifToggle.Get())
            t->SetIsOnWithoutNotify(Preferences::GetInt("Notifications") == 1);
    if (Preferences::HasKey("Language")) CloseIdiomaMenu(Preferences::GetString("Language"));
}

void OptionsMenu::SetMusic(bool on) {
    if (eng::MusicSource* m = musicSource.Get())
        m->SetVolume(on ? 1.0f : 0.0f);
    else
        eng::MusicPlayer::Current().SetVolume(on ? 1.0f : 0.0f);
}

void OptionsMenu::OnMusicValueChange() {
    const bool on = musicToggle && musicToggle->isOn();
    Preferences::SetInt("MusicVolume", on ? 1 : 0);
    SetMusic(on);
}

void OptionsMenu::OnNotificationsChanged() {
    const bool on = notifToggle && notifToggle->isOn();
    Preferences::SetInt("Notifications", on ? 1 : 0);
}

void OptionsMenu::OpenIdiomaMenu() {
    if (eng::Object* m = idiomaMenu.Get()) m->SetActive(true);
}

void OptionsMenu::CloseIdiomaMenu(const std::string& lCode) {
    if (eng::Object* m = idiomaMenu.Get()) m->SetActive(false);
    Quillane::LocalizationManager::ChangeLanguage(lCode);
    const bool english = Quillane::LocalizationManager::CurrentLanguage().code == "en";
    if (eng::Image* flag = idiomaFlag.Get())
        flag->sprite = eng::Assets::LoadSprite(english ? "Sprites/Flag/US" : "Sprites/Flag/Brazil");
    Preferences::SetString("Language", english ? "en" : "pt");
    // Card names follow the language.
    if (CardsDictionary* cards = CardsDictionary::Instance.Get()) cards->CreateCardList();
}

void OptionsMenu::OpenPasswordMenu() {
    if (eng::Object* m = passwordMenu.Get()) m->SetActive(true);
    passwordMenuActive = true;
}

void OptionsMenu::ClosePasswordMenu() {
    if (eng::Object* m = passwordMenu.Get()) m->SetActive(false);
    passwordMenuActive = false;
}

void OptionsMenu::CheckPassword() {
    if (serverWorking) return;
    eng::Log::Info("Clicou");
}

void OptionsMenu::OpenCoinMessage(int currency, int value) {
    coinsMessage = true;
    eng::Object* menu = messageMenu.Get();
    if (!menu) return;
    menu->SetActive(true);
    if (auto* bg = menu->GetComponent<eng::Image>())
        bg->color = eng::Color::FromBytes(172, 253, 164, 255);
    eng::Object* message = menu->FindChild("CoinsMessage");
    if (!message) return;
    message->SetActive(true);
    if (eng::Object* coin = message->FindChild("CMCoin"))
        if (auto* image = coin->GetComponent<eng::Image>())
            image->sprite =
                eng::Assets::LoadSprite(currency == 2 ? "Sprites/UI/rubyIcon" : "Sprites/UI/Coin");
    if (eng::Object* text = message->FindChild("CMCoinValue"))
        if (auto* t = text->GetComponent<eng::Text>()) t->text = std::to_string(value);
}

void OptionsMenu::CloseCoinMessage() {
    coinsMessage = false;
    eng::Object* menu = messageMenu.Get();
    if (!menu) return;
    if (eng::Object* message = menu->FindChild("CoinsMessage")) message->SetActive(false);
    menu->SetActive(false);
}

void OptionsMenu::OnFrame() {
    if (coinsMessage && eng::Input::PressBegan()) CloseCoinMessage();
}

void OptionsMenu::LoginAgain() {
    if (eng::Object* p = gPlayError.Get()) p->SetActive(false);
}

void OptionsMenu::GPErrorClose() {
    if (eng::Object* p = gPlayError.Get()) p->SetActive(false);
}
