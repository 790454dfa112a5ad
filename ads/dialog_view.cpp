/*
 * Starts the advertising and shows the no-video dialog as a fresh copy of a hidden panel, so
 * closing destroys that copy alone.
 */
#include "ads/dialog_view.h"

#include "ads/ad_manager.h"
#include "platform/log.h"

void DialogView::OnStart() {
    if (AdManager* ads = AdManager::Instance()) ads->Init();
}

void DialogView::ShowDialog(const std::string& /*title*/) {
    eng::Object* original = bg.Get();
    if (!original) {
        eng::Log::Error("DialogView: the dialog panel is missing");
        return;
    }
    eng::Object* copy = eng::Object::Instantiate(*original, &object());
    // The copied original is inactive, so the copy has to be switched on.
    copy->SetActive(true);
    copy->layout.scale = {1.0f, 1.0f};
}

void DialogView::HideDialog() {
    eng::Log::Info("HideDialog");
}

void DialogPanel::Close() {
    eng::Object::Destroy(&object());
}
