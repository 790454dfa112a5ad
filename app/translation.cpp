/*
 * Forwards the key to LocalizationManager, which does the whole lookup.
 */
#include "app/translation.h"

#include "localization/localization_manager.h"

std::string Translate(std::string_view key) {
    return Quillane::LocalizationManager::GetTranslationText(key);
}
