/*
 * Sets the language, then on each frame copies the slider's value into the percentage text and
 * polls startLoad. That static flag is the meeting point: LoginLoadingObj::StartLoad and the
 * delayed Retry both raise it, and OnFrame answers through BeginLogin, which sets "loadComplete"
 * on the bar's animation.
 */
#include "app/login_control.h"

#include <string>

#include "localization/localization_manager.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/number_text.h"
#include "platform/preferences.h"

using eng::Preferences;

namespace {

// The bar's value in its short form ("0", "57", "37.25"); the bar moves in whole steps.
std::string ShortFloat(float v) {
    return eng::FormatShortest(static_cast<double>(v));
}

}  // namespace

// A system language other than "Portuguese" is stored as "en", so "French" gives "en".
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
    // Clearing the flag makes one request run BeginLogin once, not on every later frame.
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
    // The retry raises startLoad after a second, so it takes the same path as the first attempt.
    StartSequence("Retry", Retry());
}

eng::Sequence LoginControl::Retry() {
    co_await eng::Wait(1.0f);
    startLoad = true;
}

void LoginControl::GPlayErrorNo() {
    if (eng::Object* p = gPlayError.Get()) p->SetActive(false);
    // Declining finishes the bar at once, without going through startLoad.
    SetLoadComplete();
}
