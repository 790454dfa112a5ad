/*
 * Holds the one localization store and answers lookups by linear search through its vectors.
 * Instance() loads the asset when no store is held. The current language is resolved on demand and
 * then kept in the store, while ChangeLanguage and ResetCurrentLanguage replace it and raise
 * OnChangeLanguage last, so listeners already read the new language.
 */
#include "localization/localization_manager.h"

#include <cctype>

#include "localization/localization_asset.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace Quillane {
namespace {

// Works byte by byte, so in the default C locale only ASCII letters match across case; accented
// UTF-8 letters must be identical.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            // The cast is required: std::tolower is undefined for a negative char other than EOF.
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::unique_ptr<LocalizationManager> LoadAsset() {
    std::string path = std::string(LocalizationManager::ASSET_PATH) + "/" +
                       std::string(LocalizationManager::ASSET_NAME);
    // A missing asset is already reported by the asset loader.
    std::optional<std::string> text = eng::Assets::LoadText(path);
    if (!text) return nullptr;
    std::string error;
    std::unique_ptr<LocalizationManager> store = ParseLocalizationAsset(*text, &error);
    if (!store) eng::Log::Error("Quillane: Can't load localization asset. " + error);
    return store;
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    if (!instance) instance = LoadAsset();
    // The empty store is held like a loaded one, so a failed load is not retried, nor its error
    // repeated, on each later call.
    if (!instance) instance = std::make_unique<LocalizationManager>();
    return *instance;
}

const Language& LocalizationManager::GetLanguageAt(int index) {
    const auto& list = Languages();
    if (index < 0 || index >= static_cast<int>(list.size())) return Language::empty;
    return list[index];
}

bool LocalizationManager::ExistLanguage(std::string_view code) {
    for (const Language& l : Languages())
        if (l.code && EqualsIgnoreCase(*l.code, code)) return true;
    return false;
}

// Unlike ExistLanguage this is case-sensitive: with "pt" in the store, "PT" exists there but
// yields `empty` here. The reference points into the languages vector and must not outlive a
// change to it.
const Language& LocalizationManager::GetLanguage(std::string_view code) {
    for (const Language& l : Languages())
        if (l.code && *l.code == code) return l;
    return Language::empty;
}

Language LocalizationManager::DefaultLanguage() {
    LocalizationManager& s = Instance();
    // The fallback is stored, so WriteLocalizationAsset includes it as defaultLanguage from then
    // on. With no languages the result stays invalid.
    if (!s.defaultLanguage.IsValid() && !s.languages.empty()) s.defaultLanguage = s.languages[0];
    return s.defaultLanguage;
}

Language LocalizationManager::DeviceLanguage() {
    return GetLanguage(LanguageNameToCode(eng::Device::SystemLanguage()));
}

Language LocalizationManager::CurrentLanguage() {
    LocalizationManager& s = Instance();
    // Each source is tried only if the one before gave no valid language. With "pt" and "en" on
    // offer, a saved "fr", no device start and no default set, the lookup of "fr" fails and "pt"
    // is taken. The resolved choice is not written to the preferences.
    if (!s.currentLanguage.IsValid())
        s.currentLanguage = GetLanguage(eng::Preferences::GetString(PREFS_CURRENT_LANGUAGE, ""));
    if (!s.currentLanguage.IsValid() && s.StartWithDeviceLanguage)
        s.currentLanguage = DeviceLanguage();
    if (!s.currentLanguage.IsValid()) s.currentLanguage = DefaultLanguage();
    return s.currentLanguage;
}

void LocalizationManager::ChangeLanguage(std::string_view code) {
    LocalizationManager& s = Instance();
    // Compared with the stored field as it is: an unresolved current language never matches.
    if (s.currentLanguage.code && *s.currentLanguage.code == code) return;
    const Language& found = GetLanguage(code);
    if (!found.IsValid()) {
        eng::Log::Error("Quillane: Can't change language. Language not exist.");
        return;
    }
    // The preference and the field are both set before the event, since listeners may ask for the
    // current language while it runs.
    eng::Preferences::SetString(PREFS_CURRENT_LANGUAGE, code);
    s.currentLanguage = found;
    OnChangeLanguage.Invoke();
}

void LocalizationManager::ResetCurrentLanguage() {
    LocalizationManager& s = Instance();
    // Cleared first; otherwise, with StartWithDeviceLanguage off, the validity test below would
    // keep the old language instead of taking the default.
    s.currentLanguage = Language::empty;
    eng::Preferences::DeleteKey(PREFS_CURRENT_LANGUAGE);
    if (s.StartWithDeviceLanguage) s.currentLanguage = DeviceLanguage();
    if (!s.currentLanguage.IsValid()) s.currentLanguage = DefaultLanguage();
    if (s.currentLanguage.IsValid())
        eng::Preferences::SetString(PREFS_CURRENT_LANGUAGE, *s.currentLanguage.code);
    // Raised even when the language is the one it was: listeners re-apply what they show.
    OnChangeLanguage.Invoke();
}

// The pointer leads into the localizationKeys vector, so adding or removing keys can invalidate
// it.
LocalizationKey* LocalizationManager::GetLocalizationKey(std::string_view name) {
    for (LocalizationKey& k : Instance().localizationKeys)
        if (EqualsIgnoreCase(k.name, name)) return &k;
    return nullptr;
}

LocalizationKey* LocalizationManager::GetLocalizationKeyByUId(std::string_view uId) {
    for (LocalizationKey& k : Instance().localizationKeys)
        if (k.uId == uId) return &k;
    return nullptr;
}

std::optional<LocalizedValue> LocalizationManager::GetTranslation(std::string_view keyName,
                                                                  std::string_view languageCode) {
    const LocalizationKey* key = GetLocalizationKey(keyName);
    if (!key) {
        eng::Log::Error("Quillane: Can't get translation. key with this name not exist.");
        return std::nullopt;
    }
    // A known key that lacks this language returns nothing without a log line; only an unknown key
    // is reported.
    return key->GetTranslation(languageCode);
}

std::optional<LocalizedValue> LocalizationManager::GetTranslation(std::string_view keyName) {
    const LocalizationKey* key = GetLocalizationKey(keyName);
    if (!key) {
        eng::Log::Error("Quillane: Can't get translation. key with this name not exist.");
        return std::nullopt;
    }
    return key->GetTranslation();
}

std::string LocalizationManager::GetTranslationText(std::string_view keyName) {
    std::optional<LocalizedValue> value = GetTranslation(keyName);
    // An empty text counts as found and is returned as it is. A missing value or one that is not
    // text falls through to the name, spelt as the caller passed it.
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    return std::string(keyName);
}

std::string LocalizationManager::GenerateKeyUId() {
    uint64_t hi = eng::Random::Shared().NextBits();
    uint64_t lo = eng::Random::Shared().NextBits();
    // Version 4 in the thirteenth digit, the variant bits 10 in the seventeenth.
    hi = (hi & ~0xF000ull) | 0x4000ull;
    lo = (lo & ~(0xC000000000000000ull)) | 0x8000000000000000ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Digits are filled from the right: i = 0 puts the lowest four bits of hi in out[15], i =
        // 15 the highest in out[0], and lo fills out[16] to out[31] likewise. The 4 set in bits 12
        // to 15 of hi is reached at i = 3 and lands in out[12].
        out[15 - i] = kHex[(hi >> (4 * i)) & 0xF];
        out[31 - i] = kHex[(lo >> (4 * i)) & 0xF];
    }
    return out;
}

}  // namespace Quillane
