/*
 * Applies the player's choices and stores them as preferences, and runs the check of typed codes.
 * At the start the stored values are put back through the same helpers the controls use. A code
 * travels from CheckPassword to GetServerData, which waits for the server over several frames,
 * then to GrantByCode, which pays the gift and opens the coin message; OnFrame closes that message
 * at the next press. serverWorking keeps a second check from starting while one is running.
 */
#include "options/options_menu.h"

#include <memory>

#include "cards/catalogue/cards_dictionary.h"
#include "core/player_data_component.h"
#include "core/saturating.h"
#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/http_client.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/send_text_message.h"

using eng::Preferences;

void OptionsMenu::OnCreate() {
    Instance = this;
}

void OptionsMenu::OnStart() {
    // A preference that was never stored is skipped, which leaves the control as the scene built
    // it.
    if (Preferences::HasKey("MusicVolume")) {
        const bool on = Preferences::GetInt("MusicVolume") == 1;
        // Set without notifying, since the listener would write back the value that was just read;
        // the volume is therefore applied by hand on the next line.
        if (eng::Toggle* t = musicToggle.Get()) t->SetIsOnWithoutNotify(on);
        SetMusic(on);
    }
    if (Preferences::HasKey("Notifications"))
        if (eng::Toggle* t = notifToggle.Get())
            t->SetIsOnWithoutNotify(Preferences::GetInt("Notifications") == 1);
    // Reuses the chooser's own closing step, which also sets the flag and rebuilds the card names.
    if (Preferences::HasKey("Language")) CloseIdiomaMenu(Preferences::GetString("Language"));
}

// The screen's own music source is preferred; without one the volume goes to the current music
// player.
void OptionsMenu::SetMusic(bool on) {
    if (eng::MusicSource* m = musicSource.Get())
        m->SetVolume(on ? 1.0f : 0.0f);
    else
        eng::MusicPlayer::Current().SetVolume(on ? 1.0f : 0.0f);
}

void OptionsMenu::OnMusicValueChange() {
    // A missing switch counts as off, and that is what gets stored.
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
    // The language is read back from the manager instead of taken from lCode, so flag and
    // preference follow the one really in use. Anything other than "en" is stored as "pt".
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
    if (!codeServer.empty()) StartSequence("GetServerData", GetServerData());
}

namespace {

// The empty test matters: find reports an empty word at position 0 of any string, so a debug word
// left unset would match every code.
bool Holds(const std::string& code, const std::string& word) {
    return !word.empty() && code.find(word) != std::string::npos;
}

}  // namespace

// No line written here holds the code: it may be a gift worth rubies or a debug word.
eng::Sequence OptionsMenu::GetServerData() {
    serverWorking = true;
    // Copied now because the field may be cleared below, while the code is still needed after that
    // for the debug words.
    const std::string code = codeInput ? codeInput->text() : std::string();
    ShowChecking(true);
    // The sequence holds a share of the call, which keeps it alive across the frames spent
    // waiting.
    std::shared_ptr<eng::HttpCall> call = eng::HttpClient::Current().Post(codeServer, code);
    while (!call->Done()) co_await eng::NextFrame();
    const eng::HttpReply reply = call->Reply();

    if (!reply.ok) {
        eng::Log::Error("ERROR: " + reply.error);
        SendTextMessage::SystemMessage(
            Quillane::LocalizationManager::GetTranslationText("SCR_SERVEROFF"), 0);
    } else if (reply.body == "true") {
        eng::Log::Info("Código válido");
        GrantByCode(code);
    } else {
        const std::string invalid =
            Quillane::LocalizationManager::GetTranslationText("SCR_INVALIDCODE");
        eng::Log::Info(invalid);
        SendTextMessage::SystemMessage(invalid, 0);
    }

    // An answered code is done with; one the server never saw stays for another try.
    if (reply.ok)
        if (eng::EditableText* input = codeInput.Get()) input->SetText("");
    ShowChecking(false);
    ClosePasswordMenu();
    if (gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get()) {
        if (Holds(code, debugOnCode))
            player->debugMode = true;
        else if (Holds(code, debugOffCode))
            player->debugMode = false;
        // GrantByCode changes the wallet in memory without saving, so this save is also what puts
        // a gift on disk.
        SaveData::SavePlayer(*player);
    }
    serverWorking = false;
}

// Finds the pattern anywhere in the code, not just at its start. The closing dash keeps amounts
// apart: "RBY500-" does not hold "RBY50-", because a 0 stands where the dash should be.
void OptionsMenu::GrantByCode(const std::string& code) {
    struct Gift {
        const char* pattern;
        int amount;
        int currency;  // 2 rubies, 1 coins
        const char* line;
    };
    // In this order: the first that the code holds is the one granted.
    static constexpr Gift kGifts[] = {{"RBY50-", 50, 2, "50 Ruby"},
                                      {"RBY200-", 200, 2, "200 Ruby"},
                                      {"RBY500-", 500, 2, "500 Ruby"},
                                      {"CN500-", 500, 1, "500 moedas"},
                                      {"CN1000-", 1000, 1, "1000 moedas"}};
    for (const Gift& g : kGifts) {
        if (code.find(g.pattern) == std::string::npos) continue;
        eng::Log::Info(g.line);
        if (gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get()) {
            // A reference, so the sum lands in the player's own field.
            int& wallet = g.currency == 2 ? player->playerRuby : player->playerCoins;
            wallet = SaturatingAdd(wallet, g.amount);
        }
        OpenCoinMessage(g.currency, g.amount);
        return;
    }
    // A valid code that names no gift ends here, with a log line and no message on screen.
    eng::Log::Info("Nada acontece feijoada");
}

void OptionsMenu::ShowChecking(bool checking) {
    for (auto& button : codeButtons)
        if (eng::Object* b = button.Get()) b->SetActive(!checking);
    if (eng::Object* c = codeChecking.Get()) c->SetActive(checking);
}

void OptionsMenu::OpenCoinMessage(int currency, int value) {
    // Raised before the menu is looked up, so OnFrame will call CloseCoinMessage at the next press
    // even if parts of the message are absent.
    coinsMessage = true;
    eng::Object* menu = messageMenu.Get();
    if (!menu) return;
    menu->SetActive(true);
    if (auto* bg = menu->GetComponent<eng::Graphic>())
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
    // Lowered first, ahead of the early return, so that a missing menu cannot leave OnFrame
    // closing again at every press.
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
