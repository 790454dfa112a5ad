#include "app/login_control.h"

#include <charconv>
#include <string>

#include "localization/localization_manager.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/preferences.h"

using eng::Preferences;

namespace {

// A float in its shortest round-trip form ("0", "0.5", "37.25").
std::string ShortFloat(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

void LoginControl::OnCreate() {
    // The very first run takes the device's language; later runs keep what was chosen.
    if (!Preferences::HasKey("Language"))
        Preferences::SetString("Language",
                               eng::Device::SystemLanguage() == "Portuguese" ? "pt" : "en");
    Quillane::LocalizationManager::ChangeLanguage(Preferences::GetString("Language"));
}

void LoginControl::OnFrame() {
    if (eng::Object* bar = loadingObj.Get())
        if (auto* slider = bar->GetComponent<eng::Slider>())
            if (eng::Text* t = loadText.Get()) t->text = ShortFloat(slider->value()) + "%";
    if (startLoad) {
        BeginLogin();
        startLoad = false;
    }
}

void LoginControl::SetLoadComplete() {
    if (eng::Object* bar = loadingObj.Get())
        if (auto* anim = bar->GetComponent<eng::AnimationController>())
            anim->SetBool("loadComplete", true);
}

void LoginControl::BeginLogin() {
    SetLoadComplete();
}

void LoginControl::LoginAgain() {
    if (eng::Object* p = gPlayError.Get()) p->SetActive(false);
    StartSequence("Retry", Retry());
}

eng::Sequence LoginControl::Retry() {
    co_await eng::Wait(1.0f);
    startLoad = true;
}

void LoginControl::GPlayErrorNo() {
    if (eng::Object* p = gPlayError.Get()) p->SetActive(false);
    SetLoadComplete();
}
