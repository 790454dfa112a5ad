#pragma once
// The options screen: the music and notification switches, the language chooser with its flag,
// the code panel and the coin message a valid code shows. The choices live in the preference
// store and apply again at the next start.
#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/widgets.h"

class OptionsMenu : public eng::ComponentOf<OptionsMenu> {
  public:
    static inline eng::Ref<OptionsMenu> Instance;

    // Settings of the code check, set by the program before the scene loads; "" turns each off.
    // The server's https:// address: the confirm button sends the typed code there (the body of a
    // POST) and a reply of "true" makes it valid. Without one the button only logs.
    static inline std::string codeServer;
    // Typed anywhere in a checked code, these switch the player's debug mode on or off.
    static inline std::string debugOnCode;
    static inline std::string debugOffCode;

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
    // The code panel's two buttons, hidden while a check runs, and the line shown in their place.
    std::array<eng::Ref<eng::Object>, 2> codeButtons;
    eng::Ref<eng::Object> codeChecking;

    void OnMusicValueChange();
    void OnNotificationsChanged();
    void OpenIdiomaMenu();
    void CloseIdiomaMenu(const std::string& lCode);
    void CloseIdiomaMenuPt() { CloseIdiomaMenu("pt"); }
    void CloseIdiomaMenuEn() { CloseIdiomaMenu("en"); }
    void OpenPasswordMenu();
    void ClosePasswordMenu();
    void CheckPassword();
    // The code check: asks the code server about the typed code and grants what a valid one
    // names; a timed sequence that waits for the reply without holding up a frame.
    eng::Sequence GetServerData();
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
        for (auto& b : codeButtons) v(b);
        v(codeChecking);
    }

  private:
    void SetMusic(bool on);
    void ShowChecking(bool checking);
    void GrantByCode(const std::string& code);
};
