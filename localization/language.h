#pragma once
// One language the game offers. A field that is absent differs from an empty text: a language is
// valid when both are present, even if empty.
#include <optional>
#include <string>
#include <utility>

namespace Quillane {

struct Language {
    std::optional<std::string> languageName;
    std::optional<std::string> code;

    Language() = default;
    Language(std::string name, std::string languageCode)
        : languageName(std::move(name)), code(std::move(languageCode)) {}

    bool IsValid() const { return languageName.has_value() && code.has_value(); }

    // Languages are the same when their codes are, letter case included; the name plays no part.
    bool operator==(const Language& o) const { return code == o.code; }

    // Both fields absent.
    static const Language empty;
};

inline const Language Language::empty{};

}  // namespace Quillane
