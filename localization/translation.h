#pragma once
// One value of one key in one language. A text lives in valueString; a picture or a sound lives in
// valueObject as its resource path and is loaded when it is read.
#include <optional>
#include <string>
#include <utility>

#include "localization/value_kind.h"

namespace Quillane {

class Translation {
  public:
    std::string languageCode;
    std::string valueObject;
    std::string valueString;
    // Full type name of the value kind; empty means no kind.
    std::string type;

    Translation() = default;
    explicit Translation(std::string code) : languageCode(std::move(code)) {}
    Translation(std::string code, ValueKind kind)
        : languageCode(std::move(code)), type(FullTypeName(kind)) {}
    Translation(std::string code, const LocalizedValue& value) : languageCode(std::move(code)) {
        SetValue(value);
    }

    ValueKind Type() const { return KindFromTypeName(type); }

    // By kind: the text, the picture or the sound; nothing without a kind, and nothing for an
    // asset kind whose reference is unset.
    std::optional<LocalizedValue> Value() const;
    // The new value's kind decides where it goes; writing nothing clears the value of the present
    // kind. Without a kind nothing happens.
    void SetValue(const std::optional<LocalizedValue>& value);
};

}  // namespace Quillane
