/*
 * Builds and renames keys, and finds a key's value by walking its translations until the first
 * exact code match. Renaming and the lookup without a code consult LocalizationManager, which
 * loads the store if none is held.
 */
#include "localization/localization_key.h"

#include <algorithm>

#include "localization/localization_manager.h"

namespace Quillane {

// Only builds the key; adding it to the store's localizationKeys is left to the caller.
LocalizationKey::LocalizationKey(std::string_view keyName, ValueKind kind)
    : name(WithUnderscores(keyName)),
      uId(LocalizationManager::GenerateKeyUId()),
      type(FullTypeName(kind)) {}

std::string LocalizationKey::WithUnderscores(std::string_view keyName) {
    std::string out(keyName);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

void LocalizationKey::SetName(std::string_view newName) {
    std::string wanted = WithUnderscores(newName);
    // ExistKey ignores letter case and can find this very key, so renaming a stored "play" to
    // "Play" changes nothing.
    if (LocalizationManager::ExistKey(wanted)) return;
    name = std::move(wanted);
}

const Translation* LocalizationKey::GetPrivateTranslation(std::string_view languageCode) const {
    for (const Translation& t : translations)
        if (t.languageCode == languageCode) return &t;
    return nullptr;
}

Translation* LocalizationKey::GetPrivateTranslation(std::string_view languageCode) {
    // Casting const away is allowed here because this overload runs on a non-const key.
    return const_cast<Translation*>(std::as_const(*this).GetPrivateTranslation(languageCode));
}

bool LocalizationKey::ExistTranslation(std::string_view languageCode) const {
    return GetPrivateTranslation(languageCode) != nullptr;
}

std::optional<LocalizedValue> LocalizationKey::GetTranslation(std::string_view languageCode) const {
    const Translation* t = GetPrivateTranslation(languageCode);
    if (!t) return std::nullopt;
    return t->Value();
}

std::optional<LocalizedValue> LocalizationKey::GetTranslation() const {
    Language current = LocalizationManager::CurrentLanguage();
    if (!current.code) return std::nullopt;
    return GetTranslation(*current.code);
}

}  // namespace Quillane
