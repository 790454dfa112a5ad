#pragma once
// The kinds of value a localization key can hold, and the value a lookup yields. A kind is named
// in the asset by the full type name of its value, as ReflectionHelper spells it ("std::string",
// "eng::Sprite", "Quillane::SoundClip").
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/assets.h"

namespace Quillane {

// A sound asset by resource path; the engine has no sound asset type of its own.
struct SoundClip {
    std::string path;
    bool operator==(const SoundClip&) const = default;
};

enum class ValueKind { None, Text, Picture, Sound };

// A text, a picture or a sound; a lookup that finds nothing yields std::nullopt instead.
using LocalizedValue = std::variant<std::string, eng::Sprite, SoundClip>;

// "" for ValueKind::None.
const std::string& FullTypeName(ValueKind kind);
// ValueKind::None for an empty or unknown name.
ValueKind KindFromTypeName(std::string_view fullTypeName);
ValueKind KindOf(const LocalizedValue& value);

}  // namespace Quillane
