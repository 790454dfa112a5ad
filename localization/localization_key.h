#pragma once
// One localization key: its name, the identifier that bound texts refer to, its value kind and its
// translations. Bound texts hold the identifier, never the name, so a key can be renamed without
// breaking them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/translation.h"
#include "localization/value_kind.h"

namespace Quillane {

class LocalizationKey {
  public:
    std::string name;
    // 32 lower-case hexadecimal digits, fixed when the key is made.
    std::string uId;
    // Full type name of the key's value kind.
    std::string type;
    std::vector<Translation> translations;

    // Name, identifier and kind unset, no translations.
    LocalizationKey() = default;
    // Blanks in the name become underscores; a fresh identifier is drawn. Uniqueness of the name
    // is not checked here.
    LocalizationKey(std::string_view keyName, ValueKind kind);

    const std::string& Name() const { return name; }
    // Renames (blanks to underscores) unless the store already holds a key of the new name, in any
    // letter case; then the old name stays.
    void SetName(std::string_view newName);

    ValueKind Type() const { return KindFromTypeName(type); }
    void SetType(ValueKind kind) { type = FullTypeName(kind); }

    int TranslationsCount() const { return static_cast<int>(translations.size()); }

    // The value in that language (exact code), or nothing.
    std::optional<LocalizedValue> GetTranslation(std::string_view languageCode) const;
    // The value in the store's current language, or nothing.
    std::optional<LocalizedValue> GetTranslation() const;
    bool ExistTranslation(std::string_view languageCode) const;
    Translation* GetPrivateTranslation(std::string_view languageCode);
    const Translation* GetPrivateTranslation(std::string_view languageCode) const;
    // The caller keeps 0 <= index < TranslationsCount().
    Translation& GetPrivateTranslationAt(int index) { return translations[index]; }

    static std::string WithUnderscores(std::string_view keyName);
};

}  // namespace Quillane
