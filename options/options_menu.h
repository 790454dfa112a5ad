#pragma once
// The options screen: the music and notification switches, the language chooser with its flag,
// the code panel and the coin message a valid code shows. The choices live in the preference
// store and apply again at the next start.
#include <string>

#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class OptionsMenu : public eng::ComponentOf<OptionsMenu> {
  public:
    static inline eng::Ref<OptionsMenu> Instance;

    eng::Ref<eng::MusicSource> musicSource;
    eng::Ref<eng::Toggle> musicToggle;
    eng::Ref<eng::Toggle> notifToggle;
    eng::Ref<eng::Object> idiomaMenu;
    eng::Ref<eng::Image> idiomaFlag;
    eng::Ref<eng::Object> passwordMenu;
    eng::Ref<eng::EditableText> codeInput;
    bool passwordMenuActive = false;
    eng::Ref<eng::Object> messageMenu;
    bool coinsMessage = false;
    eng::Ref<eng::Object> gPlayError;
    bool serverWorking = false;

    void OnMusicValueChange();
    void OnNotificationsChanged();
    void OpenIdiomaMenu();
    void CloseIdiomaMenu(const std::string& lCode);
    void CloseIdiomaMenuPt() { CloseIdiomaMenu("pt"); }
    void CloseIdiomaMenuEn() { CloseIdiomaMenu("en"); }
    void OpenPasswordMenu();
    void ClosePasswordMenu();
    void CheckPassword();
    void OpenCoinMessage(int currency, int value);
    void CloseCoinMessage();
    // The sign-in and achievements buttons: there is no online account.
    void GPEntrar() {}
    void GPSair() {}
    void ShowAchievements() {}
    void LoginAgain();
    void GPErrorClose();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(musicSource);
        v(musicToggle);
        v(notifToggle);
        v(idiomaMenu);
        v(idiomaFlag);
        v(passwordMenu);
        v(codeInput);
        v(messageMenu);
        v(gPlayError);
    }

  private:
    void SetMusic(bool on);
};
