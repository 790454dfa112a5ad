/*
 * Connects a button's click to LocalizationManager::ChangeLanguage while the component is enabled.
 * OnEnable keeps the listener id that OnDisable needs to detach the same listener, and zeroes
 * afterwards.
 */
#include "localization/change_language.h"

#include "localization/localization_manager.h"
#include "platform/widgets.h"

namespace Quillane {

void ChangeLanguage::Change() {
    // Buttons beyond the languages on offer do nothing, without an error line.
    if (languageId >= LocalizationManager::LanguagesCount()) return;
    const Language& language = LocalizationManager::GetLanguageAt(languageId);
    LocalizationManager::ChangeLanguage(language.code.value_or(""));
}

void ChangeLanguage::OnEnable() {
    if (auto* button = GetComponent<eng::Button>())
        clickListener_ = button->onClick.AddListener("Change", this, &ChangeLanguage::Change);
}

void ChangeLanguage::OnDisable() {
    if (auto* button = GetComponent<eng::Button>()) button->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

}  // namespace Quillane
