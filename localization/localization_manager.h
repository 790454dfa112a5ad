#pragma once
// The localization store: every language, every key and its translations, and the current
// language. One store per game, loaded from the data asset "Quillane/LocalizationManager" on first
// use; its operations are called on the type and act on that store. The choice of language is
// kept in the preference "QN_CURRENT_LANGUAGE", and a change of language is announced by
// OnChangeLanguage so that bound texts (localize.h) refresh themselves.
//
// What a screen shows when a lookup yields nothing is the key's own name (GetTranslationText), so a
// missing translation is visible instead of leaving a message blank.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/language.h"
#include "localization/localization_key.h"
#include "localization/value_kind.h"
#include "platform/event.h"

namespace Quillane {

using ChangeLanguageAction = std::function<void()>;

class LocalizationManager {
  public:
    static constexpr std::string_view ASSET_PATH = "Quillane";
    static constexpr std::string_view ASSET_NAME = "LocalizationManager";
    static constexpr std::string_view PREFS_CURRENT_LANGUAGE = "QN_CURRENT_LANGUAGE";
    static constexpr std::array<ValueKind, 3> LocalizationTypes = {
        ValueKind::Text, ValueKind::Picture, ValueKind::Sound};

    // --- the asset's fields --------------------------------------------------------------------
    bool StartWithDeviceLanguage = false;
    // Index 0 is the fallback default; language buttons refer to languages by index.
    std::vector<Language> languages;
    // Filled from languages[0] on first use when not valid.
    Language defaultLanguage;
    // Empty until resolved (CurrentLanguage) or changed (ChangeLanguage).
    Language currentLanguage;
    std::vector<LocalizationKey> localizationKeys;

    // --- shared by the whole program -----------------------------------------------------------
    // The held store; resetting it disposes of it, so the next Instance() loads the asset again.
    static inline std::unique_ptr<LocalizationManager> instance;
    // Raised after a change of language, subscribers in subscription order. Subscribe with
    // AddListener (a plain ChangeLanguageAction or a component's operation), unsubscribe with
    // RemoveListener and the id it returned.
    static inline eng::Event<> OnChangeLanguage;

    // The held store; loads the asset the first time (an empty store when it is missing or
    // malformed, with one error line).
    static LocalizationManager& Instance();

    static const std::vector<Language>& Languages() { return Instance().languages; }
    static int LanguagesCount() { return static_cast<int>(Instance().languages.size()); }
    // The caller keeps 0 <= index < LanguagesCount(); outside that, `empty`.
    static const Language& GetLanguageAt(int index);
    // Letter case ignored.
    static bool ExistLanguage(std::string_view code);
    // The first language whose code is exactly `code`, or `empty`.
    static const Language& GetLanguage(std::string_view code);
    static Language DefaultLanguage();
    static Language CurrentLanguage();
    static void ChangeLanguage(std::string_view code);
    static void ResetCurrentLanguage();

    static const std::vector<LocalizationKey>& LocalizationKeys() {
        return Instance().localizationKeys;
    }
    static int LocalizationKeysCount() {
        return static_cast<int>(Instance().localizationKeys.size());
    }
    // The caller keeps the index in range.
    static LocalizationKey& GetLocalizationKeyAt(int index) {
        return Instance().localizationKeys[index];
    }
    static bool ExistKey(std::string_view keyName) { return GetLocalizationKey(keyName); }
    // The first key whose name equals `name`, letter case ignored; nullptr when none.
    static LocalizationKey* GetLocalizationKey(std::string_view name);
    // Exact match; nullptr when none.
    static LocalizationKey* GetLocalizationKeyByUId(std::string_view uId);

    // The key's value in the current language; nothing when there is none (no fallback to the
    // default language). An unknown key name also logs an error.
    static std::optional<LocalizedValue> GetTranslation(std::string_view keyName);
    static std::optional<LocalizedValue> GetTranslation(std::string_view keyName,
                                                        std::string_view languageCode);
    // What a screen shows for a key: its text in the current language, or the key's own name
    // when the lookup yields no text.
    static std::string GetTranslationText(std::string_view keyName);

    // 32 lower-case hexadecimal digits of a random version-4 identifier.
    static std::string GenerateKeyUId();
    // The platform's English language name to a two-letter code; "" for a name not in the table.
    static std::string LanguageNameToCode(std::string_view systemName);

  private:
    // The device language's code looked up in the store (`empty` when it is not offered).
    static Language DeviceLanguage();
};

}  // namespace Quillane
